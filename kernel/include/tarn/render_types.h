// Rendering and faceting.
#pragma once

#include <cstdint>

#include "vxapi/render_types.h"

namespace tarn {

enum class RenderGeometryOption1 : std::int32_t {};
enum class RenderGeometryOption2 : std::int32_t {};
enum class FacetOption : std::int32_t {};
enum class RenderFacetOption1 : std::int32_t {};
enum class RenderFacetOption2 : std::int32_t {};

}  // namespace tarn
