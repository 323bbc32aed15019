// Entities of any class.
#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"

namespace vxapi {

/// What an `EntityId` names. Valid: 0, 1, 7-13, 16-26, 28-35, 37-45, 47, 48, 50, 57.
enum class EntityClass : std::int32_t {
  kBody = 28,
  kLump = 29,
  kShell = 30,
  kFace = 31,
  kLoop = 32,
  kCoedge = 33,
  kEdge = 34,
  kVertex = 35,
};

struct EntityClassList {
  std::int32_t count = 0;
  EntityClass* classes = nullptr;  ///< `count` elements.
};

/// Valid: 0-2.
enum class GroupOption : std::int32_t {};

/// Valid: 0, 1.
enum class CompoundOption : std::int32_t {};

}  // namespace vxapi
