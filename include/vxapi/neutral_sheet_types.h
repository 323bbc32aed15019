// Neutral sheets, which lie between two sets of faces.
#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"

namespace vxapi {

/// Valid: 0, 2.
enum class NeutralSheetOption : std::int32_t {};

/// Valid: 0, 1.
enum class TrimNeutralSheetsOption1 : std::int32_t {};

/// Valid: 0, 1.
enum class TrimNeutralSheetsOption2 : std::int32_t {};

/// Valid: 0-2.
enum class TrimNeutralSheetsOption3 : std::int32_t {};

/// The outcome of trimming one sheet. Valid: 0-6.
enum class TrimNeutralSheetsResult : std::int32_t {};

struct NeutralSheetOptions {
  std::int32_t value = 0;
  Flag reserved = 0;
  Flag flag = 0;
  double realValue = 0;
  std::int32_t optionCount = 0;
  const NeutralSheetOption* options = nullptr;  ///< `optionCount` elements.
};

struct TrimNeutralSheetsOptions {
  std::int32_t value = 0;
  TrimNeutralSheetsOption1 option1{};
  TrimNeutralSheetsOption2 option2{};
  TrimNeutralSheetsOption3 option3{};
};

/// Describes one sheet to trim.
struct TrimNeutralSheetsItem {
  std::int32_t value1 = 0;
  Word word1 = 0;
  std::int32_t value2 = 0;
  Word word2 = 0;
  std::int32_t value3 = 0;
  Flag flag = 0;
};

struct TrimNeutralSheetsRecordItem {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  void* array1 = nullptr;
  std::int32_t value3 = 0;
  void* array2 = nullptr;
};

/// What the kernel reports of one sheet. Release with `ApiSystem::FreeNestedArrayRecord5`.
struct TrimNeutralSheetsRecord {
  std::int32_t count = 0;
  TrimNeutralSheetsRecordItem* items = nullptr;  ///< `count` elements.
};
using NestedArrayRecord5 = TrimNeutralSheetsRecord;

}  // namespace vxapi
