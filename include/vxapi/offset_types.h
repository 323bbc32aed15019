// Offsets, tapers and other changes of faces.
#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"

namespace vxapi {

/// Valid: 0-2, 4.
enum class OffsetOption1 : std::int32_t {};

/// Valid: 0, 1.
enum class OffsetOption2 : std::int32_t {};

/// Valid: 2-5.
enum class FaceChangeOption : std::int32_t {};

/// Valid: 0-4.
enum class TaperOption1 : std::int32_t {};

/// Valid: 0, 1.
enum class TaperOption2 : std::int32_t {};

/// Valid: 0-2.
enum class TaperOption3 : std::int32_t {};

/// Valid: 0-2.
enum class OffsetWireOption1 : std::int32_t {};

/// Valid: 0-6.
enum class OffsetWireOption2 : std::int32_t {};

/// The outcome of offsetting edges. Valid: 0-5.
enum class OffsetEdgesResult : std::int32_t {};

/// Part of the options for offsetting a wire or edges.
struct OffsetWireRecord {
  OffsetWireOption2 option{};
  Word word1 = 0;
  Word word2 = 0;
};

/// Holds nothing to release.
struct OffsetEdgesStatusRecord {
  OffsetEdgesResult result{};
  std::int32_t value = 0;
  Word word = 0;
};

}  // namespace vxapi
