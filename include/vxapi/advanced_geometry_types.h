// Options and results of `ApiAdvancedGeometry`.
#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"
#include "vxapi/bspline_types.h"
#include "vxapi/curve_types.h"
#include "vxapi/parameter_types.h"

namespace vxapi {

/// Valid: 0-3.
enum class ExtendBCurveEndOption : std::int32_t {};

/// Valid: 0-2.
enum class ExtendBCurveOption : std::int32_t {};

/// Valid: 0-3.
enum class ExtendBCurveResultKind : std::int32_t {};

/// Valid: 0-4.
enum class ExtendSurfaceOption : std::int32_t {};

/// Valid: 0-4.
enum class ExtendSurfaceResultKind : std::int32_t {};

/// Valid: 0, 1.
enum class BSurfaceJoinOption : std::int32_t {};

/// Valid: 0-2.
enum class FairBCurveEndOption : std::int32_t {};

/// Valid: 0-3.
enum class BridgeBSurfacesOption1 : std::int32_t {};

/// Valid: 0-2.
enum class BridgeBSurfacesOption2 : std::int32_t {};

/// Valid: 0, 1.
enum class CurveMakeApproximationOption : std::int32_t {};

/// Valid: 0-3.
enum class FaceReparameterizeResultKind : std::int32_t {};

/// Valid: 0, 1.
enum class FaceOutputTrimmedSurfaceOption1 : std::int32_t {};

/// Valid: 0.
enum class FaceOutputTrimmedSurfaceOption2 : std::int32_t {};

/// Valid: 0, 1.
enum class CurveComputeVectorsOption1 : std::int32_t {};

/// Valid: 0-2.
enum class CurveComputeVectorsOption2 : std::int32_t {};

/// Valid: 0, 1.
enum class TransformGeometryOption : std::int32_t {};

// Each member starts at zero, so a new record is fully defined and a caller sets just the fields
// it needs. A brace list fills the fields in declaration order, so swapping `value` and `value2`,
// which share a type, would change what existing callers pass without a compile error.
struct JoinBCurveOptions {
  std::int32_t value = 0;
  std::int32_t value2 = 0;
  Word word = 0;
  double realValue = 0;
};

/// How one end of a B-curve is extended.
struct ExtendBCurveEnd {
  ExtensionOption extension{};
  // The empty braces give 0, which is within the 0-3 of this enum. The enum names no values, so a
  // caller writes a cast such as `static_cast<ExtendBCurveEndOption>(2)`, and the compiler accepts
  // 4 just as readily.
  ExtendBCurveEndOption option{};
  double realValue = 0;
};

struct ExtendBCurveOptions {
  std::int32_t value = 0;
  // The ends need no initialiser here, because `ExtendBCurveEnd` gives its own members their
  // defaults. Both are held by value, so setting one leaves the other as it was.
  ExtendBCurveEnd firstEnd;
  ExtendBCurveEnd secondEnd;
  ExtendBCurveOption option{};
};

struct ExtendBCurveResult {
  ExtendBCurveResultKind kind{};
  std::int32_t value = 0;
  // These bytes count towards the size of the record, so shortening the array would change the
  // layout that callers are built against.
  std::uint8_t reserved[16] = {};
};

struct ExtendSurfaceOptions {
  std::int32_t value = 0;
  ExtendSurfaceOption option{};
  double realValues1[3] = {};
  // The empty braces clear all six elements, indices 0 to 5, and not just the first.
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
  // Unlike the scalars above, this field has no initialiser here, so its starting bounds come from
  // the definition of `Interval` and change with it.
  Interval interval;
};

struct FairBSurfaceOptions {
  std::int32_t value = 0;
  double realValue = 0;
  Flag flag1 = 0;
  Flag flag2 = 0;
};

struct BridgeBSurfacesOptions {
  BridgeBSurfacesOption2 option1{};
  BridgeBSurfacesOption2 option2{};
  Flag flag1 = 0;
  Flag flag2 = 0;
  Flag flag3 = 0;
};

struct CurveMakeApproximationOptions {
  std::int32_t value = 0;
  CurveMakeApproximationOption option{};
  double tolerance = 0;
};

struct BlendCreateSurfaceOptions {
  std::int32_t value = 0;
  Flag flag1 = 0;
  double realValues1[3] = {};
  Flag flag2 = 0;
  double realValues2[6] = {};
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

/// What became of one curve. One that the kernel did not reach reads {5, 0, 1e-8, 0}.
struct CreateBCurvesByCurvesResult {
  // Tells an unreached curve from a fresh record: the former reads 5 here, while a
  // default-constructed record reads 0. An unreached curve also has 1e-8 in `tolerance`, so a
  // non-zero tolerance does not show that the curve was converted.
  BSplineConversionResult1 result1{};
  std::int32_t value = 0;
  double tolerance = 0;
  BSplineConversionResult2 result2{};
};

struct FaceReparameterizeSurfaceOptions {
  std::int32_t value = 0;
  std::int32_t reserved1 = 0;
  Flag flag1 = 0;
  Flag flag2 = 0;
  Flag flag3 = 0;
  Flag flag4 = 0;
  Word words1[2] = {};
  Flag flag5 = 0;
  Word words2[2] = {};
  std::uint8_t reserved2[16] = {};
};

/// Release with `ApiSystem::FreeNestedArrayRecord11`.
struct FaceReparameterizeSurfaceResult {
  // A new record is empty, with 0 here and null in the three pointers. Copying the record copies
  // the pointers and not the blocks, so two copies name the same memory and just one of them may
  // be released.
  std::int32_t count = 0;
  void* array1 = nullptr;
  FaceReparameterizeResultKind* kinds = nullptr;  ///< `count` elements.
  std::int32_t value = 0;
  void* array2 = nullptr;
};
using NestedArrayRecord11 = FaceReparameterizeSurfaceResult;

struct SimplifyFaceGeometriesOptions {
  std::int32_t value = 0;
  Flag flag = 0;
};

struct FaceOutputTrimmedSurfaceOptions {
  std::int32_t value = 0;
  FaceOutputTrimmedSurfaceOption1 option1{};
  Flag flag1 = 0;
  Flag flag2 = 0;
  double realValue = 0;
  Flag flag3 = 0;
  // This enum has a single valid value, 0, and the default already supplies it, so callers can
  // leave the field alone.
  FaceOutputTrimmedSurfaceOption2 option2{};
  double realValue2 = 0;
  std::uint8_t reserved[8] = {};
};

/// Release with `ApiSystem::FreeNestedArrayRecord1`.
struct FaceOutputTrimmedSurfaceResult {
  std::int32_t value = 0;
  // The four arrays are untyped, and the record states no length for them, so do not take `value`
  // as their element count.
  void* array1 = nullptr;
  void* array2 = nullptr;
  void* array3 = nullptr;
  void* array4 = nullptr;
};
using NestedArrayRecord1 = FaceOutputTrimmedSurfaceResult;

struct CurveEvalCurvatureOptions {
  std::int32_t value = 0;
  Flag flag1 = 0;
  Word words1[2] = {};
  Flag flag2 = 0;
  Word words2[2] = {};
  Flag flag3 = 0;
  Flag flag4 = 0;
  Flag flag5 = 0;
};

struct CurveComputeVectorsOptions {
  std::int32_t value = 0;
  Flag flag1 = 0;
  Word words[2] = {};
  CurveVectorsOption vectorsOption{};
  CurveComputeVectorsOption1 option1{};
  Flag flag2 = 0;
  double realValue = 0;
  // The ranges of the two options differ: 2 is valid here, but `option1` stops at 1.
  CurveComputeVectorsOption2 option2{};
};

struct TransformGeometryOptions {
  std::int32_t value = 0;
  double realValue = 0;
  TransformGeometryOption option{};
  Flag flag1 = 0;
  Flag flag2 = 0;
};

/// No operation takes this record or the next.
struct AdvancedGeometryValuePair {
  Word word = 0;
  Word word2 = 0;
};

struct AdvancedGeometryIntValue {
  // A plain integer does not convert to this record implicitly, so a caller writes `{3}` rather
  // than `3`.
  std::int32_t value = 0;
};

}  // namespace vxapi
