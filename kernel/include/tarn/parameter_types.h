// How geometry is categorised, copied and parameterised.
#pragma once

#include <cstdint>

#include "tarn/basic_types.h"
#include "vxapi/parameter_types.h"

namespace tarn {

enum class Periodicity : std::int32_t {};
enum class ParameterDirection : std::int32_t {};
enum class GeometryCategory : std::int32_t {};
enum class GeometryCopyOption : std::int32_t {};
enum class ContinuityOrder : std::int32_t {};
enum class Handedness : std::int32_t {};
enum class ParameterBoundKind : std::int32_t {};
enum class ParameterDataEnum3 : std::int32_t {};
enum class ExtensionOption : std::int32_t {};

struct ParameterData {
  Interval interval;
  ParameterBoundKind bounds[2] = {};
  Periodicity periodicity{};
  ParameterDataEnum3 kind{};
  Flag flag = 0;
};

}  // namespace tarn
