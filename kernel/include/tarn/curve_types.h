// Curves.
#pragma once

#include <cstdint>

#include "tarn/basic_types.h"
#include "vxapi/curve_types.h"

namespace tarn {

enum class CurveVectorsOption : std::int32_t {};
enum class EmbedOption1 : std::int32_t {};
enum class EmbedOption2 : std::int32_t {};
enum class EmbedResultKind : std::int32_t {};
enum class EmbedCurveOptionsEnum1 : std::int32_t {};
enum class EmbedCurveResultKind : std::int32_t {};

using vxapi::CircleData;
using vxapi::EllipseData;
using vxapi::LineData;
using vxapi::PolylineData;
using vxapi::SPCurveData;

struct EmbedOptions {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  Word word = 0;
  EmbedOption1 option1{};
  EmbedOption2 option2{};
};

struct EmbedResult {
  std::int32_t count = 0;
  void* array1 = nullptr;
  EmbedResultKind* kinds = nullptr;
  void* array2 = nullptr;
  void* array3 = nullptr;
};
using CurveEmbedInSurfaceResult = EmbedResult;

struct EmbedCurveOptions {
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
  EmbedCurveResultKind* kinds = nullptr;
  Word word2 = 0;
  Word word3 = 0;
};

}  // namespace tarn
