// Repairs: sewing, and removing faces and redundant entities.
#pragma once

#include <cstdint>

namespace vxapi {

/// Valid: 0-3.
enum class SewOption : std::int32_t {};

/// Valid: 0-4.
enum class FaceRemovalOption : std::int32_t {};

/// Valid: 0, 1.
enum class DeleteFacesOption : std::int32_t {};

/// Valid: 0-3.
enum class RedundancyOption1 : std::int32_t {};

/// Valid: 0-2.
enum class RedundancyOption2 : std::int32_t {};

}  // namespace vxapi
