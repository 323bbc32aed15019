#pragma once

#include "vxapi/basic_types.h"
#include "vxapi/export.h"

namespace vxapi {

/// Partitions, their marks and their deltas.
class VXAPI_EXPORT ApiPartition {
 public:
  ApiPartition();
  ApiPartition(const ApiPartition&);
  ApiPartition& operator=(const ApiPartition&);
  virtual ~ApiPartition();
};

}  // namespace vxapi
