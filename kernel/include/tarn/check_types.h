// Checks and the faults that they find.
#pragma once

#include <cstdint>

#include "vxapi/check_types.h"

namespace tarn {

enum class CheckFault : std::int32_t {};

}  // namespace tarn
