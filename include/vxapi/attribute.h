#pragma once

#include "vxapi/basic_types.h"
#include "vxapi/export.h"

namespace vxapi {

/// Attribute definitions, attributes and their values.
class VXAPI_EXPORT ApiAttribute {
 public:
  ApiAttribute();
  ApiAttribute(const ApiAttribute&);
  ApiAttribute& operator=(const ApiAttribute&);
  virtual ~ApiAttribute();
};

}  // namespace vxapi
