// Entities of any class.
#pragma once

#include <cstdint>

#include "tarn/basic_types.h"
#include "vxapi/entity_types.h"

namespace tarn {

enum class EntityClass : std::int32_t {
  kBody = 24,
  kLump = 25,
  kShell = 26,
  kFace = 27,
  kLoop = 28,
  kCoedge = 29,
  kEdge = 30,
  kVertex = 31,
};

struct EntityClassList {
  std::int32_t count = 0;
  EntityClass* classes = nullptr;
};

enum class GroupOption : std::int32_t {};
enum class CompoundOption : std::int32_t {};

}  // namespace tarn
