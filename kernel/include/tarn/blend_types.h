// Blends.
#pragma once

#include <cstdint>

#include "vxapi/blend_types.h"

namespace tarn {

enum class BlendOption : std::int32_t {};
enum class BlendChainOption : std::int32_t {};

}  // namespace tarn
