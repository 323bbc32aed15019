// Bodies and the relations within them.
#pragma once

#include <cstdint>

#include "vxapi/body_types.h"

namespace tarn {

enum class BodyType : std::int32_t { kSolid = 1 };
enum class TopologyRelationKind : std::int32_t { kOwns = 0 };
enum class PositionClassification : std::int32_t {};
enum class SheetBodiesByFacesOption1 : std::int32_t {};
enum class SheetBodiesByFacesOption2 : std::int32_t {};

}  // namespace tarn
