// Rendering and faceting.
#pragma once

#include <cstdint>

namespace vxapi {

/// Valid: 0-2, 4, 6.
enum class RenderGeometryOption1 : std::int32_t {};

/// Valid: 0-2.
enum class RenderGeometryOption2 : std::int32_t {};

/// Valid: 0, 2, 3.
enum class FacetOption : std::int32_t {};

/// Valid: 0, 1.
enum class RenderFacetOption1 : std::int32_t {};

/// Valid: 0, 1, 3.
enum class RenderFacetOption2 : std::int32_t {};

}  // namespace vxapi
