// B-curves and B-surfaces.
#pragma once

#include <cstdint>

#include "tarn/basic_types.h"
#include "tarn/parameter_types.h"
#include "tarn/transform_types.h"
#include "vxapi/bspline_types.h"

namespace tarn {

// The names show the sharing: the `BSplineData` enumerations serve both curves and surfaces, while
// those named for a curve or a surface belong to one of them.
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
enum class BCurveBySplineEnum1 : std::int32_t {};
enum class BCurveBySplineEnum2 : std::int32_t {};
enum class BCurveBySplineEnum3 : std::int32_t {};
enum class BCurveBySplineItemKind : std::int32_t {};
enum class BCurveBySplineStatus : std::int32_t {};

using vxapi::BCurveClampKnotsOptions;
using vxapi::BCurveKnotOptions;
using vxapi::BCurveLowerDegreeOptions;
using vxapi::BCurveMakeMatchedOptions;
using vxapi::BCurveRaiseDegreeOptions;
using vxapi::BCurveRemoveKnotsOptions;
using vxapi::BCurveReparameterizeOptions;
using vxapi::BSurfaceClampKnotsOptions;
using vxapi::BSurfaceKnotOptions;
using vxapi::BSurfaceLowerDegreeOptions;
using vxapi::BSurfaceRaiseDegreeOptions;
using vxapi::BSurfaceRemoveKnotsOptions;

/// Unlike the public form, the vertices precede their flag and the second knot array the first.
struct BCurveData {
  // The defaults describe the smallest case: a B-spline of degree 1 needs at least 1 + 1 = 2
  // vertices, which is the default count.
  std::int32_t degree = 1;
  std::int32_t vertexCount = 2;
  std::int32_t vertexDimension = 3;
  // Null although the counts start at 2, so a default record is not yet a usable curve. Set this
  // pointer and both knot arrays before the kernel reads it.
  double* vertices = nullptr;
  Flag rational = 0;
  BCurveDataEnum1 form{};
  std::int32_t knotCount = 2;
  // Both knot arrays are `void*`, so the compiler does not notice if they are exchanged. The
  // second one comes first.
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
  // The counts run per direction, so the vertices form a grid. The defaults give 2 x 2 = 4
  // vertices, and with dimension 3 that makes 12 coordinates.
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
  // Both knot types start at 3 here, whereas `knotType` of `BCurveData` starts at 0 in the same
  // enumeration. Do not carry the default of one over to the other.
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
  // The record gives no separate length for this array. Its element type is not stated either, so
  // it cannot be indexed without a cast.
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

// The arrays of length 2 lie inside the struct, while `array1` and `array2` are outside it and are
// shared by copies.
struct BCurveSplinewiseData {
  std::int32_t value1 = 0;
  std::int32_t value2 = 3;
  void* array1 = nullptr;
  SplinewiseDataEnum1 kinds1[2] = {};
  Vector vectors[2] = {};
  SplinewiseDataEnum3 kind3{};
  void* array2 = nullptr;
};

// Widens the curve form: `kinds1` and `vectors` grow from 2 to 4 entries, `kinds3` holds two
// entries where the curve has a single `kind3`, and seven outside arrays replace two.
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
  // Follows `kinds3`, so a brace list has to give the third group of kinds before the second.
  SplinewiseDataEnum2 kinds2[4] = {};
  Vector vectors[4] = {};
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

// Only `value1` and `range` are given non-zero defaults here; `basis` takes whatever defaults its
// own type has.
struct BCurveBySplineOptions {
  std::int32_t value1 = 1;
  // Starts as the pair 0 and 1. With empty braces it would take the defaults of `Interval`
  // instead.
  Interval range{0, 1};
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

// `count` is the length of `items`. The items hold no pointers, so releasing that one block is
// enough.
struct BCurveBySplineResult {
  std::int32_t count = 0;
  BCurveBySplineResultItem* items = nullptr;
  BCurveBySplineStatus status{};
  std::int32_t value = 0;
  ClassifyTransformOption option{};
};

struct BSurfaceBySurfaceOptions {
  std::int32_t value = 0;
  double realValue = 0;
  Flag flag1 = 0;
  Flag flag2 = 0;
  BSplineConversionOption1 option{};
  ContinuityOrder order{};
};

// Not an extension of `BSurfaceBySurfaceOptions`: a value separates the flags, and there is no
// continuity order. Convert each struct on its own.
struct BSurfacesBySurfacesOptions {
  std::int32_t value1 = 0;
  double realValue = 0;
  Flag flag1 = 0;
  std::int32_t value2 = 0;
  Flag flag2 = 0;
  std::int32_t value3 = 0;
  Flag flag3 = 0;
  BSplineConversionOption1 option{};
  std::int32_t value4 = 0;
};

// Close to `CreateBCurvesByCurvesResult` but not interchangeable with it: `result1` has another
// enumeration type and starts at 1 instead of 5, and `result2` starts at 1 instead of 0.
struct BSurfaceConversionResult {
  BSplineConversionResult3 result1{1};
  std::int32_t value = 0;
  double realValue = 1e-8;
  BSplineConversionResult2 result2{1};
};

}  // namespace tarn
