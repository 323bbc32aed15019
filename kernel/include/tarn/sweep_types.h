// Lofts, sweeps, spins and extrusions.
#pragma once

#include <cstdint>

#include "tarn/basic_types.h"
#include "tarn/bspline_types.h"
#include "vxapi/sweep_types.h"

namespace tarn {

enum class SweepOption1 : std::int32_t {};
enum class ProfileOption : std::int32_t {};
enum class SweepResult : std::int32_t {};

using vxapi::LoftProfileBodyPair;

struct LoftProfileBodyItem {
  std::int32_t value = 0;
  std::int32_t count = 0;
  LoftProfileBodyPair* pairs = nullptr;
};

struct LoftProfileBodyItemList {
  std::int32_t count = 0;
  LoftProfileBodyItem* items = nullptr;
};

/// Unlike the public form, `array1` precedes `value3`, and `array3` precedes `array2`.
struct SweepProfileBodiesItem {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  const void* array1 = nullptr;
  std::int32_t value3 = 0;
  Flag flag1 = 0;
  std::int32_t value4 = 0;
  const void* array3 = nullptr;
  const void* array2 = nullptr;
  BSplineDataEnum2 knotType{};
  Flag flag2 = 0;
  Flag flag3 = 0;
};

}  // namespace tarn
