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

/// Valid: 0-2.
enum class GroupOption : std::int32_t {};

/// Valid: 0, 1.
enum class CompoundOption : std::int32_t {};

/// Valid: 0, 1.
enum class CreateGroupOption1 : std::int32_t {};

/// Valid: 0, 1.
enum class CreateGroupOption2 : std::int32_t {};

/// Valid: 0, 1.
enum class CreateGroupOption3 : std::int32_t {};

/// Valid: 0, 1.
enum class CreateGroupOption4 : std::int32_t {};

struct EntityClassList {
  std::int32_t count = 0;
  EntityClass* classes = nullptr;  ///< `count` elements.
};

struct CopyEntityOptions {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  Flag flag1 = 0;
  Flag flag2 = 0;
  Flag flag3 = 0;
  Flag flag4 = 0;
  std::int32_t classCount = 0;
  const EntityClass* classes = nullptr;  ///< `classCount` elements.
};

struct DescriptionOptions {
  std::int32_t value = 0;
};

struct CheckAttributesOptions {
  std::int32_t value = 0;
  Flag flag1 = 0;
  Flag flag2 = 0;
};

struct CreateGroupOptions {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  Word word1 = 0;
  Word word2 = 0;
  CreateGroupOption1 option1{};
  CreateGroupOption2 option2{};
  CreateGroupOption3 option3{};
  CreateGroupOption3 option4{};
  CreateGroupOption4 option5{};
  std::int32_t value3 = 0;
  Word word3 = 0;
  Word word4 = 0;
};

struct GroupFindEntitiesOptions {
  std::int32_t value1 = 0;
  Flag flag1 = 0;
  Flag flag2 = 0;
  std::int32_t value2 = 0;
};

struct GroupQueryOptions {
  std::int32_t value1 = 0;
  Flag flag1 = 0;
  GroupOption option{};
  std::int32_t value2 = 0;
  Word word = 0;
  Flag flag2 = 0;
};

}  // namespace vxapi
