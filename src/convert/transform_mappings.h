// Shared mappings of transforms.
#pragma once

#include "frame/mapping.h"
#include "tarn/transform_types.h"

namespace vxapi {

// Maps transform options and data; in `TransformFaceOption2`, 2 and 4 swap while the other values
// stay the same.
VXAPI_ENUM(ClassifyTransformOption, Identity(0, 1));
VXAPI_ENUM(TransformOption, Identity(0, 1));
VXAPI_ENUM(TransformFaceOption1, Identity(0, 1));
VXAPI_ENUM(TransformFaceOption2, Identity(0, 1), Pair(2, 4), Pair(3, 3), Pair(4, 2));

VXAPI_PLAIN(TransformData, SingleFromKernel);

}  // namespace vxapi
