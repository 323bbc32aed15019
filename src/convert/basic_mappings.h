// Mappings of the types that every interface uses.
#pragma once

#include "frame/mapping.h"
#include "tarn/basic_types.h"

namespace vxapi {

VXAPI_PLAIN(Vector);
VXAPI_PLAIN(Axis);
VXAPI_PLAIN(Basis);
VXAPI_PLAIN(Interval);
VXAPI_PLAIN(ParameterPair);
VXAPI_PLAIN(ParameterBox);

}  // namespace vxapi
