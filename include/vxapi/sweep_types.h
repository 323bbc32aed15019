// Lofts, sweeps, spins and extrusions.
#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"
#include "vxapi/bspline_types.h"

namespace vxapi {

/// Valid: 0, 1.
enum class SweepOption1 : std::int32_t {};

/// Valid: 0-2.
enum class ProfileOption : std::int32_t {};

/// What the kernel reports of a spin, an extrusion or a body made from faces. Valid: 0-3.
enum class SweepResult : std::int32_t {};

struct LoftProfileBodyPair {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
};

struct LoftProfileBodyItem {
  std::int32_t value = 0;
  std::int32_t count = 0;
  const LoftProfileBodyPair* pairs = nullptr;  ///< `count` elements.
};

struct LoftProfileBodyItemList {
  std::int32_t count = 0;
  const LoftProfileBodyItem* items = nullptr;  ///< `count` elements.
};

struct SweepProfileBodiesItem {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  std::int32_t value3 = 0;
  Flag flag1 = 0;
  const void* array1 = nullptr;
  std::int32_t value4 = 0;
  const void* array2 = nullptr;
  const void* array3 = nullptr;
  BSplineDataEnum2 knotType{};
  Flag flag2 = 0;
  Flag flag3 = 0;
};

}  // namespace vxapi
