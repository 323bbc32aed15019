// Attribute definitions and attribute values.
#pragma once

#include <cstdint>

#include "tarn/basic_types.h"
#include "tarn/entity_types.h"
#include "vxapi/attribute_types.h"

namespace tarn {

// This and the next enumeration are one byte wide, so they hold numbers up to 255, and an array of
// them advances by one byte per element. An array of 32-bit numbers must be converted element by
// element.
enum class AttributeDefinitionKind : std::uint8_t {};
enum class AttributeFieldType : std::uint8_t {};
enum class AttributeDefinitionCallbackOption : std::int32_t {};
enum class AttributeNoRollValue : std::int32_t {};

using vxapi::AttributeCallbackFlags;
using vxapi::AttributeNoRollOptions;
using vxapi::AttributeRecord4;

struct AttributeDefinitionDescriptor {
  Word word = 0;
  AttributeDefinitionKind kind{};
  std::int32_t classCount = 0;
  EntityClass* classes = nullptr;
  std::int32_t fieldCount = 0;
  AttributeFieldType* fieldTypes = nullptr;
  // Has no count of its own, unlike `classes` with `classCount` and `fieldTypes` with
  // `fieldCount`.
  void** fieldPointers = nullptr;
};

struct AttributeValues {
  Word word1 = 0;
  Word word2 = 0;
  Word word3 = 0;
  void* array = nullptr;
  Word word4 = 0;
  Axis* axis = nullptr;
};
using AttributeValueRecord = AttributeValues;

// Has the same fields in the same order as `AttributeValues` but is a distinct type, so one cannot
// be assigned to the other without copying each field.
struct CallbackAttributeValues {
  Word word1 = 0;
  Word word2 = 0;
  Word word3 = 0;
  void* array = nullptr;
  Word word4 = 0;
  Axis* axis = nullptr;
};

struct AttributeDefinitionQuery {
  std::int32_t value = 0;
  Flag flag = 0;
};

struct AttributeDefinitionCallbackOptions {
  AttributeDefinitionCallbackOption option{};
};

struct ModelAttributeSelection {
  std::int32_t value = 0;
  EntityClass entityClass{};
};

struct AttributeRecord3 {
  std::int32_t value = 0;
};

}  // namespace tarn
