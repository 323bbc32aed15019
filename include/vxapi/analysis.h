#pragma once

#include "vxapi/basic_types.h"
#include "vxapi/export.h"

namespace vxapi {

/// Checks and measures bodies and geometry.
class VXAPI_EXPORT ApiAnalysis {
 public:
  ApiAnalysis();
  ApiAnalysis(const ApiAnalysis&);
  ApiAnalysis& operator=(const ApiAnalysis&);
  virtual ~ApiAnalysis();
};

}  // namespace vxapi
