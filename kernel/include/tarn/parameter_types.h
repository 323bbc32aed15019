// How geometry is categorised, copied and parameterised.
#pragma once

#include <cstdint>

#include "vxapi/parameter_types.h"

namespace tarn {

enum class Periodicity : std::int32_t {};
enum class ParameterDirection : std::int32_t {};
enum class GeometryCategory : std::int32_t {};
enum class GeometryCopyOption : std::int32_t {};

}  // namespace tarn
