// The types that every kernel interface uses.
#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"

namespace tarn {

/// What every kernel operation returns. Anything but `kSuccess` is a failure.
enum class Status : std::int32_t { kSuccess = 0 };

using vxapi::Axis;
using vxapi::Basis;
using vxapi::EntityId;
using vxapi::Flag;
using vxapi::Interval;
using vxapi::ParameterBox;
using vxapi::ParameterPair;
using vxapi::Vector;
using vxapi::Word;

}  // namespace tarn
