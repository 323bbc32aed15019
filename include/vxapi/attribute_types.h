// Attribute definitions and attribute values.
#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"
#include "vxapi/entity_types.h"

namespace vxapi {

/// Valid: 0-8.
enum class AttributeDefinitionKind : std::int32_t {};

/// The type of one field of an attribute. Valid: 0-4, 7, 9.
enum class AttributeFieldType : std::int32_t {};

/// Valid: 0, 1.
enum class AttributeDefinitionCallbackOption : std::int32_t {};

/// The no-roll state of a definition. Valid: 0, 1.
enum class AttributeNoRollValue : std::int32_t {};

/// An attribute definition: the classes of entities that may own such attributes, and their fields.
/// Release one that an operation filled with `ApiSystem::FreeAttributeDefinitionDescriptor`.
struct AttributeDefinitionDescriptor {
  Word word = 0;
  AttributeDefinitionKind kind{};
  std::int32_t classCount = 0;
  EntityClass* classes = nullptr;  ///< `classCount` elements.
  std::int32_t fieldCount = 0;
  AttributeFieldType* fieldTypes = nullptr;  ///< `fieldCount` elements.
  void** fieldPointers = nullptr;            ///< `fieldCount` pointers, each to a block of its own.
  Word reserved = 0;
};

/// The values of one field, as the callback of `ApiPartition::PartitionResetAttribute` has them.
struct AttributeValues {
  Word word1 = 0;
  Word word2 = 0;
  Word word3 = 0;
  void* array = nullptr;
  Word word4 = 0;
  Axis* axis = nullptr;  ///< One element, or null.
};
using AttributeValueRecord = AttributeValues;

/// The values of one field, as the callback that is asked about a model's attributes has them.
struct CallbackAttributeValues {
  Word word1 = 0;
  Word word2 = 0;
  Word word3 = 0;
  void* array = nullptr;
  Word word4 = 0;
  Axis* axis = nullptr;  ///< One element, or null.
};

struct AttributeDefinitionQuery {
  std::int32_t value = 0;
  Flag flag = 0;
  std::int32_t reserved = 0;
};

struct AttributeDefinitionCallbackOptions {
  std::int32_t reserved = 0;
  AttributeDefinitionCallbackOption option{};
};

struct AttributeCallbackFlags {
  Flag flag1 = 0;
  Flag flag2 = 0;
  Flag flag3 = 0;
  Flag flag4 = 0;
  Flag flag5 = 0;
  Flag flag6 = 0;
};

struct ModelAttributeSelection {
  std::int32_t value = 0;
  EntityClass entityClass{};
};

struct AttributeNoRollOptions {
  std::int32_t value = 0;
};

/// No operation takes this record.
struct AttributeRecord3 {
  std::int32_t value = 0;
  std::int32_t reserved = 0;
};

/// No operation takes this record.
struct AttributeRecord4 {
  std::int32_t value = 0;
};

}  // namespace vxapi
