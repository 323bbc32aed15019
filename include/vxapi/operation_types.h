// Types of the modelling operations that none of them takes or returns.
#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"

namespace vxapi {

/// Valid: 0-2.
enum class StandaloneOperationOption1 : std::int32_t {};

/// Valid: 0-3.
enum class StandaloneOperationOption2 : std::int32_t {};

/// Valid: 0, 1.
enum class StandaloneOperationOption3 : std::int32_t {};

/// Valid: 0, 1.
enum class StandaloneOperationOption4 : std::int32_t {};

struct PairedValuesRecord {
  std::int32_t value1 = 0;
  Word word1 = 0;
  std::int32_t value2 = 0;
  Word word2 = 0;
  std::int32_t reserved = 0;
};

struct TripleValueRecord {
  std::int32_t value = 0;
  Word word1 = 0;
  Word word2 = 0;
};

}  // namespace vxapi
