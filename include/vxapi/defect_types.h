// Degeneracies and self-intersections of curves and surfaces.
#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"

namespace vxapi {

/// Valid: 0-2.
enum class CurveDegeneracyKind : std::int32_t {};

/// Valid: 0-4.
enum class SurfaceDegeneracyKind : std::int32_t {};

/// Valid: 0-2.
enum class SelfIntersectionKind : std::int32_t {};

/// Valid: 0, 1.
enum class FixOption : std::int32_t {};

/// The outcome of one fix. Valid: 0-2.
enum class FixResult : std::int32_t {};

struct CurveDegeneracy {
  CurveDegeneracyKind kind{};
  Flag flag = 0;
  Vector position;
  Word words[2] = {};
  std::int32_t value = 0;
};

/// As a result, release with `ApiSystem::FreeNestedArrayRecord21`.
struct CurveDegeneracyList {
  std::int32_t count = 0;
  CurveDegeneracy* items = nullptr;  ///< `count` elements.
};
using NestedArrayRecord21 = CurveDegeneracyList;

struct SurfaceDegeneracy {
  SurfaceDegeneracyKind kind{};
  Flag flag1 = 0;
  Vector point1;
  Flag flag2 = 0;
  Vector point2;
  Word words[4] = {};
};

/// As a result, release with `ApiSystem::FreeNestedArrayRecord22`.
struct SurfaceDegeneracyList {
  std::int32_t count = 0;
  SurfaceDegeneracy* items = nullptr;  ///< `count` elements.
};
using NestedArrayRecord22 = SurfaceDegeneracyList;

struct CurveSelfIntersection {
  SelfIntersectionKind kind{};
  Word reserved1 = 0;
  std::int32_t value = 0;
  void* array = nullptr;
  Word reserved2[2] = {};
};

/// As a result, release with `ApiSystem::FreeCurveSelfIntersectionList`.
struct CurveSelfIntersectionList {
  std::int32_t count = 0;
  CurveSelfIntersection* items = nullptr;  ///< `count` elements.
};

struct SurfaceSelfIntersection {
  SelfIntersectionKind kind{};
  Word reserved1 = 0;
  std::int32_t value = 0;
  void* array = nullptr;
  Word reserved2[2] = {};
};

/// As a result, release with `ApiSystem::FreeSurfaceSelfIntersectionList`.
struct SurfaceSelfIntersectionList {
  std::int32_t count = 0;
  SurfaceSelfIntersection* items = nullptr;  ///< `count` elements.
};

}  // namespace vxapi
