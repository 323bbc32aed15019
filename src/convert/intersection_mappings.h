// Shared mappings of intersections.
#pragma once

#include "frame/mapping.h"
#include "tarn/intersection_types.h"

namespace vxapi {

VXAPI_ENUM(IntersectionPointKind, Identity(0, 3));
VXAPI_ENUM(IntersectionResultKind, Identity(0, 1));

}  // namespace vxapi
