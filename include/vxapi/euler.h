#pragma once

#include "vxapi/basic_types.h"
#include "vxapi/export.h"

namespace vxapi {

/// Euler operations: the smallest edits that keep a topology consistent.
class VXAPI_EXPORT ApiEuler {
 public:
  ApiEuler();
  ApiEuler(const ApiEuler&);
  ApiEuler& operator=(const ApiEuler&);
  virtual ~ApiEuler();
};

}  // namespace vxapi
