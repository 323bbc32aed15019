// Transforms and patterns.
#pragma once

#include <cstdint>

#include "tarn/basic_types.h"
#include "tarn/offset_types.h"
#include "vxapi/transform_types.h"

namespace tarn {

enum class ClassifyTransformOption : std::int32_t {};
enum class TransformOption : std::int32_t {};
enum class TransformFaceOption1 : std::int32_t {};
enum class TransformFaceOption2 : std::int32_t {};
enum class PatternFacesOption1 : std::int32_t {};
enum class PatternFacesOption2 : std::int32_t {};
enum class PatternResultKind : std::int32_t {};
enum class PatternItemKind : std::int32_t {};
enum class TransformClassificationKind : std::int32_t {};
enum class TransformTransformOption : std::int32_t {};

using vxapi::CheckTransformOptions;
using vxapi::TransformData;
using vxapi::ViewTransformData;

struct TransformBodyOptions {
  std::int32_t value = 0;
  Flag flag = 0;
  TransformOption option{};
};

struct TransformFaceOptions {
  std::int32_t value = 0;
  Flag flag = 0;
  TransformOption option{1};
  TransformFaceOption1 option1{};
  TransformFaceOption2 option2{};
  Flag flag2 = 1;  ///< Always arrives false.
  FaceChangeOption faceChange{2};
};

struct PatternFacesOptions {
  std::int32_t value = 0;
  PatternFacesOption1 option1{};
  PatternFacesOption2 option2{};
};

struct PatternResultItem {
  PatternItemKind kind{};
  std::int32_t value1 = 0;
  void* array1 = nullptr;
  std::int32_t value2 = 0;
  void* array2 = nullptr;
};

struct PatternResult {
  PatternResultKind kind{};
  std::int32_t itemCount = 0;
  PatternResultItem* items = nullptr;
};
using PatternFacesResult = PatternResult;

struct ClassifyTransformOptions {
  std::int32_t value = 0;
  ClassifyTransformOption option{};
};

struct TransformClassification {
  TransformClassificationKind kind{4};
  double realValue = 0;
  Vector vector1;
  Vector vector2;
  Vector vector3;
  Vector vector4;
  double factor = 1;
};

struct TransformTransformOptions {
  std::int32_t value = 0;
  TransformTransformOption option1{};
  TransformTransformOption option2{};
  Flag flag = 0;
};

}  // namespace tarn
