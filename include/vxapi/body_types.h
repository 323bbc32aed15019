// Bodies and the relations within them.
#pragma once

#include <cstdint>

namespace vxapi {

/// Valid: 0-8.
enum class BodyType : std::int32_t { kSolid = 1 };

/// How a parent in a body's topology holds its child. Valid: 0-2.
enum class TopologyRelationKind : std::int32_t { kOwns = 0 };

/// Where a position lies relative to a body. Valid: 0-3.
enum class PositionClassification : std::int32_t {};

/// Valid: 0, 1.
enum class SheetBodiesByFacesOption1 : std::int32_t {};

/// Valid: 0, 1.
enum class SheetBodiesByFacesOption2 : std::int32_t {};

}  // namespace vxapi
