#pragma once

#include "vxapi/basic_types.h"
#include "vxapi/export.h"

namespace vxapi {

/// Makes, reads, evaluates and changes points, curves, surfaces and transforms.
class VXAPI_EXPORT ApiGeometry {
 public:
  ApiGeometry();
  ApiGeometry(const ApiGeometry&);
  ApiGeometry& operator=(const ApiGeometry&);
  virtual ~ApiGeometry();
};

}  // namespace vxapi
