// Mappings of the persistent interface.
#pragma once

#include "callbacks/attribute_adapters.h"
#include "convert/persistence_mappings.h"
#include "frame/mapping.h"
#include "tarn/persistence_types.h"

namespace vxapi {

VXAPI_ENUM(LoadPartitionOption2, Identity(0, 2));
VXAPI_ENUM(SaveOption3, Identity(0, 1));

VXAPI_PLAIN(LoadVersionResult);

VXAPI_RECORD(LoadPartitionOptions, Value(value), Value(fileKind), Value(flag), Value(option2),
             PublicOnly(reserved1), Callback(nameCallback), Value(word), Value(option),
             PublicOnly(reserved2), Value(flag2), Value(flag3));
VXAPI_RECORD(SavePartitionOptions, Value(value), Value(fileKind), Value(flag), Value(option),
             Value(value2), Value(flag2), Value(value3), Value(word), PublicOnly(reserved));
VXAPI_RECORD(LoadOptions, Value(value), Value(fileKind), Value(flag));
VXAPI_RECORD(SaveOptions, Value(value), Value(fileKind), Value(flag), Value(option1),
             Value(option3), Value(option2), KernelOnly(value2), KernelOnly(flag2));

}  // namespace vxapi
