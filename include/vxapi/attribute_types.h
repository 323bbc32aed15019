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

}  // namespace vxapi
