// B-curves and B-surfaces.
#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"
#include "vxapi/parameter_types.h"
#include "vxapi/transform_types.h"

namespace vxapi {

/// The form of a B-curve. Valid: 0-6.
enum class BCurveDataEnum1 : std::int32_t {};

/// The form of a B-surface. Valid: 0-11.
enum class BSurfaceDataEnum1 : std::int32_t {};

/// The type of the knots in one parameter direction. Valid: 0-6.
enum class BSplineDataEnum2 : std::int32_t {};

/// What is known of self-intersections. Valid: 0-2.
enum class BSplineDataEnum3 : std::int32_t {};

/// Valid: 0-3.
enum class BSurfaceDataEnum5 : std::int32_t {};

/// The form of a piecewise representation. Valid: 0-3.
enum class PiecewiseDataEnum : std::int32_t {};

/// Valid: 0-3.
enum class SplinewiseDataEnum1 : std::int32_t {};

/// Valid: 0, 1.
enum class SplinewiseDataEnum2 : std::int32_t {};

/// Valid: 0, 1.
enum class SplinewiseDataEnum3 : std::int32_t {};

/// Valid: 0-2.
enum class BSplineConversionOption1 : std::int32_t {};

/// The first result of converting a curve. Valid: 0-5.
enum class BSplineConversionResult1 : std::int32_t {};

/// The second result of converting a curve or a surface. Valid: 0, 1.
enum class BSplineConversionResult2 : std::int32_t {};

/// The first result of converting a surface. Valid: 0-3, 5, 6.
enum class BSplineConversionResult3 : std::int32_t {};

/// Valid: 0, 1.
enum class BCurveBySplineEnum1 : std::int32_t {};

/// Valid: 0, 1.
enum class BCurveBySplineEnum2 : std::int32_t {};

/// Valid: 0-2.
enum class BCurveBySplineEnum3 : std::int32_t {};

/// Valid: 0-2.
enum class BCurveBySplineItemKind : std::int32_t {};

/// Valid: 0-8.
enum class BCurveBySplineStatus : std::int32_t {};

/// As a result, release with `ApiSystem::FreeBCurveData`.
struct BCurveData {
  std::int32_t degree = 0;
  std::int32_t vertexCount = 0;
  std::int32_t vertexDimension = 0;
  Flag rational = 0;
  double* vertices = nullptr;
  BCurveDataEnum1 form{};
  std::int32_t knotCount = 0;
  void* knotArray1 = nullptr;
  void* knotArray2 = nullptr;
  BSplineDataEnum2 knotType{};
  Flag periodic = 0;
  Flag closed = 0;
  BSplineDataEnum3 selfIntersection{};
};

/// As a result, release with `ApiSystem::FreeBSurfaceData`.
struct BSurfaceData {
  std::int32_t uDegree = 0;
  std::int32_t vDegree = 0;
  std::int32_t uVertexCount = 0;
  std::int32_t vVertexCount = 0;
  std::int32_t vertexDimension = 0;
  Flag rational = 0;
  double* vertices = nullptr;
  BSurfaceDataEnum1 form{};
  std::int32_t uKnotCount = 0;
  std::int32_t vKnotCount = 0;
  void* uKnotArray1 = nullptr;
  void* vKnotArray1 = nullptr;
  void* uKnotArray2 = nullptr;
  void* vKnotArray2 = nullptr;
  BSplineDataEnum2 uKnotType{};
  BSplineDataEnum2 vKnotType{};
  Flag flag1 = 0;
  Flag flag2 = 0;
  Flag flag3 = 0;
  Flag flag4 = 0;
  BSplineDataEnum3 selfIntersection{};
  BSurfaceDataEnum5 kind{};
};

/// As a result, release with `ApiSystem::FreeBCurvePiecewiseData`.
struct BCurvePiecewiseData {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  std::int32_t value3 = 0;
  Flag flag = 0;
  PiecewiseDataEnum form{};
  void* array = nullptr;
};

/// As a result, release with `ApiSystem::FreeBSurfacePiecewiseData`.
struct BSurfacePiecewiseData {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  std::int32_t value3 = 0;
  std::int32_t value4 = 0;
  std::int32_t value5 = 0;
  Flag flag = 0;
  PiecewiseDataEnum form{};
  void* array = nullptr;
};

/// As a result, release with `ApiSystem::FreeBCurveSplinewiseData`.
struct BCurveSplinewiseData {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  void* array1 = nullptr;
  SplinewiseDataEnum1 kinds1[2] = {};
  Vector vectors[2] = {};
  SplinewiseDataEnum3 kind3{};
  void* array2 = nullptr;
};

/// As a result, release with `ApiSystem::FreeBSurfaceSplinewiseData`.
struct BSurfaceSplinewiseData {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  std::int32_t value3 = 0;
  std::int32_t value4 = 0;
  void* array1 = nullptr;
  SplinewiseDataEnum1 kinds1[4] = {};
  void* array2 = nullptr;
  void* array3 = nullptr;
  void* array4 = nullptr;
  void* array5 = nullptr;
  SplinewiseDataEnum3 kinds3[2] = {};
  void* array6 = nullptr;
  void* array7 = nullptr;
  SplinewiseDataEnum2 kinds2[4] = {};
  Vector vectors[4] = {};
};

struct BCurveKnotOptions {
  std::int32_t value = 0;
  Flag flag = 0;
};

struct BSurfaceKnotOptions {
  std::int32_t value = 0;
  Flag flag = 0;
};

struct BCurveClampKnotsOptions {
  std::int32_t value = 0;
};

struct BSurfaceClampKnotsOptions {
  std::int32_t value = 0;
};

struct BCurveRemoveKnotsOptions {
  std::int32_t value1 = 0;
  Flag flag = 0;
  double realValue = 0;
  std::int32_t value2 = 0;
  Word word1 = 0;
  Word word2 = 0;
};

struct BSurfaceRemoveKnotsOptions {
  std::int32_t value1 = 0;
  Flag flag = 0;
  double realValue = 0;
  std::int32_t value2 = 0;
  Word word1 = 0;
  Word word2 = 0;
};

struct BCurveRaiseDegreeOptions {
  std::int32_t value = 0;
};

struct BSurfaceRaiseDegreeOptions {
  std::int32_t value = 0;
};

struct BCurveLowerDegreeOptions {
  std::int32_t value = 0;
  Flag flag = 0;
  double realValue = 0;
};

struct BSurfaceLowerDegreeOptions {
  std::int32_t value = 0;
  Flag flag = 0;
  double realValue = 0;
};

struct BCurveMakeMatchedOptions {
  std::int32_t value = 0;
};

struct BCurveReparameterizeOptions {
  std::int32_t value = 0;
};

struct BCurveByCurveOptions {
  std::int32_t value1 = 0;
  double realValue = 0;
  Flag flag1 = 0;
  std::int32_t value2 = 0;
  ContinuityOrder order{};
  Flag flag2 = 0;
  Flag flag3 = 0;
};

struct BCurveBySplineOptions {
  std::int32_t value1 = 0;
  Interval range;
  std::int32_t value2 = 0;
  Word word1 = 0;
  Word word2 = 0;
  std::int32_t value3 = 0;
  Word word3 = 0;
  Word word4 = 0;
  Word word5 = 0;
  BCurveBySplineEnum1 option1{};
  std::int32_t value4 = 0;
  Word word6 = 0;
  Flag flag1 = 0;
  double realValue1 = 0;
  Flag flag2 = 0;
  double realValue2 = 0;
  std::int32_t value5 = 0;
  Word word7 = 0;
  std::int32_t value6 = 0;
  Flag flag3 = 0;
  std::int32_t value7 = 0;
  Word word8 = 0;
  Word word9 = 0;
  BCurveBySplineEnum2 option2{};
  BCurveBySplineEnum3 option3{};
  Flag flag4 = 0;
  Basis basis;
};

struct BCurveBySplineResultItem {
  std::int32_t value = 0;
  BCurveBySplineItemKind kind{};
  Word word1 = 0;
  Word word2 = 0;
  Word word3 = 0;
  Word word4 = 0;
};

/// Release with `ApiSystem::FreeNestedArrayRecord9`.
struct BCurveBySplineResult {
  std::int32_t count = 0;
  BCurveBySplineResultItem* items = nullptr;  ///< `count` elements.
  BCurveBySplineStatus status{};
  std::int32_t value = 0;
  ClassifyTransformOption option{};
};
using NestedArrayRecord9 = BCurveBySplineResult;

struct BSurfaceBySurfaceOptions {
  std::int32_t value = 0;
  double realValue = 0;
  Flag flag1 = 0;
  Flag flag2 = 0;
  BSplineConversionOption1 option{};
  ContinuityOrder order{};
};

struct BSurfacesBySurfacesOptions {
  std::int32_t value1 = 0;
  double realValue = 0;
  Flag flag1 = 0;
  std::int32_t value2 = 0;
  Flag flag2 = 0;
  std::int32_t value3 = 0;
  Flag flag3 = 0;
  BSplineConversionOption1 option{};
  std::int32_t reserved = 0;
  std::int32_t value4 = 0;
};

/// Where the kernel writes nothing, it holds 1, 0, 1e-8 and 1.
struct BSurfaceConversionResult {
  BSplineConversionResult3 result1{};
  std::int32_t value = 0;
  double realValue = 0;
  BSplineConversionResult2 result2{};
};

}  // namespace vxapi
