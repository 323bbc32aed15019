// Shared mappings of boxes around geometry and topology.
#pragma once

#include "convert/basic_mappings.h"
#include "frame/mapping.h"
#include "tarn/box_types.h"

namespace vxapi {

VXAPI_PLAIN(Box);
VXAPI_PLAIN(AxisVector, FixedCount(3));
VXAPI_PLAIN(NonAlignedBox, SingleFromKernel);
VXAPI_PLAIN(TopologyNonAlignedBox, SingleFromKernel);

}  // namespace vxapi
