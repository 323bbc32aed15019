// Transforms.
#pragma once

#include <cstdint>

#include "vxapi/transform_types.h"

namespace tarn {

enum class ClassifyTransformOption : std::int32_t {};
enum class TransformOption : std::int32_t {};
enum class TransformFaceOption1 : std::int32_t {};
enum class TransformFaceOption2 : std::int32_t {};

using vxapi::TransformData;

}  // namespace tarn
