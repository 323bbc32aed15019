// Transforms and patterns.
#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"
#include "vxapi/offset_types.h"

namespace vxapi {

/// Valid: 0, 1.
enum class ClassifyTransformOption : std::int32_t {};

/// Valid: 0, 1.
enum class TransformOption : std::int32_t {};

/// Valid: 0, 1.
enum class TransformFaceOption1 : std::int32_t {};

/// Valid: 0-4.
enum class TransformFaceOption2 : std::int32_t {};

/// Valid: 0, 1.
enum class PatternFacesOption1 : std::int32_t {};

/// Valid: 0.
enum class PatternFacesOption2 : std::int32_t {};

/// The outcome of patterning faces. Valid: 0, 2.
enum class PatternResultKind : std::int32_t {};

/// What a `PatternResultItem` reports. Valid: 0, 1.
enum class PatternItemKind : std::int32_t {};

/// Valid: 0-4.
enum class TransformClassificationKind : std::int32_t {};

/// Valid: 0, 1.
enum class TransformTransformOption : std::int32_t {};

/// A matrix in the kernel's order of elements. It starts as the identity.
struct TransformData {
  double matrix[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
};

struct TransformBodyOptions {
  std::int32_t value = 0;
  Flag flag = 0;
  TransformOption option{};
};

struct TransformFaceOptions {
  std::int32_t value = 0;
  Flag flag = 0;
  TransformOption option{};
  TransformFaceOption1 option1{};
  TransformFaceOption2 option2{};
  FaceChangeOption faceChange{};
};

struct PatternFacesOptions {
  std::int32_t value = 0;
  std::int32_t reserved = 0;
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

/// Release with `ApiSystem::FreePatternFacesResult`.
struct PatternResult {
  PatternResultKind kind{};
  std::int32_t itemCount = 0;
  PatternResultItem* items = nullptr;  ///< `itemCount` elements.
};
using PatternFacesResult = PatternResult;

struct ClassifyTransformOptions {
  std::int32_t value = 0;
  ClassifyTransformOption option{};
};

/// Where the kernel writes nothing, `kind` is 4 and `factor` 1.
struct TransformClassification {
  TransformClassificationKind kind{};
  double realValue = 0;
  Vector vector1;
  Vector vector2;
  Vector vector3;
  Vector vector4;
  double factor = 0;
};

struct CheckTransformOptions {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
};

struct ViewTransformData {
  std::int32_t value = 0;
  Flag flag = 0;
  Vector vector;
};

struct TransformTransformOptions {
  std::int32_t value = 0;
  TransformTransformOption option1{};
  TransformTransformOption option2{};
  Flag flag = 0;
};

struct TransformTransformResult {
  std::int32_t reserved = 0;
  EntityId transform = 0;
};

}  // namespace vxapi
