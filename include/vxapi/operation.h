#pragma once

#include "vxapi/basic_types.h"
#include "vxapi/export.h"

namespace vxapi {

/// Modelling operations on bodies, faces and edges.
class VXAPI_EXPORT ApiOperation {
 public:
  ApiOperation();
  ApiOperation(const ApiOperation&);
  ApiOperation& operator=(const ApiOperation&);
  virtual ~ApiOperation();
};

}  // namespace vxapi
