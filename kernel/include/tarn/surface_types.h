// Surfaces.
#pragma once

#include "tarn/basic_types.h"
#include "vxapi/surface_types.h"

namespace tarn {

using vxapi::CylinderData;
using vxapi::CylindricalSurfaceData;
using vxapi::ExtrudeSurfaceData;
using vxapi::OffsetSurfaceData;
using vxapi::PlaneData;
using vxapi::SphereData;
using vxapi::SphericalSurfaceData;
using vxapi::SpinSurfaceData;
using vxapi::ToroidalSurfaceData;
using vxapi::TorusData;

/// The two numbers lie the other way round in the public form.
struct ConicalSurfaceData {
  Basis basis;
  double semiAngle = 0;
  double radius = 0;
};
using ConeData = ConicalSurfaceData;

}  // namespace tarn
