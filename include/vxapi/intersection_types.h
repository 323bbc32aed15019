// Intersections of curves, surfaces and faces.
#pragma once

#include <cstdint>

namespace vxapi {

/// The kind of a point where a curve meets a curve or a surface. Valid: 0-3.
enum class IntersectionPointKind : std::int32_t {};

/// The kind of an intersection of two faces or surfaces. Valid: 0, 1.
enum class IntersectionResultKind : std::int32_t {};

}  // namespace vxapi
