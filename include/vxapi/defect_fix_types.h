// Options and results of fixing the defects of curves and surfaces.
#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"
#include "vxapi/defect_types.h"

namespace vxapi {

/// Valid: 0-3.
enum class SurfaceFixOption : std::int32_t {};

/// Valid: 0, 1.
enum class SelfIntersectionFixResultEnum1 : std::int32_t {};

/// Valid: 0, 1.
enum class CurveFixSelfIntersectionsResultKind : std::int32_t {};

struct SurfaceFixDegeneratesOptions {
  std::int32_t value = 0;
  double realValue = 0;
  Word words[2] = {};
  std::int32_t value2 = 0;
  Word word = 0;
  Word word2 = 0;
};

struct SurfaceDegeneracyFixResult {
  std::int32_t value = 0;
  FixResult outcome{};
  Word word = 0;
  Word words[2] = {};
};

struct SurfaceFixSelfIntersectionsOptions {
  std::int32_t value = 0;
  FixOption fixOption{};
  Flag flag1 = 0;
  SurfaceFixOption surfaceOption{};
  double realValue = 0;
  Flag flag2 = 0;
  Word words[2] = {};
};

struct SelfIntersectionFixItem {
  std::int32_t value = 0;
  FixResult outcome{};
  Word word = 0;
};

/// Release with `ApiSystem::FreeNestedArrayRecord24`.
struct SelfIntersectionFixResult {
  std::int32_t count = 0;
  SelfIntersectionFixItem* items = nullptr;  ///< `count` elements.
  SelfIntersectionFixResultEnum1 outcome{};
};
using NestedArrayRecord24 = SelfIntersectionFixResult;

struct CurveFixDegeneratesOptions {
  std::int32_t value = 0;
  Word word = 0;
  Word word2 = 0;
};

struct CurveDegeneracyFix {
  std::int32_t value = 0;
  FixResult outcome{};
  Word word = 0;
  Word word2 = 0;
};

/// Release with `ApiSystem::FreeNestedArrayRecord18`.
struct CurveDegeneracyFixList {
  std::int32_t count = 0;
  CurveDegeneracyFix* items = nullptr;  ///< `count` elements.
};
using NestedArrayRecord18 = CurveDegeneracyFixList;

struct CurveFixSelfIntersectionsOptions {
  std::int32_t value = 0;
  FixOption fixOption{};
  Flag flag1 = 0;
  double realValue = 0;
  Flag flag2 = 0;
  double realValue2 = 0;
};

struct CurveSelfIntersectionFix {
  std::int32_t value = 0;
  FixResult outcome{};
  Word word = 0;
};

/// Release with `ApiSystem::FreeNestedArrayRecord19`.
struct CurveSelfIntersectionFixList {
  std::int32_t count = 0;
  CurveSelfIntersectionFix* items = nullptr;  ///< `count` elements.
  CurveFixSelfIntersectionsResultKind outcome{};
};
using NestedArrayRecord19 = CurveSelfIntersectionFixList;

}  // namespace vxapi
