// Imprints.
#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"

namespace vxapi {

/// Valid: 0-2.
enum class ImprintOption1 : std::int32_t {};

/// Valid: 0-3.
enum class ImprintOption2 : std::int32_t {};

/// Valid: 0, 1.
enum class ImprintOption3 : std::int32_t {};

/// Valid: 0-2.
enum class ImprintOption4 : std::int32_t {};

/// Valid: 0-3.
enum class ImprintOption5 : std::int32_t {};

/// Valid: 0, 1.
enum class ImprintOption6 : std::int32_t {};

/// Valid: 0-3.
enum class ImprintItemEnum : std::int32_t {};

/// Valid: 0, 1.
enum class IsoclineOption1 : std::int32_t {};

/// Valid: 0, 1.
enum class IsoclineOption2 : std::int32_t {};

struct ImprintItem {
  std::int32_t value = 0;
  std::int32_t pair[2] = {};
  ImprintItemEnum kind{};
  Word word = 0;
};

/// The options of an imprint or a section may point to these.
struct ImprintOptions {
  std::int32_t value = 0;
  ImprintOption1 option{};
  Flag flag = 0;
  Word word = 0;
  std::int32_t itemCount = 0;
  const ImprintItem* items = nullptr;  ///< `itemCount` elements.
};

}  // namespace vxapi
