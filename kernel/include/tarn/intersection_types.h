// Intersections of curves, surfaces and faces.
#pragma once

#include <cstdint>

#include "vxapi/intersection_types.h"

namespace tarn {

enum class IntersectionPointKind : std::int32_t {};
enum class IntersectionResultKind : std::int32_t {};

}  // namespace tarn
