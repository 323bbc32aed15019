// Partitions, their marks and their deltas.
#pragma once

#include <cstdint>

#include "vxapi/partition_types.h"

namespace tarn {

enum class PartitionType : std::int32_t {};
enum class GotoPartitionMarkOption : std::int32_t {};

}  // namespace tarn
