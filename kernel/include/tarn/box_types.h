// Boxes around geometry and topology.
#pragma once

#include "tarn/basic_types.h"
#include "vxapi/box_types.h"

namespace tarn {

using vxapi::AxisVector;
using vxapi::Box;
using vxapi::NonAlignedBox;
using vxapi::TopologyNonAlignedBox;

}  // namespace tarn
