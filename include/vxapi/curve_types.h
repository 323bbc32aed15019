// Curves.
#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"

namespace vxapi {

/// Valid: 0-2.
enum class CurveVectorsOption : std::int32_t {};

/// Valid: 0-4.
enum class EmbedOption1 : std::int32_t {};

/// Valid: 0-2.
enum class EmbedOption2 : std::int32_t {};

struct LineData {
  Vector location{0, 0, 0};
  Vector direction{1, 0, 0};
};

struct CircleData {
  Basis basis;
  double radius = 1;
};

struct EllipseData {
  Basis basis;
  double majorRadius = 2;
  double minorRadius = 1;
};

struct PolylineData {
  std::int32_t count = 0;
  Vector* positions = nullptr;  ///< `count` elements.
  Flag flag = 0;
  double value = 0;
};

/// The two entities that define a curve in the parameters of a surface.
struct SPCurveData {
  EntityId first = 0;
  EntityId second = 0;
};

}  // namespace vxapi
