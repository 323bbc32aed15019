#pragma once

#include "vxapi/basic_types.h"
#include "vxapi/export.h"

namespace vxapi {

/// Saves and loads models, partitions and sessions.
class VXAPI_EXPORT ApiPersistent {
 public:
  ApiPersistent();
  ApiPersistent(const ApiPersistent&);
  ApiPersistent& operator=(const ApiPersistent&);
  virtual ~ApiPersistent();
};

}  // namespace vxapi
