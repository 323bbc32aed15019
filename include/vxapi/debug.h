#pragma once

#include "vxapi/basic_types.h"
#include "vxapi/export.h"

namespace vxapi {

/// Errors, reports, watches and checks of a session.
class VXAPI_EXPORT ApiDebug {
 public:
  ApiDebug();
  ApiDebug(const ApiDebug&);
  ApiDebug& operator=(const ApiDebug&);
  virtual ~ApiDebug();
};

}  // namespace vxapi
