// The adapters of the handler and the name callback of attribute definitions.
#pragma once

#include <cstdint>

#include "callbacks/adapter.h"
#include "convert/attribute_mappings.h"
#include "tarn/callback_types.h"
#include "vxapi/callback_types.h"

namespace vxapi {

class InnerTarnIApiAttrDefHandlerCallback final
    : public Adapter<TarnIApiAttrDefHandlerCallback, IAttributeDefinitionHandlerCallback> {
 public:
  std::int32_t onSplit(tarn::EntityId entity, std::int32_t count, const tarn::EntityId* attributes,
                       tarn::EntityId newEntity) override {
    return Forward(&Wrapped::OnSplit, entity, count, attributes, newEntity);
  }

  std::int32_t onMerge(tarn::EntityId entity, std::int32_t count, const tarn::EntityId* attributes,
                       tarn::EntityId mergedEntity) override {
    return Forward(&Wrapped::OnMerge, entity, count, attributes, mergedEntity);
  }

  std::int32_t onDelete(tarn::EntityId entity, std::int32_t count,
                        const tarn::EntityId* attributes) override {
    return Forward(&Wrapped::OnDelete, entity, count, attributes);
  }

  std::int32_t onCopy(tarn::EntityId entity, std::int32_t count, const tarn::EntityId* attributes,
                      tarn::EntityId copy) override {
    return Forward(&Wrapped::OnCopy, entity, count, attributes, copy);
  }

  std::int32_t onSave(tarn::EntityId entity, std::int32_t count,
                      const tarn::EntityId* attributes) override {
    return Forward(&Wrapped::OnSave, entity, count, attributes);
  }

  std::int32_t onLoad(tarn::EntityId entity, std::int32_t count,
                      const tarn::EntityId* attributes) override {
    return Forward(&Wrapped::OnLoad, entity, count, attributes);
  }
};

/// No operation binds this one: a handler of the kernel's own is reported as null.
class InnerIAttributeDefinitionHandlerCallback final
    : public Adapter<IAttributeDefinitionHandlerCallback, TarnIApiAttrDefHandlerCallback> {
 public:
  std::int32_t OnSplit(EntityId entity, std::int32_t count, const EntityId* attributes,
                       EntityId newEntity) override {
    return Forward(&Wrapped::onSplit, entity, count, attributes, newEntity);
  }

  std::int32_t OnMerge(EntityId entity, std::int32_t count, const EntityId* attributes,
                       EntityId mergedEntity) override {
    return Forward(&Wrapped::onMerge, entity, count, attributes, mergedEntity);
  }

  std::int32_t OnDelete(EntityId entity, std::int32_t count, const EntityId* attributes) override {
    return Forward(&Wrapped::onDelete, entity, count, attributes);
  }

  std::int32_t OnCopy(EntityId entity, std::int32_t count, const EntityId* attributes,
                      EntityId copy) override {
    return Forward(&Wrapped::onCopy, entity, count, attributes, copy);
  }

  std::int32_t OnSave(EntityId entity, std::int32_t count, const EntityId* attributes) override {
    return Forward(&Wrapped::onSave, entity, count, attributes);
  }

  std::int32_t OnLoad(EntityId entity, std::int32_t count, const EntityId* attributes) override {
    return Forward(&Wrapped::onLoad, entity, count, attributes);
  }
};

class InnerTarnIApiAttrDefNameCallback final
    : public Adapter<TarnIApiAttrDefNameCallback, IAttributeDefinitionNameCallback> {
 public:
  tarn::Word onDefinition(const tarn::AttributeDefinitionDescriptor* definition,
                          tarn::Word word) override {
    return Forward(&Wrapped::OnDefinition, InAllocated(definition), word);
  }
};

VXAPI_CALLBACK(InnerTarnIApiAttrDefHandlerCallback);
VXAPI_CALLBACK(InnerTarnIApiAttrDefNameCallback);

VXAPI_RECORD(AttributeDefinitionHandler, Value(callback), SingleToKernel, SingleFromKernel);
VXAPI_NAMES(AttributeDefinitionHandlerCallbacks);

inline constexpr adapters::Converter<IAttributeDefinitionHandlerCallback,
                                     TarnIApiAttrDefHandlerCallback>
    ConvertAttributeDefinitionHandlerCallbackToKernel;
inline constexpr adapters::Converter<TarnIApiAttrDefHandlerCallback,
                                     IAttributeDefinitionHandlerCallback>
    ConvertAttributeDefinitionHandlerCallbackFromKernel;
inline constexpr adapters::Converter<IAttributeDefinitionNameCallback, TarnIApiAttrDefNameCallback>
    ConvertAttributeDefinitionNameCallbackToKernel;

}  // namespace vxapi
