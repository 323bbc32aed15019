// Transforms.
#pragma once

#include <cstdint>

namespace vxapi {

/// Valid: 0, 1.
enum class ClassifyTransformOption : std::int32_t {};

/// Valid: 0, 1.
enum class TransformOption : std::int32_t {};

/// Valid: 0, 1.
enum class TransformFaceOption1 : std::int32_t {};

/// Valid: 0-4.
enum class TransformFaceOption2 : std::int32_t {};

/// A matrix in the kernel's order of elements. It starts as the identity.
struct TransformData {
  double matrix[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
};

}  // namespace vxapi
