// Mappings of the engine's records.
#pragma once

#include "frame/mapping.h"
#include "tarn/engine_types.h"

namespace vxapi {

VXAPI_RECORD(SessionIdList, Value(count), HandedOver(ids));

}  // namespace vxapi
