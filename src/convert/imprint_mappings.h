// Shared mappings of imprints.
#pragma once

#include "convert/basic_mappings.h"
#include "frame/mapping.h"
#include "tarn/imprint_types.h"

namespace vxapi {

// Maps imprint options and items between the public API and the kernel, keeping enumeration values
// unchanged.
VXAPI_ENUM(ImprintOption1, Identity(0, 2));
VXAPI_ENUM(ImprintOption2, Identity(0, 3));
VXAPI_ENUM(ImprintOption3, Identity(0, 1));
VXAPI_ENUM(ImprintOption4, Identity(0, 2));
VXAPI_ENUM(ImprintOption5, Identity(0, 3));
VXAPI_ENUM(ImprintOption6, Identity(0, 1));
VXAPI_ENUM(ImprintItemEnum, Identity(0, 3));
VXAPI_ENUM(IsoclineOption1, Identity(0, 1));
VXAPI_ENUM(IsoclineOption2, Identity(0, 1));

VXAPI_RECORD(ImprintItem, Value(value), Value(pair), Value(kind), Value(word));
// `itemCount` gives the length of `items`, and each element converts through the `ImprintItem`
// record above, so the two fields must agree.
VXAPI_RECORD(ImprintOptions, Value(value), Value(option), Value(flag), Value(word),
             Value(itemCount), Array(items, itemCount), SingleToKernel);

}  // namespace vxapi
