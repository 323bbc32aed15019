// How geometry is categorised, copied and parameterised.
#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"

namespace vxapi {

/// The periodicity of a curve, or of a surface in one direction. Valid: 0-2.
enum class Periodicity : std::int32_t {};

/// One of the two parameter directions of a surface. Valid: 0, 1.
enum class ParameterDirection : std::int32_t {};

/// Valid: 0-4.
enum class GeometryCategory : std::int32_t {};

/// How geometry is copied or attached. Valid: 0-2.
enum class GeometryCopyOption : std::int32_t {};

/// An order of continuity, asked for or found. Valid: 0-6.
enum class ContinuityOrder : std::int32_t {};

/// One of two sides. Valid: 0, 1.
enum class Handedness : std::int32_t {};

/// The kind of one end of a parameter interval. Valid: 0-4.
enum class ParameterBoundKind : std::int32_t {};

/// Valid: 0-3.
enum class ParameterDataEnum3 : std::int32_t {};

/// How a curve, a surface or a body is extended. Valid: 0-4.
enum class ExtensionOption : std::int32_t {};

/// The parameterisation of a curve, or of a surface in one direction.
struct ParameterData {
  Interval interval;
  ParameterBoundKind bounds[2] = {};  ///< One for each end of the interval.
  Periodicity periodicity{};
  ParameterDataEnum3 kind{};
  Flag flag = 0;
};

}  // namespace vxapi
