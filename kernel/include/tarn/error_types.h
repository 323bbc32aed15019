// How the kernel describes an error.
#pragma once

#include <cstdint>

#include "tarn/basic_types.h"
#include "vxapi/error_types.h"

namespace tarn {

enum class ErrorReportKind : std::int32_t {};

struct ErrorReport {
  char text1[256] = {};
  Status code = Status::kSuccess;
  char text2[256] = {};
  char text3[256] = {};
  ErrorReportKind kind{};
  char text4[256] = {};
  std::int32_t value1 = -1;
  std::int32_t value2 = 0;
};

}  // namespace tarn
