// Offsets, tapers and other changes of faces.
#pragma once

#include <cstdint>

#include "tarn/basic_types.h"
#include "vxapi/offset_types.h"

namespace tarn {

enum class OffsetOption1 : std::int32_t {};
enum class OffsetOption2 : std::int32_t {};
enum class FaceChangeOption : std::int32_t {};
enum class TaperOption1 : std::int32_t {};
enum class TaperOption2 : std::int32_t {};
enum class TaperOption3 : std::int32_t {};
enum class OffsetWireOption1 : std::int32_t {};
enum class OffsetWireOption2 : std::int32_t {};
enum class OffsetEdgesResult : std::int32_t {};

struct OffsetWireRecord {
  OffsetWireOption2 option{6};
  Word word1 = 0;
  Word word2 = 0;
};

struct OffsetEdgesStatusRecord {
  OffsetEdgesResult result{};
  std::int32_t value = 0;
  Word word = 0;
};

}  // namespace tarn
