// Intersections of curves, surfaces and faces.
#pragma once

#include <cstdint>

#include "tarn/basic_types.h"
#include "vxapi/intersection_types.h"

namespace tarn {

enum class IntersectionPointKind : std::int32_t {};
enum class IntersectionResultKind : std::int32_t {};
enum class FaceCurveIntersectionKind : std::int32_t {};

using vxapi::IntersectCurvesOptions;
using vxapi::IntersectSurfaceWithCurveOptions;

struct IntersectFacesOptions {
  std::int32_t value = 1;
  Flag flag1 = 0;
  double realValues1[6] = {};
  Flag flag2 = 0;
  double realValues2[4] = {};
  Flag flag3 = 0;
  double realValues3[4] = {};
  Flag flag4 = 0;
  double realValues4[3] = {};
};

struct IntersectFaceWithSurfaceOptions {
  std::int32_t value = 1;
  Flag flag1 = 0;
  double realValues1[6] = {};
  Flag flag2 = 0;
  double realValues2[4] = {};
  Flag flag3 = 0;
  double realValues3[4] = {};
  Flag flag4 = 0;
  double realValues4[3] = {};
};

struct IntersectSurfacesOptions {
  std::int32_t value = 1;
  Flag flag1 = 0;
  double realValues1[6] = {};
  Flag flag2 = 0;
  double realValues2[4] = {};
  Flag flag3 = 0;
  double realValues3[4] = {};
  Flag flag4 = 0;
  double realValues4[3] = {};
};

}  // namespace tarn
