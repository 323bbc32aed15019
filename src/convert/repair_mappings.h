// Shared mappings of repairs.
#pragma once

#include "frame/mapping.h"
#include "tarn/repair_types.h"

namespace vxapi {

// Maps the repair enumerations between the public API and the kernel, each with the same values on
// both sides.
VXAPI_ENUM(SewOption, Identity(0, 3));
VXAPI_ENUM(FaceRemovalOption, Identity(0, 4));
VXAPI_ENUM(DeleteFacesOption, Identity(0, 1));
VXAPI_ENUM(RedundancyOption1, Identity(0, 3));
VXAPI_ENUM(RedundancyOption2, Identity(0, 2));

}  // namespace vxapi
