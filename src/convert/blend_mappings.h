// Shared mappings of blends.
#pragma once

#include "frame/mapping.h"
#include "tarn/blend_types.h"

namespace vxapi {

VXAPI_ENUM(BlendOption, Pair(1, 0), Pair(2, 2), Pair(3, 1));
VXAPI_ENUM(BlendChainOption, Identity(0, 2));

}  // namespace vxapi
