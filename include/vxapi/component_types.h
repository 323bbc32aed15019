// Options and results of `ApiComponent`.
#pragma once

#include <cstdint>

#include "vxapi/attribute_types.h"
#include "vxapi/basic_types.h"
#include "vxapi/check_types.h"
#include "vxapi/entity_types.h"

namespace vxapi {

/// What defines an instance.
struct InstanceData {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  std::int32_t value3 = 0;
};

struct CompoundBodyOptions {
  std::int32_t value = 0;
  CompoundOption option{};
  Flag flag = 0;
};

struct AddBodyToCompoundOptions {
  std::int32_t value = 0;
  CompoundOption option{};
  Flag flag = 0;
};

struct CheckAssemblyOptions {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  CheckOption1 option1{};
  std::int32_t reserved = 0;
  CheckOption9 option9{};
  CheckAssemblyOption assemblyOption{};
};

/// Release with `ApiSystem::FreeCheckAssemblyResult`.
struct CheckAssemblyResult {
  std::int32_t value = 0;
  std::int32_t count = 0;
  CheckFaultRecord* faults = nullptr;  ///< `count` elements.
};

struct ModelGetAttributesOptions {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  Flag flag1 = 0;
  Flag flag2 = 0;
};

/// Is asked about each attribute by `ApiComponent::ModelGetAttributesByCallback`. The rules at the
/// head of callback_types.h hold.
class IModelGetAttributesCallback {
 public:
  virtual ~IModelGetAttributesCallback() = default;

  /// Whether the attribute is wanted. `values` has one element for each field of `definition`.
  /// Either may be null. If there is no memory for them, the kernel gets 0 and this is not called.
  virtual Flag QueryAttribute(const AttributeDefinitionDescriptor* definition, Word word,
                              const CallbackAttributeValues* values, void* context) = 0;
};

struct ModelGetAttributesCallbacks {
  IModelGetAttributesCallback* callback = nullptr;
};

struct BodyGetChildrenOptions {
  std::int32_t value = 0;
};

struct BodyRemoveFromParentsOptions {
  std::int32_t value = 0;
};

}  // namespace vxapi
