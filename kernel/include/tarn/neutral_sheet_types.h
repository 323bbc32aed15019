// Neutral sheets, which lie between two sets of faces.
#pragma once

#include <cstdint>

#include "tarn/basic_types.h"
#include "vxapi/neutral_sheet_types.h"

namespace tarn {

enum class NeutralSheetOption : std::int32_t {};
enum class TrimNeutralSheetsOption1 : std::int32_t {};
enum class TrimNeutralSheetsOption2 : std::int32_t {};
enum class TrimNeutralSheetsOption3 : std::int32_t {};
enum class TrimNeutralSheetsResult : std::int32_t {};

using vxapi::TrimNeutralSheetsItem;
using vxapi::TrimNeutralSheetsRecord;
using vxapi::TrimNeutralSheetsRecordItem;

/// Unlike the public form, the array precedes `flag` and `realValue`.
struct NeutralSheetOptions {
  std::int32_t value = 1;
  std::int32_t optionCount = 0;
  NeutralSheetOption* options = nullptr;
  Flag flag = 0;
  double realValue = 1e-8;
  Flag flag2 = 0;
};

struct TrimNeutralSheetsOptions {
  std::int32_t value = 0;
  TrimNeutralSheetsOption1 option1{};
  TrimNeutralSheetsOption2 option2{};
  TrimNeutralSheetsOption3 option3{};
};

}  // namespace tarn
