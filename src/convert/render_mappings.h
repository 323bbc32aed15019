// Shared mappings of rendering and faceting.
#pragma once

#include "frame/mapping.h"
#include "tarn/render_types.h"

namespace vxapi {

VXAPI_ENUM(RenderGeometryOption1, Identity(0, 2), Pair(4, 3), Pair(6, 4));
VXAPI_ENUM(RenderGeometryOption2, Identity(0, 2));
VXAPI_ENUM(FacetOption, Pair(0, 0), Run(2, 3, 1));
VXAPI_ENUM(RenderFacetOption1, Identity(0, 1));
VXAPI_ENUM(RenderFacetOption2, Pair(0, 0), Pair(1, 2), Pair(3, 1));

}  // namespace vxapi
