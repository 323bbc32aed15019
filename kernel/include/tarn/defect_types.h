// Degeneracies and self-intersections of curves and surfaces.
#pragma once

#include <cstdint>

#include "tarn/basic_types.h"
#include "vxapi/defect_types.h"

namespace tarn {

enum class CurveDegeneracyKind : std::int32_t {};
enum class SurfaceDegeneracyKind : std::int32_t {};
enum class SelfIntersectionKind : std::int32_t {};
enum class FixOption : std::int32_t {};
enum class FixResult : std::int32_t {};

struct CurveDegeneracy {
  CurveDegeneracyKind kind{};
  Flag flag = 0;
  Vector position;
  Word words[2] = {};
  std::int32_t value = 0;
};

struct CurveDegeneracyList {
  std::int32_t count = 0;
  CurveDegeneracy* items = nullptr;
};

struct SurfaceDegeneracy {
  SurfaceDegeneracyKind kind{};
  Flag flag1 = 0;
  Vector point1;
  Flag flag2 = 0;
  Vector point2;
  Word words[4] = {};
};

struct SurfaceDegeneracyList {
  std::int32_t count = 0;
  SurfaceDegeneracy* items = nullptr;
};

struct CurveSelfIntersection {
  SelfIntersectionKind kind{};
  Word words[3] = {};
  std::int32_t value = 0;
  void* array = nullptr;
};

struct CurveSelfIntersectionList {
  std::int32_t count = 0;
  CurveSelfIntersection* items = nullptr;
};

struct SurfaceSelfIntersection {
  SelfIntersectionKind kind{};
  Word words[3] = {};
  std::int32_t value = 0;
  void* array = nullptr;
};

struct SurfaceSelfIntersectionList {
  std::int32_t count = 0;
  SurfaceSelfIntersection* items = nullptr;
};

}  // namespace tarn
