// Options and results of the advanced geometry functions.
#pragma once

#include <cstdint>

#include "tarn/basic_types.h"
#include "tarn/bspline_types.h"
#include "tarn/curve_types.h"
#include "tarn/parameter_types.h"
#include "vxapi/advanced_geometry_types.h"

namespace tarn {

// These enumerations have no enumerators, since only the kernel interprets their numbers. The
// fixed underlying type lets them hold every `std::int32_t` value, and braces such as `{1}` set a
// number without a cast. An empty `{}` gives 0, which is still a number that the kernel
// interprets.
enum class ExtendBCurveEndOption : std::int32_t {};
enum class ExtendBCurveOption : std::int32_t {};
enum class ExtendBCurveResultKind : std::int32_t {};
enum class ExtendSurfaceOption : std::int32_t {};
enum class ExtendSurfaceResultKind : std::int32_t {};
enum class BSurfaceJoinOption : std::int32_t {};
enum class FairBCurveEndOption : std::int32_t {};
enum class BridgeBSurfacesOption1 : std::int32_t {};
enum class BridgeBSurfacesOption2 : std::int32_t {};
enum class CurveMakeApproximationOption : std::int32_t {};
enum class FaceReparameterizeResultKind : std::int32_t {};
enum class FaceOutputTrimmedSurfaceOption1 : std::int32_t {};
enum class FaceOutputTrimmedSurfaceOption2 : std::int32_t {};
enum class CurveComputeVectorsOption1 : std::int32_t {};
enum class CurveComputeVectorsOption2 : std::int32_t {};
enum class TransformGeometryOption : std::int32_t {};

using vxapi::AdvancedGeometryIntValue;
using vxapi::AdvancedGeometryValuePair;
using vxapi::BlendCreateSurfaceOptions;
using vxapi::CurveEvalCurvatureOptions;
using vxapi::FaceOutputTrimmedSurfaceResult;
using vxapi::FairBSurfaceOptions;
using vxapi::JoinBCurveOptions;
using vxapi::SimplifyFaceGeometriesOptions;

struct ExtendBCurveEnd {
  ExtensionOption extension{};
  ExtendBCurveEndOption option{};
  double realValue = 0;
};

// Each end has its own extension, option and real value, so the two ends can be set differently.
// They are held by value, and a copy of this struct is independent of its source.
struct ExtendBCurveOptions {
  std::int32_t value = 0;
  ExtendBCurveEnd firstEnd;
  ExtendBCurveEnd secondEnd;
  ExtendBCurveOption option{};
};

struct ExtendBCurveResult {
  ExtendBCurveResultKind kind{};
  std::int32_t value = 0;
};

struct ExtendSurfaceOptions {
  // Starts at 1, not 0, so filling the struct with zero bytes instead of default-constructing it
  // would change this field.
  std::int32_t value = 1;
  ExtendSurfaceOption option{};
  double realValues1[3] = {};
  double realValues2[6] = {};
  Word words1[4] = {};
  Word words2[4] = {};
  Flag flag = 0;
  ExtensionOption extension{};
};

struct FairBCurveEnds {
  FairBCurveEndOption first{};
  FairBCurveEndOption second{};
};

struct FairBCurveOptions {
  std::int32_t value = 0;
  double realValue = 0;
  Flag flag1 = 0;
  Flag flag2 = 0;
  double realValue2 = 0;
  FairBCurveEnds ends;
  Interval interval{0, 1};
};

struct BridgeBSurfacesOptions {
  // Both fields have the same enumeration type, so the compiler accepts them the wrong way round.
  // Keep them apart by name.
  BridgeBSurfacesOption2 option1{};
  BridgeBSurfacesOption2 option2{};
  Flag flag1 = 0;
  Flag flag2 = 0;
  Flag flag3 = 0;
};

struct CurveMakeApproximationOptions {
  std::int32_t value = 0;
  CurveMakeApproximationOption option{};
  double tolerance = 1e-8;
};

struct CreateBCurvesByCurvesOptions {
  std::int32_t value = 0;
  double realValue = 0;
  Flag flag1 = 0;
  std::int32_t value2 = 0;
  BSplineConversionOption1 option{};
  ContinuityOrder continuity{};
  Flag flag2 = 0;
  Flag flag3 = 0;
  std::int32_t value3 = 0;
};

struct CreateBCurvesByCurvesResult {
  BSplineConversionResult1 result1{5};
  std::int32_t value = 0;
  // The defaults here are what a caller reads if a failing kernel leaves the record unwritten: 5
  // in `result1`, 1e-8 here and 0 in the other two. Check the returned status before relying on
  // them.
  double tolerance = 1e-8;
  BSplineConversionResult2 result2{};
};

struct FaceReparameterizeSurfaceOptions {
  std::int32_t value = 0;
  Flag flag1 = 0;
  Flag flag2 = 0;
  Flag flag3 = 0;
  Flag flag4 = 0;
  Word words1[2] = {};
  Flag flag5 = 0;
  Word words2[2] = {};
};

// An untouched record reads as empty, with count 0 and null arrays. The struct has no destructor,
// so dropping it releases none of the arrays.
struct FaceReparameterizeSurfaceResult {
  std::int32_t count = 0;
  void* array1 = nullptr;
  FaceReparameterizeResultKind* kinds = nullptr;
  std::int32_t value = 0;
  void* array2 = nullptr;
};

/// The last two fields stand the other way round in the public form.
struct FaceOutputTrimmedSurfaceOptions {
  std::int32_t value = 0;
  FaceOutputTrimmedSurfaceOption1 option1{};
  Flag flag1 = 0;
  Flag flag2 = 0;
  double realValue = 1e-8;
  Flag flag3 = 1;
  // Convert this struct by field name. A positional copy from the public form would pair this
  // double with the enumeration below it.
  double realValue2 = 1e-4;
  FaceOutputTrimmedSurfaceOption2 option2{};
};

struct CurveComputeVectorsOptions {
  std::int32_t value = 0;
  Flag flag1 = 0;
  Word words[2] = {};
  CurveVectorsOption vectorsOption{};
  CurveComputeVectorsOption1 option1{};
  Flag flag2 = 0;
  double realValue = 0;
  CurveComputeVectorsOption2 option2{};
};

struct TransformGeometryOptions {
  std::int32_t value = 0;
  double realValue = 0;
  // This option and both flags start at 1, so a zero-filled struct differs from a default one in
  // three of the five fields.
  TransformGeometryOption option{1};
  Flag flag1 = 1;
  Flag flag2 = 1;
};

}  // namespace tarn
