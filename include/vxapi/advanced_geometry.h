#pragma once

#include "vxapi/basic_types.h"
#include "vxapi/export.h"

namespace vxapi {

/// Intersects, extends, joins, fairs and fixes curves and surfaces.
class VXAPI_EXPORT ApiAdvancedGeometry {
 public:
  ApiAdvancedGeometry();
  ApiAdvancedGeometry(const ApiAdvancedGeometry&);
  ApiAdvancedGeometry& operator=(const ApiAdvancedGeometry&);
  virtual ~ApiAdvancedGeometry();
};

}  // namespace vxapi
