// Types of the modelling operations that none of them takes or returns.
#pragma once

#include <cstdint>

#include "tarn/basic_types.h"
#include "vxapi/operation_types.h"

namespace tarn {

enum class StandaloneOperationOption1 : std::int32_t {};
enum class StandaloneOperationOption2 : std::int32_t {};
enum class StandaloneOperationOption3 : std::int32_t {};
enum class StandaloneOperationOption4 : std::int32_t {};

using vxapi::TripleValueRecord;

struct PairedValuesRecord {
  std::int32_t value1 = 0;
  Word word1 = 0;
  std::int32_t value2 = 0;
  Word word2 = 0;
};

}  // namespace tarn
