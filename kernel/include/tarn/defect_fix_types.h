// Options and results of fixing the defects of curves and surfaces.
#pragma once

#include <cstdint>

#include "tarn/basic_types.h"
#include "tarn/defect_types.h"
#include "vxapi/defect_fix_types.h"

namespace tarn {

enum class SurfaceFixOption : std::int32_t {};
enum class SelfIntersectionFixResultEnum1 : std::int32_t {};
enum class CurveFixSelfIntersectionsResultKind : std::int32_t {};

using vxapi::SurfaceFixDegeneratesOptions;

struct SurfaceDegeneracyFixResult {
  std::int32_t value = 0;
  FixResult outcome{1};
  Word word = 0;
  Word words[2] = {};
};

struct SurfaceFixSelfIntersectionsOptions {
  std::int32_t value = 0;
  FixOption fixOption{};
  Flag flag1 = 1;
  SurfaceFixOption surfaceOption{};
  double realValue = 1e-5;
  Flag flag2 = 0;
  Word words[2] = {};
};

struct SelfIntersectionFixItem {
  std::int32_t value = 0;
  FixResult outcome{};
  Word word = 0;
};

struct SelfIntersectionFixResult {
  std::int32_t count = 0;
  SelfIntersectionFixItem* items = nullptr;
  SelfIntersectionFixResultEnum1 outcome{};
};

using vxapi::CurveFixDegeneratesOptions;

struct CurveDegeneracyFix {
  std::int32_t value = 0;
  FixResult outcome{};
  Word word = 0;
  Word word2 = 0;
};

struct CurveDegeneracyFixList {
  std::int32_t count = 0;
  CurveDegeneracyFix* items = nullptr;
};

struct CurveFixSelfIntersectionsOptions {
  std::int32_t value = 0;
  FixOption fixOption{};
  Flag flag1 = 1;
  double realValue = 1e-5;
  Flag flag2 = 0;
  double realValue2 = 0;
};

struct CurveSelfIntersectionFix {
  std::int32_t value = 0;
  FixResult outcome{};
  Word word = 0;
};

struct CurveSelfIntersectionFixList {
  std::int32_t count = 0;
  CurveSelfIntersectionFix* items = nullptr;
  CurveFixSelfIntersectionsResultKind outcome{};
};

}  // namespace tarn
