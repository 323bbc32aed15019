// Shared mappings of surfaces.
#pragma once

#include "convert/basic_mappings.h"
#include "frame/mapping.h"
#include "tarn/surface_types.h"

namespace vxapi {

// Maps surface records between the public API and the kernel, as plain records except for the
// conical surface.
VXAPI_PLAIN(PlaneData, SingleFromKernel);
VXAPI_PLAIN(CylindricalSurfaceData, SingleFromKernel);
VXAPI_NAMES(CylinderData);
VXAPI_PLAIN(SphericalSurfaceData, SingleFromKernel);
VXAPI_NAMES(SphereData);
VXAPI_PLAIN(ToroidalSurfaceData, SingleFromKernel);
VXAPI_NAMES(TorusData);
VXAPI_PLAIN(OffsetSurfaceData, SingleFromKernel);
VXAPI_PLAIN(SpinSurfaceData, SingleFromKernel);
VXAPI_PLAIN(ExtrudeSurfaceData, SingleFromKernel);

// Listed field by field, so `basis`, `radius` and `semiAngle` are matched by name rather than by
// position.
VXAPI_RECORD(ConicalSurfaceData, Value(basis), Value(radius), Value(semiAngle), SingleFromKernel);
VXAPI_NAMES(ConeData);

}  // namespace vxapi
