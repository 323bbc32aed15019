#pragma once

#include "vxapi/basic_types.h"
#include "vxapi/export.h"

namespace vxapi {

/// Turns topology into facets.
class VXAPI_EXPORT ApiFacet {
 public:
  ApiFacet();
  ApiFacet(const ApiFacet&);
  ApiFacet& operator=(const ApiFacet&);
  virtual ~ApiFacet();
};

}  // namespace vxapi
