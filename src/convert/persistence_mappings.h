// Shared mappings of loading and saving.
#pragma once

#include "frame/mapping.h"
#include "tarn/persistence_types.h"

namespace vxapi {

// Maps load and save options between the two sides, whose file kinds are numbered differently: 0
// and 1 pair with 1 and 2, and 2 to 7 with 5 to 10.
VXAPI_ENUM(FileKind, Run(0, 1, 1), Run(2, 7, 5));
VXAPI_ENUM(LoadModelOption, Identity(0, 1));
VXAPI_ENUM(SaveModelOption, Identity(0, 1));
VXAPI_ENUM(LoadPartitionOption, Identity(0, 1));
VXAPI_ENUM(SaveOption1, Identity(0, 3));
VXAPI_ENUM(SaveOption2, Identity(0, 8));

VXAPI_RECORD(LoadModelOptions, Value(value), Value(fileKind), Value(flag), Value(option),
             PublicOnly(reserved));
// `value3` and `flag3` have no public source, and `reserved` has no kernel counterpart.
VXAPI_RECORD(SaveModelOptions, Value(value), Value(fileKind), Value(flag), Value(value2),
             Value(flag2), PublicOnly(reserved), Value(option), Value(option2), KernelOnly(value3),
             KernelOnly(flag3));

}  // namespace vxapi
