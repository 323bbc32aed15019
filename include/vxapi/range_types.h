// Ranges: the distances between entities and positions.
#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"
#include "vxapi/body_types.h"
#include "vxapi/entity_types.h"

namespace vxapi {

/// Valid: 0, 1.
enum class RangeOption1 : std::int32_t {};

/// Valid: 0, 1.
enum class RangeOption2 : std::int32_t {};

/// Valid: 0, 1.
enum class RangeOption3 : std::int32_t {};

/// Valid: 0-2.
enum class RangeVectorKind : std::int32_t {};

/// What came of a search for a range. Valid: 0-3.
enum class RangeResultKind : std::int32_t {};

/// A vector given to a range operation.
struct RangeVector {
  RangeVectorKind kind{};
  Word pair[2] = {};
  Vector vector;
};

/// The description of an entity given to a range operation.
struct RangeEntity {
  Flag flag = 0;
  EntityClass entityClass{};
  Word values[6] = {};
};

/// One end of a range that `RangeEntities` or `RangeEntitiesToVectors` found.
struct RangeEntityEnd {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  std::int32_t value3 = 0;
  Vector point;
  Word pair[2] = {};
  PositionClassification classification{};
};

/// One end of a range to geometry or topology.
struct RangeEnd {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  Vector point;
  Word pair[2] = {};
  Flag flag1 = 0;
  Flag flag2 = 0;
};

/// A range between two sides.
struct RangeResult {
  double distance = 0;
  RangeEnd ends[2] = {};
};

/// A range from one side to a position.
struct RangeVectorResult {
  double distance = 0;
  RangeEnd end;
};
using RangeToVectorResult = RangeVectorResult;

}  // namespace vxapi
