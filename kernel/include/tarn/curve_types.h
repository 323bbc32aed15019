// Curves.
#pragma once

#include <cstdint>

#include "tarn/basic_types.h"
#include "vxapi/curve_types.h"

namespace tarn {

enum class CurveVectorsOption : std::int32_t {};
enum class EmbedOption1 : std::int32_t {};
enum class EmbedOption2 : std::int32_t {};

using vxapi::CircleData;
using vxapi::EllipseData;
using vxapi::LineData;
using vxapi::PolylineData;
using vxapi::SPCurveData;

}  // namespace tarn
