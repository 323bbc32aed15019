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

/// Valid: 0-5.
enum class EmbedResultKind : std::int32_t {};

/// Valid: 0, 1.
enum class EmbedCurveOptionsEnum1 : std::int32_t {};

/// Valid: 0-6.
enum class EmbedCurveResultKind : std::int32_t {};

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

/// As a result, release with `ApiSystem::FreeNestedArrayRecord10`.
struct PolylineData {
  std::int32_t count = 0;
  Vector* positions = nullptr;  ///< `count` elements.
  Flag flag = 0;
  double value = 0;
};
using NestedArrayRecord10 = PolylineData;

/// The two entities that define a curve in the parameters of a surface.
struct SPCurveData {
  EntityId first = 0;
  EntityId second = 0;
};

struct EmbedOptions {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  Word word = 0;
  EmbedOption1 option1{};
  EmbedOption2 option2{};
};

/// Release with `ApiSystem::FreeCurveEmbedInSurfaceResult`.
struct EmbedResult {
  std::int32_t count = 0;
  void* array1 = nullptr;
  EmbedResultKind* kinds = nullptr;  ///< `count` elements.
  void* array2 = nullptr;
  void* array3 = nullptr;
};
using CurveEmbedInSurfaceResult = EmbedResult;

/// No operation takes this record or the next.
struct EmbedCurveOptions {
  std::int32_t reserved = 0;
  std::int32_t value = 0;
  Word word = 0;
  EmbedOption1 option1{};
  EmbedCurveOptionsEnum1 option2{};
  Flag flag1 = 0;
  Vector vector1;
  Flag flag2 = 0;
  Vector vector2;
  EmbedOption2 option3{};
};

struct EmbedCurveResult {
  std::int32_t count = 0;
  Word word1 = 0;
  EmbedCurveResultKind* kinds = nullptr;  ///< `count` elements.
  Word word2 = 0;
  Word word3 = 0;
};

}  // namespace vxapi
