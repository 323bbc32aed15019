// Checks and the faults that they find.
#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"

namespace vxapi {

/// The kind of a fault. Valid: 0-115.
enum class CheckFault : std::int32_t {};

/// Valid: 0-4.
enum class CheckOption1 : std::int32_t {};

/// Valid: 0, 1.
enum class CheckOption2 : std::int32_t {};

/// Valid: 0-3.
enum class CheckOption3 : std::int32_t {};

/// Valid: 0, 1.
enum class CheckOption4 : std::int32_t {};

/// Valid: 0, 1.
enum class CheckOption5 : std::int32_t {};

/// Valid: 0, 1.
enum class CheckOption6 : std::int32_t {};

/// Valid: 0, 1.
enum class CheckOption7 : std::int32_t {};

/// Valid: 0, 1.
enum class CheckOption9 : std::int32_t {};

/// Valid: 0, 1.
enum class CheckAssemblyOption : std::int32_t {};

/// No operation uses this. Valid: 0, 1.
enum class SpareEnumeration2 : std::int32_t {};

/// One fault that a check found.
struct CheckFaultRecord {
  CheckFault fault{};
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  Vector position;
};

}  // namespace vxapi
