// Checks and the faults that they find.
#pragma once

#include <cstdint>

namespace vxapi {

/// The kind of a fault. Valid: 0-115.
enum class CheckFault : std::int32_t {};

}  // namespace vxapi
