// How the kernel describes an error.
#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"

namespace vxapi {

/// Valid: 0-3.
enum class ErrorReportKind : std::int32_t {};

/// The description of one error. Its texts are carried whole, with whatever follows a terminator.
struct ErrorReport {
  char text1[256] = {};
  ErrorCode code = 0;  ///< A code that is not known becomes `kFailure`.
  char text2[256] = {};
  char text3[256] = {};
  ErrorReportKind kind{};
  std::int32_t reserved = 0;
  char text4[256] = {};
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
};

}  // namespace vxapi
