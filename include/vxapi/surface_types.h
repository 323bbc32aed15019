// Surfaces.
#pragma once

#include "vxapi/basic_types.h"

namespace vxapi {

struct PlaneData {
  Basis basis;
};

struct CylindricalSurfaceData {
  Basis basis;
  double radius = 0;
};
using CylinderData = CylindricalSurfaceData;

struct ConicalSurfaceData {
  Basis basis;
  double radius = 0;
  double semiAngle = 0;
};
using ConeData = ConicalSurfaceData;

struct SphericalSurfaceData {
  Basis basis;
  double radius = 0;
};
using SphereData = SphericalSurfaceData;

struct ToroidalSurfaceData {
  Basis basis;
  double majorRadius = 0;
  double minorRadius = 0;
};
using TorusData = ToroidalSurfaceData;

/// A surface at a distance from another.
struct OffsetSurfaceData {
  EntityId surface = 0;
  double distance = 0;
};

/// A curve spun about the axis through `location`.
struct SpinSurfaceData {
  EntityId profile = 0;
  Vector location{0, 0, 0};
  Vector direction{1, 0, 0};
};

/// A curve drawn out along a direction.
struct ExtrudeSurfaceData {
  EntityId profile = 0;
  Vector direction{1, 0, 0};
};

}  // namespace vxapi
