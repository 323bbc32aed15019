// Boxes around geometry and topology.
#pragma once

#include "vxapi/basic_types.h"

namespace vxapi {

/// A box along the coordinate axes.
struct Box {
  double bounds[6] = {};
};

/// One axis of a `NonAlignedBox`.
struct AxisVector {
  double x = 1;
  double y = 0;
  double z = 0;
};

/// A box around a curve or a surface, along axes of its own.
struct NonAlignedBox {
  Vector origin;
  AxisVector axes[3] = {};
  double extents[3] = {};
};

/// A box around topology, in a frame of its own.
struct TopologyNonAlignedBox {
  Basis frame;
  double bounds[6] = {};
};

}  // namespace vxapi
