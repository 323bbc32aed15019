#pragma once

#include "vxapi/basic_types.h"
#include "vxapi/export.h"

namespace vxapi {

/// What applies to an entity of any class, and groups of entities.
class VXAPI_EXPORT ApiEntity {
 public:
  ApiEntity();
  ApiEntity(const ApiEntity&);
  ApiEntity& operator=(const ApiEntity&);
  virtual ~ApiEntity();
};

}  // namespace vxapi
