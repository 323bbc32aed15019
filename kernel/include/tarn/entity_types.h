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

enum class GroupOption : std::int32_t {};
enum class CompoundOption : std::int32_t {};
enum class CreateGroupOption1 : std::int32_t {};
enum class CreateGroupOption2 : std::int32_t {};
enum class CreateGroupOption3 : std::int32_t {};
enum class CreateGroupOption4 : std::int32_t {};

using vxapi::CheckAttributesOptions;
using vxapi::DescriptionOptions;
using vxapi::GroupFindEntitiesOptions;

struct EntityClassList {
  std::int32_t count = 0;
  EntityClass* classes = nullptr;
};

struct CopyEntityOptions {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  Flag flag1 = 0;
  Flag flag2 = 0;
  Flag flag4 = 0;  // Before `flag3`, unlike the public form.
  Flag flag3 = 0;
  std::int32_t classCount = 0;
  EntityClass* classes = nullptr;
};

struct CreateGroupOptions {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  Word word2 = 0;  // Before `word1`, unlike the public form.
  Word word1 = 0;
  CreateGroupOption1 option1{};
  CreateGroupOption2 option2{};
  CreateGroupOption3 option3{};
  CreateGroupOption3 option4{};
  CreateGroupOption4 option5{};
  std::int32_t value3 = 0;
  Word word3 = 0;
  Word word4 = 0;
};

struct GroupQueryOptions {
  std::int32_t value1 = 0;
  Flag flag1 = 0;
  GroupOption option{2};
  std::int32_t value2 = 0;
  Word word = 0;
  Flag flag2 = 1;
};

}  // namespace tarn
