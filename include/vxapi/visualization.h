#pragma once

#include "vxapi/basic_types.h"
#include "vxapi/export.h"

namespace vxapi {

/// Renders geometry and topology, and picks from bodies.
class VXAPI_EXPORT ApiVisualization {
 public:
  ApiVisualization();
  ApiVisualization(const ApiVisualization&);
  ApiVisualization& operator=(const ApiVisualization&);
  virtual ~ApiVisualization();
};

}  // namespace vxapi
