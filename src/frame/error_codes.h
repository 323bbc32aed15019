// The error-code map: a known code has the same number on both sides, any other becomes 1.
#pragma once

#include <cstdint>

#include "frame/kernel_services.h"
#include "vxapi/basic_types.h"

namespace vxapi::frame {

/// `code` if the table of known codes lists it, otherwise 1.
std::int32_t KnownCode(std::int32_t code) noexcept;

inline ErrorCode ToErrorCode(tarn::Status status) {
  return status == tarn::Status::kSuccess ? kSuccess : KnownCode(static_cast<std::int32_t>(status));
}

inline tarn::Status ToStatus(ErrorCode code) {
  return code == kSuccess ? tarn::Status::kSuccess : tarn::Status{KnownCode(code)};
}

}  // namespace vxapi::frame
