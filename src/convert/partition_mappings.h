// Shared mappings of partitions.
#pragma once

#include "frame/mapping.h"
#include "tarn/partition_types.h"

namespace vxapi {

VXAPI_ENUM(PartitionType, Identity(0, 1), SingleFromKernel);
VXAPI_ENUM(GotoPartitionMarkOption, Identity(0, 1));

}  // namespace vxapi
