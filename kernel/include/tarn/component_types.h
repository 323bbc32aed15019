// Options and results of `ApiComponent`.
#pragma once

#include <cstdint>

#include "tarn/attribute_types.h"
#include "tarn/basic_types.h"
#include "tarn/check_types.h"
#include "tarn/entity_types.h"
#include "vxapi/component_types.h"

namespace tarn {

using vxapi::BodyGetChildrenOptions;
using vxapi::BodyRemoveFromParentsOptions;
using vxapi::InstanceData;
using vxapi::ModelGetAttributesOptions;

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
  CheckOption9 option9{};
  CheckAssemblyOption assemblyOption{};
};

struct CheckAssemblyResult {
  std::int32_t value = 1;
  std::int32_t count = 0;
  CheckFaultRecord* faults = nullptr;
};

}  // namespace tarn

class TarnApiModelGetAttrCallback {
 public:
  virtual ~TarnApiModelGetAttrCallback() = default;
  virtual tarn::Flag queryAttribute(const tarn::AttributeDefinitionDescriptor* definition,
                                    tarn::Word word, const tarn::CallbackAttributeValues* values,
                                    void* context) = 0;
};
