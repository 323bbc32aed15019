// Ranges: the distances between entities and positions.
#pragma once

#include <cstdint>

#include "tarn/basic_types.h"
#include "tarn/body_types.h"
#include "tarn/entity_types.h"
#include "vxapi/range_types.h"

namespace tarn {

enum class RangeOption1 : std::int32_t {};
enum class RangeOption2 : std::int32_t {};
enum class RangeOption3 : std::int32_t {};
enum class RangeVectorKind : std::int32_t {};
enum class RangeResultKind : std::int32_t {};

using vxapi::RangeEnd;
using vxapi::RangeResult;
using vxapi::RangeToVectorResult;
using vxapi::RangeVectorResult;

struct RangeVector {
  RangeVectorKind kind{};
  Word pair[2] = {};
  Vector vector;
};

struct RangeEntity {
  Flag flag = 0;
  EntityClass entityClass{};
  Word values[6] = {};
};

struct RangeEntityEnd {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  std::int32_t value3 = 0;
  Vector point;
  Word pair[2] = {};
  PositionClassification classification{};
};

}  // namespace tarn
