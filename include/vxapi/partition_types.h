// Partitions, their marks and their deltas.
#pragma once

#include <cstdint>

namespace vxapi {

/// Valid: 0, 1.
enum class PartitionType : std::int32_t {};

/// Valid: 0, 1.
enum class GotoPartitionMarkOption : std::int32_t {};

}  // namespace vxapi
