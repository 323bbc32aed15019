// B-curves and B-surfaces.
#pragma once

#include <cstdint>

#include "tarn/basic_types.h"
#include "vxapi/bspline_types.h"

namespace tarn {

enum class BCurveDataEnum1 : std::int32_t {};
enum class BSurfaceDataEnum1 : std::int32_t {};
enum class BSplineDataEnum2 : std::int32_t {};
enum class BSplineDataEnum3 : std::int32_t {};
enum class BSurfaceDataEnum5 : std::int32_t {};
enum class PiecewiseDataEnum : std::int32_t {};
enum class SplinewiseDataEnum1 : std::int32_t {};
enum class SplinewiseDataEnum2 : std::int32_t {};
enum class SplinewiseDataEnum3 : std::int32_t {};
enum class BSplineConversionOption1 : std::int32_t {};
enum class BSplineConversionResult1 : std::int32_t {};
enum class BSplineConversionResult2 : std::int32_t {};
enum class BSplineConversionResult3 : std::int32_t {};

/// Unlike the public form, the vertices precede their flag and the second knot array the first.
struct BCurveData {
  std::int32_t degree = 1;
  std::int32_t vertexCount = 2;
  std::int32_t vertexDimension = 3;
  double* vertices = nullptr;
  Flag rational = 0;
  BCurveDataEnum1 form{};
  std::int32_t knotCount = 2;
  void* knotArray2 = nullptr;
  void* knotArray1 = nullptr;
  BSplineDataEnum2 knotType{};
  Flag periodic = 0;
  Flag closed = 0;
  BSplineDataEnum3 selfIntersection{};
};

/// Unlike the public form, the knots are grouped by direction, the second array before the first.
struct BSurfaceData {
  std::int32_t uDegree = 1;
  std::int32_t vDegree = 1;
  std::int32_t uVertexCount = 2;
  std::int32_t vVertexCount = 2;
  std::int32_t vertexDimension = 3;
  Flag rational = 0;
  double* vertices = nullptr;
  BSurfaceDataEnum1 form{};
  std::int32_t uKnotCount = 2;
  void* uKnotArray2 = nullptr;
  void* uKnotArray1 = nullptr;
  std::int32_t vKnotCount = 2;
  void* vKnotArray2 = nullptr;
  void* vKnotArray1 = nullptr;
  BSplineDataEnum2 uKnotType{3};
  BSplineDataEnum2 vKnotType{3};
  Flag flag1 = 0;
  Flag flag2 = 0;
  Flag flag3 = 0;
  Flag flag4 = 0;
  BSplineDataEnum3 selfIntersection{};
  BSurfaceDataEnum5 kind{};
};

struct BCurvePiecewiseData {
  std::int32_t value1 = 1;
  std::int32_t value2 = 1;
  std::int32_t value3 = 3;
  Flag flag = 0;
  PiecewiseDataEnum form{};
  void* array = nullptr;
};

struct BSurfacePiecewiseData {
  std::int32_t value1 = 1;
  std::int32_t value2 = 1;
  std::int32_t value3 = 1;
  std::int32_t value4 = 1;
  std::int32_t value5 = 3;
  Flag flag = 0;
  PiecewiseDataEnum form{};
  void* array = nullptr;
};

struct BCurveSplinewiseData {
  std::int32_t value1 = 0;
  std::int32_t value2 = 3;
  void* array1 = nullptr;
  SplinewiseDataEnum1 kinds1[2] = {};
  Vector vectors[2] = {};
  SplinewiseDataEnum3 kind3{};
  void* array2 = nullptr;
};

struct BSurfaceSplinewiseData {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  std::int32_t value3 = 3;
  std::int32_t value4 = 3;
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

}  // namespace tarn
