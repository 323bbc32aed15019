// Options and results of the analysis functions.
#pragma once

#include <cstdint>

#include "tarn/basic_types.h"
#include "tarn/box_types.h"
#include "tarn/check_types.h"
#include "tarn/range_types.h"
#include "vxapi/analysis_types.h"

namespace tarn {

// The other numbered check options used below are not declared here but come in through the
// includes.
enum class CheckOption8 : std::int32_t {};
enum class MassPropertiesOption1 : std::int32_t {};
enum class MassPropertiesOption2 : std::int32_t {};
enum class MassPropertiesOption3 : std::int32_t {};
enum class MassPropertiesOption4 : std::int32_t {};
enum class MassPropertiesOption5 : std::int32_t {};
enum class ClashRecordEnum : std::int32_t {};
enum class TopologyNonAlignedBoxOption : std::int32_t {};
enum class AnalysisOption : std::int32_t {};

using vxapi::BodyExtremeOptions;
using vxapi::CurveBoxOptions;
using vxapi::CurveDegeneracyOptions;
using vxapi::CurveSelfIntersectionOptions;
using vxapi::PositionVectorsInFaceResult;
using vxapi::RangeHead;
using vxapi::SurfaceBoxOptions;
using vxapi::SurfaceDegeneracyOptions;
using vxapi::SurfaceSelfIntersectionOptions;
using vxapi::TopologyBoxOptions;

// The four check structs are unrelated types, although their fields start alike. A body and a face
// agree from `value1` to `option5`, but the next field is `option7` here and `option6` for a face,
// so one cannot be read as the other.
struct CheckBodyOptions {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  CheckOption1 option1{};
  CheckOption2 option2{};
  CheckOption3 option3{};
  CheckOption4 option4{};
  CheckOption5 option5{};
  // Stands before `option6`, against the numbering. A brace list fills the fields in declaration
  // order, so it has to give option 7 first.
  CheckOption7 option7{};
  CheckOption6 option6{};
  CheckOption8 option8{};
  CheckOption9 option9{};
};

struct CheckFaceOptions {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  CheckOption1 option1{};
  CheckOption2 option2{};
  CheckOption3 option3{};
  CheckOption4 option4{};
  CheckOption5 option5{};
  CheckOption6 option6{};
};

struct CheckEdgeOptions {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  CheckOption1 option1{};
  CheckOption2 option2{};
  CheckOption3 option3{};
  CheckOption4 option4{};
};

// Shares only the two values and the first option with the check structs above.
struct CheckGeometryOptions {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  CheckOption1 option1{};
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
  // A second, independent setting of the same enumeration type as the field above. Setting one
  // leaves the other at its default 0.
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
};

// Holds five 32-bit numbers and no pointer, 20 bytes in all, so an array of these records can be
// copied as it is and owns nothing further.
struct ClashRecord {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  std::int32_t value3 = 0;
  std::int32_t value4 = 0;
  ClashRecordEnum kind{};
};

// `box` lies inside the record, while `boxes` points to a separate block whose length is `count`.
// Copying the record copies the first but only shares the second, so that block must be released
// just once.
struct TopologyBoxResult {
  std::int32_t value = 1;
  Box box;
  std::int32_t count = 0;
  Box* boxes = nullptr;
};
using BoxOfTopologyResult = TopologyBoxResult;

// The word arrays have the fixed lengths 6 and 9 and lie inside the struct. Their empty braces set
// each element to zero.
struct TopologyNonAlignedBoxOptions {
  std::int32_t value = 0;
  Flag flag1 = 0;
  Word words1[6] = {};
  Flag flag2 = 0;
  Word words2[9] = {};
  TopologyNonAlignedBoxOption option{};
};

// The four arrays are optional pairs of count and pointer, which start as 0 and null. The struct
// does not own them, so they must outlive the call that reads them, and each count must be set
// together with its pointer.
struct RangeEntitiesOptions {
  std::int32_t value = 0;
  Flag flag1 = 0;
  Word word1 = 0;
  Flag flag2 = 0;
  Word word2 = 0;
  RangeOption1 option1{};
  RangeOption2 option2{};
  std::int32_t vectorCount1 = 0;
  RangeVector* vectors1 = nullptr;
  std::int32_t vectorCount2 = 0;
  RangeVector* vectors2 = nullptr;
  std::int32_t entityCount1 = 0;
  RangeEntity* entities1 = nullptr;
  std::int32_t entityCount2 = 0;
  RangeEntity* entities2 = nullptr;
};

// A reduced form of `RangeEntitiesOptions`: it has one vector array instead of two, no entity
// arrays and no `option1`. The fields after `word2` therefore lie at other places than there.
struct RangeEntitiesToVectorsOptions {
  std::int32_t value = 0;
  Flag flag1 = 0;
  Word word1 = 0;
  Flag flag2 = 0;
  Word word2 = 0;
  RangeOption2 option2{};
  std::int32_t vectorCount = 0;
  RangeVector* vectors = nullptr;
};

// `count` is the only length here, so it has to serve for all four arrays. They are separate
// blocks, and releasing one does not release the others.
struct RangeEntitiesResult {
  std::int32_t value = 1;
  std::int32_t count = 0;
  RangeResultKind* kinds = nullptr;
  double* distances = nullptr;
  RangeEntityEnd* ends1 = nullptr;
  RangeEntityEnd* ends2 = nullptr;
};

// Has a single `ends` array where `RangeEntitiesResult` has two, since the other side is a plain
// vector and not an entity.
struct RangeEntitiesToVectorsResult {
  std::int32_t value = 1;
  std::int32_t count = 0;
  RangeResultKind* kinds = nullptr;
  double* distances = nullptr;
  RangeEntityEnd* ends = nullptr;
};

// Vectors and entities are embedded here, so the struct is complete in itself and needs nothing
// else to stay alive.
struct RangeGeometryOptions {
  RangeHead head;
  RangeVector vector1;
  RangeVector vector2;
  RangeOption1 option1{};
  RangeEntity entity1;
  RangeEntity entity2;
  RangeOption3 option3{};
};

struct RangeGeometriesOptions {
  RangeHead head;
  RangeOption1 option1{};
  // A pointer, unlike the embedded entity of `RangeGeometryOptions`, and null by default. What it
  // points to must stay alive while the options are in use.
  RangeEntity* entity1 = nullptr;
  RangeEntity* entity2 = nullptr;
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
  RangeEntity entity;
  RangeOption3 option3{};
};

struct RangeTopologiesToGeometriesOptions {
  RangeHead head;
  RangeOption1 option1{};
  // Points outside the struct, whereas `RangeTopologyToGeometryOptions` embeds its entity.
  // Converting between the two forms takes an address or a copy, not a plain assignment.
  RangeEntity* entity = nullptr;
  RangeOption3 option3{};
};

struct RangeGeometryLocalOptions {
  std::int32_t value = 0;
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
  // Null by default, unlike the embedded vector of `RangeGeometryToVectorOptions`.
  RangeVector* vector = nullptr;
  RangeOption3 option3{};
};

struct RangeTopologiesToVectorOptions {
  RangeHead head;
  RangeOption3 option3{};
  // `option2` follows `option3` here and in `RangeTopologyToVectorOptions`, so a brace list must
  // give them in that order.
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
};

struct PositionVectorsInFaceInput {
  std::int32_t count1 = 0;
  std::int32_t count2 = 0;
  // The second array stands before the first although their counts stand in numeric order. Both
  // are `const void*`, so a swap compiles; match each array to its count by number.
  const void* array2 = nullptr;
  const void* array1 = nullptr;
  Flag flag = 0;
  std::int32_t count3 = 0;
  const void* array3 = nullptr;
};

}  // namespace tarn
