// How geometry is categorised, copied and parameterised.
#pragma once

#include <cstdint>

namespace vxapi {

/// The periodicity of a curve, or of a surface in one direction. Valid: 0-2.
enum class Periodicity : std::int32_t {};

/// One of the two parameter directions of a surface. Valid: 0, 1.
enum class ParameterDirection : std::int32_t {};

/// Valid: 0-4.
enum class GeometryCategory : std::int32_t {};

/// How geometry is copied or attached. Valid: 0-2.
enum class GeometryCopyOption : std::int32_t {};

}  // namespace vxapi
