// Mappings of the component interface.
#pragma once

#include "convert/check_mappings.h"
#include "convert/entity_mappings.h"
#include "frame/mapping.h"
#include "tarn/component_types.h"

namespace vxapi {

VXAPI_PLAIN(InstanceData);
VXAPI_PLAIN(ModelGetAttributesOptions);
VXAPI_PLAIN(BodyGetChildrenOptions);
VXAPI_PLAIN(BodyRemoveFromParentsOptions);

VXAPI_RECORD(CompoundBodyOptions, Value(value), Value(option), Value(flag));
VXAPI_RECORD(AddBodyToCompoundOptions, Value(value), Value(option), Value(flag));
VXAPI_RECORD(CheckAssemblyOptions, Value(value1), Value(value2), Value(option1),
             PublicOnly(reserved), Value(option9), Value(assemblyOption));
VXAPI_RECORD(CheckAssemblyResult, Value(value), Value(count), Array(faults, count),
             SingleFromKernel);

}  // namespace vxapi
