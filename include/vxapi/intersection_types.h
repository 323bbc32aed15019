// Intersections of curves, surfaces and faces.
#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"

namespace vxapi {

/// The kind of a point where a curve meets a curve or a surface. Valid: 0-3.
enum class IntersectionPointKind : std::int32_t {};

/// The kind of an intersection of two faces or surfaces. Valid: 0, 1.
enum class IntersectionResultKind : std::int32_t {};

/// How a curve meets a face. Valid: 0-13.
enum class FaceCurveIntersectionKind : std::int32_t {};

struct IntersectFacesOptions {
  std::int32_t value = 0;
  Flag flag1 = 0;
  double realValues1[6] = {};
  Flag flag2 = 0;
  double realValues2[4] = {};
  Flag flag3 = 0;
  double realValues3[4] = {};
  Flag flag4 = 0;
  double realValues4[3] = {};
  std::uint8_t reserved[16] = {};
};

struct IntersectFaceWithSurfaceOptions {
  std::int32_t value = 0;
  Flag flag1 = 0;
  double realValues1[6] = {};
  Flag flag2 = 0;
  double realValues2[4] = {};
  Flag flag3 = 0;
  double realValues3[4] = {};
  Flag flag4 = 0;
  double realValues4[3] = {};
  std::uint8_t reserved[16] = {};
};

struct IntersectSurfacesOptions {
  std::int32_t value = 0;
  Flag flag1 = 0;
  double realValues1[6] = {};
  Flag flag2 = 0;
  double realValues2[4] = {};
  Flag flag3 = 0;
  double realValues3[4] = {};
  Flag flag4 = 0;
  double realValues4[3] = {};
  std::uint8_t reserved[16] = {};
};

struct IntersectCurvesOptions {
  std::int32_t value = 0;
  Flag flag = 0;
  double realValues[6] = {};
  std::int32_t value2 = 0;
};

struct IntersectSurfaceWithCurveOptions {
  std::int32_t value = 0;
  Flag flag = 0;
  double realValues[6] = {};
};

}  // namespace vxapi
