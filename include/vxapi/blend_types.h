// Blends.
#pragma once

#include <cstdint>

namespace vxapi {

/// Valid: 1-3.
enum class BlendOption : std::int32_t {};

/// Valid: 0-2.
enum class BlendChainOption : std::int32_t {};

}  // namespace vxapi
