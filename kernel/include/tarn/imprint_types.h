// Imprints.
#pragma once

#include <cstdint>

#include "tarn/basic_types.h"
#include "vxapi/imprint_types.h"

namespace tarn {

enum class ImprintOption1 : std::int32_t {};
enum class ImprintOption2 : std::int32_t {};
enum class ImprintOption3 : std::int32_t {};
enum class ImprintOption4 : std::int32_t {};
enum class ImprintOption5 : std::int32_t {};
enum class ImprintOption6 : std::int32_t {};
enum class ImprintItemEnum : std::int32_t {};
enum class IsoclineOption1 : std::int32_t {};
enum class IsoclineOption2 : std::int32_t {};

struct ImprintItem {
  std::int32_t value = 0;
  std::int32_t pair[2] = {};
  ImprintItemEnum kind{};
  Word word = 0;
};

struct ImprintOptions {
  std::int32_t value = 0;
  ImprintOption1 option{};
  Flag flag = 0;
  Word word = 0;
  std::int32_t itemCount = 0;
  ImprintItem* items = nullptr;
};

}  // namespace tarn
