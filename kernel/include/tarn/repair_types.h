// Repairs: sewing, and removing faces and redundant entities.
#pragma once

#include <cstdint>

#include "vxapi/repair_types.h"

namespace tarn {

enum class SewOption : std::int32_t {};
enum class FaceRemovalOption : std::int32_t {};
enum class DeleteFacesOption : std::int32_t {};
enum class RedundancyOption1 : std::int32_t {};
enum class RedundancyOption2 : std::int32_t {};

}  // namespace tarn
