// Checks and the faults that they find.
#pragma once

#include <cstdint>

#include "tarn/basic_types.h"
#include "vxapi/check_types.h"

namespace tarn {

enum class CheckFault : std::int32_t {};

enum class CheckOption1 : std::int32_t {};
enum class CheckOption2 : std::int32_t {};
enum class CheckOption3 : std::int32_t {};
enum class CheckOption4 : std::int32_t {};
enum class CheckOption5 : std::int32_t {};
enum class CheckOption6 : std::int32_t {};
enum class CheckOption7 : std::int32_t {};
enum class CheckOption9 : std::int32_t {};
enum class CheckAssemblyOption : std::int32_t {};
enum class SpareEnumeration2 : std::int32_t {};

struct CheckFaultRecord {
  CheckFault fault{};
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  Vector position;
};

}  // namespace tarn
