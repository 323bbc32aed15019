#pragma once

#include "vxapi/basic_types.h"
#include "vxapi/export.h"

namespace vxapi {

/// Assemblies, instances and models.
class VXAPI_EXPORT ApiComponent {
 public:
  ApiComponent();
  ApiComponent(const ApiComponent&);
  ApiComponent& operator=(const ApiComponent&);
  virtual ~ApiComponent();
};

}  // namespace vxapi
