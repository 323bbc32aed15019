// Options and results of `ApiAnalysis`.
#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"
#include "vxapi/box_types.h"
#include "vxapi/check_types.h"
#include "vxapi/range_types.h"

namespace vxapi {

/// Valid: 0, 1.
enum class CheckOption8 : std::int32_t {};

/// Valid: 0-3.
enum class MassPropertiesOption1 : std::int32_t {};

/// Valid: 0, 1.
enum class MassPropertiesOption2 : std::int32_t {};

/// Valid: 0-2.
enum class MassPropertiesOption3 : std::int32_t {};

/// Valid: 0-3.
enum class MassPropertiesOption4 : std::int32_t {};

/// Valid: 0, 1.
enum class MassPropertiesOption5 : std::int32_t {};

/// Valid: 0-4, 7.
enum class ClashRecordEnum : std::int32_t {};

/// Valid: 0, 1.
enum class TopologyNonAlignedBoxOption : std::int32_t {};

/// Valid: 0-2.
enum class AnalysisOption : std::int32_t {};

// The check records look alike but are not interchangeable. This one runs to `option9`, the one
// for faces stops at `option6`, the one for edges at `option4` and the one for geometry at
// `option1`, so a pointer to one must not be cast to another.
struct CheckBodyOptions {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  CheckOption1 option1{};
  CheckOption2 option2{};
  // Sits between `option2` and `option3` here and in `CheckFaceOptions`, but not in
  // `CheckEdgeOptions`, so an unnamed brace list cannot be carried over from one record to the
  // other.
  std::int32_t reserved1 = 0;
  CheckOption3 option3{};
  CheckOption4 option4{};
  CheckOption5 option5{};
  CheckOption6 option6{};
  CheckOption7 option7{};
  CheckOption8 option8{};
  CheckOption9 option9{};
  std::int32_t reserved2 = 0;
};

struct CheckFaceOptions {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  CheckOption1 option1{};
  CheckOption2 option2{};
  std::int32_t reserved1 = 0;
  CheckOption3 option3{};
  CheckOption4 option4{};
  CheckOption5 option5{};
  CheckOption6 option6{};
  std::int32_t reserved2 = 0;
};

struct CheckEdgeOptions {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  CheckOption1 option1{};
  CheckOption2 option2{};
  CheckOption3 option3{};
  CheckOption4 option4{};
  std::int32_t reserved = 0;
};

struct CheckGeometryOptions {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  CheckOption1 option1{};
  std::int32_t reserved = 0;
};

struct MassPropertiesOptions {
  std::int32_t value1 = 0;
  MassPropertiesOption1 option1{};
  MassPropertiesOption2 option2{};
  MassPropertiesOption3 option3{};
  Flag flag1 = 0;
  Flag flag2 = 0;
  double realValue = 0;
  MassPropertiesOption4 option4{};
  // Shares its type with `option4`, so both accept 0-3, and the compiler cannot notice if the two
  // are swapped.
  MassPropertiesOption4 secondOption4{};
  std::int32_t value2 = 0;
  Word word = 0;
  MassPropertiesOption5 option5{};
};

struct ClashOptions {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  Word word1 = 0;
  Word word2 = 0;
  Flag flag1 = 0;
  Flag flag2 = 0;
  Word reserved = 0;
};

/// One clash between two topologies.
struct ClashRecord {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  std::int32_t value3 = 0;
  std::int32_t value4 = 0;
  // The valid values have a gap: 0-4 and 7. A test such as `kind <= 7` on the underlying number
  // would let 5 and 6 through, so check for 7 separately.
  ClashRecordEnum kind{};
};

struct TopologyBoxOptions {
  std::int32_t value = 0;
  Flag flag = 0;
};

struct CurveBoxOptions {
  std::int32_t value = 0;
  Flag flag = 0;
  // The part of the curve is given as an `Interval`, where `SurfaceBoxOptions` has a
  // `ParameterBox`, since a curve has one parameter and a surface two.
  Interval interval;
};

struct SurfaceBoxOptions {
  std::int32_t value = 0;
  Flag flag = 0;
  ParameterBox parameterBox;
};

/// Release with `ApiSystem::FreeBoxOfTopologyResult`.
struct TopologyBoxResult {
  std::int32_t value = 0;
  // Held inside the record, so it needs no release of its own, unlike the block that `boxes`
  // points to.
  Box box;
  std::int32_t count = 0;
  Box* boxes = nullptr;  ///< `count` elements.
};
using BoxOfTopologyResult = TopologyBoxResult;

struct TopologyNonAlignedBoxOptions {
  std::int32_t value = 0;
  Flag flag1 = 0;
  Word words1[6] = {};
  Flag flag2 = 0;
  // Nine elements, against six in `words1`, so a loop over one array must not reuse the bound of
  // the other.
  Word words2[9] = {};
  TopologyNonAlignedBoxOption option{};
};

struct RangeEntitiesOptions {
  std::int32_t value = 0;
  Flag flag1 = 0;
  Word word1 = 0;
  Flag flag2 = 0;
  Word word2 = 0;
  RangeOption1 option1{};
  RangeOption2 option2{};
  std::int32_t vectorCount1 = 0;
  // Borrowed from the caller: the record keeps the address alone, so the array must live until the
  // call returns. Set the count and the pointer together; for three vectors, `vectorCount1` is 3
  // and this points to the first. The other three pairs work the same way.
  const RangeVector* vectors1 = nullptr;  ///< `vectorCount1` elements.
  std::int32_t vectorCount2 = 0;
  const RangeVector* vectors2 = nullptr;  ///< `vectorCount2` elements.
  std::int32_t entityCount1 = 0;
  const RangeEntity* entities1 = nullptr;  ///< `entityCount1` elements.
  std::int32_t entityCount2 = 0;
  const RangeEntity* entities2 = nullptr;  ///< `entityCount2` elements.
};

struct RangeEntitiesToVectorsOptions {
  std::int32_t value = 0;
  Flag flag1 = 0;
  Word word1 = 0;
  Flag flag2 = 0;
  Word word2 = 0;
  RangeOption2 option2{};
  // There is one list of vectors, not two, because the other side of this operation consists of
  // positions.
  std::int32_t vectorCount = 0;
  const RangeVector* vectors = nullptr;  ///< `vectorCount` elements.
};

/// Release with `ApiSystem::FreeRangeEntitiesResult`.
struct RangeEntitiesResult {
  std::int32_t value = 0;
  std::int32_t count = 0;
  // Shares its length with `ends1` and `ends2`: if `count` is 2, the valid indices of each are 0
  // and 1.
  RangeResultKind* kinds = nullptr;  ///< `count` elements.
  // Leave this pointer unchanged until the whole record is released, because the release function
  // works from what the record holds.
  double* distances = nullptr;       ///< The kernel's own block, handed over as it is.
  RangeEntityEnd* ends1 = nullptr;   ///< `count` elements.
  RangeEntityEnd* ends2 = nullptr;   ///< `count` elements.
};

/// Release with `ApiSystem::FreeRangeEntitiesToVectorsResult`.
struct RangeEntitiesToVectorsResult {
  std::int32_t value = 0;
  std::int32_t count = 0;
  RangeResultKind* kinds = nullptr;  ///< `count` elements.
  double* distances = nullptr;       ///< The kernel's own block, handed over as it is.
  RangeEntityEnd* ends = nullptr;    ///< `count` elements.
};

/// What the options of the ranges of geometry and topology begin with.
struct RangeHead {
  // This record is embedded by value as the first member of the options below that use it, so
  // adding or resizing a field here moves the fields that follow it in each of them. The options
  // for sets of entities and for local ranges do not contain it.
  std::int32_t value = 0;
  Flag flag1 = 0;
  Word word1 = 0;
  Flag flag2 = 0;
  Word word2 = 0;
  Flag flag3 = 0;
  Word word3 = 0;
};

struct RangeGeometryOptions {
  RangeHead head;
  RangeVector vector1;
  RangeVector vector2;
  RangeOption1 option1{};
  // Held by value, so it is present in every call, whereas `RangeGeometriesOptions` has pointers
  // that can be null.
  RangeEntity entity1;
  RangeEntity entity2;
  RangeOption3 option3{};
};

struct RangeGeometriesOptions {
  RangeHead head;
  RangeOption1 option1{};
  const RangeEntity* entity1 = nullptr;  ///< May be null.
  const RangeEntity* entity2 = nullptr;  ///< May be null.
  RangeOption3 option3{};
};

struct RangeTopologyOptions {
  RangeHead head;
  RangeVector vector1;
  RangeVector vector2;
  RangeOption1 option1{};
  RangeOption3 option3{};
};

struct RangeTopologiesOptions {
  RangeHead head;
  RangeOption1 option1{};
  RangeOption3 option3{};
};

struct RangeTopologyToGeometryOptions {
  RangeHead head;
  RangeVector vector1;
  RangeVector vector2;
  RangeOption1 option1{};
  // There is one entity for two vectors: the options for two topologies have none and those for
  // two geometries have two.
  RangeEntity entity;
  RangeOption3 option3{};
};

struct RangeTopologiesToGeometriesOptions {
  RangeHead head;
  RangeOption1 option1{};
  const RangeEntity* entity = nullptr;  ///< May be null.
  RangeOption3 option3{};
};

struct RangeGeometryLocalOptions {
  std::int32_t value = 0;
  std::int32_t reserved = 0;
};

struct RangeGeometriesToVectorOptions {
  RangeHead head;
  RangeOption3 option3{};
};

struct RangeGeometryToVectorOptions {
  RangeHead head;
  RangeVector vector;
  RangeOption3 option3{};
};

struct RangeGeometryToVectorsOptions {
  RangeHead head;
  // The number of positions does not change this: a call with five positions still takes one
  // record here, not an array of five.
  const RangeVector* vector = nullptr;  ///< One record, or null.
  RangeOption3 option3{};
};

struct RangeTopologiesToVectorOptions {
  RangeHead head;
  RangeOption3 option3{};
  // Comes after `option3` in spite of its number, so a brace list must give the two in that order.
  RangeOption2 option2{};
};

struct RangeTopologyToVectorOptions {
  RangeHead head;
  RangeVector vector;
  RangeOption3 option3{};
  RangeOption2 option2{};
};

struct RangeGeometryLocalVectorOptions {
  std::int32_t value = 0;
  std::int32_t reserved = 0;
};

/// Three lists that only the kernel interprets. They stay the caller's.
struct PositionVectorsInFaceInput {
  std::int32_t count1 = 0;
  // The element type is erased, so the compiler cannot catch an array of the wrong kind or one
  // passed in another's place. Each count goes with the array of the same number.
  const void* array1 = nullptr;
  std::int32_t count2 = 0;
  const void* array2 = nullptr;
  std::int32_t count3 = 0;
  const void* array3 = nullptr;
  Flag flag = 0;
};

/// Release with `ApiSystem::FreeNestedArrayRecord20`.
struct PositionVectorsInFaceResult {
  std::int32_t count = 0;
  void* array = nullptr;
};
using NestedArrayRecord20 = PositionVectorsInFaceResult;

struct CurveDegeneracyOptions {
  // The four records from here to `SurfaceSelfIntersectionOptions` have the same single field but
  // are distinct types, so passing the options of one operation to another fails to compile.
  std::int32_t value = 0;
};

struct CurveSelfIntersectionOptions {
  std::int32_t value = 0;
};

struct SurfaceDegeneracyOptions {
  std::int32_t value = 0;
};

struct SurfaceSelfIntersectionOptions {
  std::int32_t value = 0;
};

struct BodyExtremeOptions {
  std::int32_t value = 0;
};

}  // namespace vxapi
