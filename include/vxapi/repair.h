#pragma once

#include "vxapi/basic_types.h"
#include "vxapi/export.h"

namespace vxapi {

/// Sews, knits, simplifies and repairs bodies.
class VXAPI_EXPORT ApiRepair {
 public:
  ApiRepair();
  ApiRepair(const ApiRepair&);
  ApiRepair& operator=(const ApiRepair&);
  virtual ~ApiRepair();
};

}  // namespace vxapi
