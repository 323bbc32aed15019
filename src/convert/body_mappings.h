// Shared mappings of bodies and the relations within them.
#pragma once

#include "frame/mapping.h"
#include "tarn/body_types.h"

namespace vxapi {

VXAPI_ENUM(BodyType, Identity(0, 8), SingleFromKernel);
VXAPI_ENUM(TopologyRelationKind, Identity(0, 2));
VXAPI_ENUM(PositionClassification, Identity(0, 3), SingleFromKernel);
VXAPI_ENUM(SheetBodiesByFacesOption1, Pair(0, 1), Pair(1, 0));
VXAPI_ENUM(SheetBodiesByFacesOption2, Pair(0, 1), Pair(1, 0));

}  // namespace vxapi
