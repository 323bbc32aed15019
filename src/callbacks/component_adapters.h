// The adapter of the callback that is asked about a model's attributes.
#pragma once

#include <cstdint>

#include "callbacks/adapter.h"
#include "convert/attribute_mappings.h"
#include "tarn/component_types.h"
#include "vxapi/component_types.h"

namespace vxapi {

class InnerTarnApiModelGetAttrCallback final
    : public Adapter<TarnApiModelGetAttrCallback, IModelGetAttributesCallback> {
 public:
  tarn::Flag queryAttribute(const tarn::AttributeDefinitionDescriptor* definition, tarn::Word word,
                            const tarn::CallbackAttributeValues* values, void* context) override {
    const std::int32_t fieldCount = definition ? definition->fieldCount : 0;
    return Forward(&Wrapped::QueryAttribute, InAllocated(definition), word,
                   InArray(values, fieldCount), context);
  }

  const KernelServices* Session() const { return &binding.session; }
};

VXAPI_CALLBACK(InnerTarnApiModelGetAttrCallback);

inline constexpr adapters::Converter<const ModelGetAttributesCallbacks, TarnApiModelGetAttrCallback>
    ConvertModelGetAttributesCallbackToKernel;

/// Unbinds the adapter. The kernel must not call it again before the next binding.
inline InnerTarnApiModelGetAttrCallback* ResetModelGetAttributesAdapter() {
  auto& adapter = adapters::Instance<InnerTarnApiModelGetAttrCallback>();
  adapter.binding = {};
  return &adapter;
}

inline void BindModelGetAttributesAdapter(InnerTarnApiModelGetAttrCallback* adapter,
                                          const KernelServices* session,
                                          IModelGetAttributesCallback* callback) {
  adapter->Bind(session, callback);
}

}  // namespace vxapi
