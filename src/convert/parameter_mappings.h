// Shared mappings of how geometry is categorised, copied and parameterised.
#pragma once

#include "frame/mapping.h"
#include "tarn/parameter_types.h"

namespace vxapi {

VXAPI_ENUM(Periodicity, Identity(0, 2), SingleFromKernel);
VXAPI_ENUM(ParameterDirection, Identity(0, 1));
VXAPI_ENUM(GeometryCategory, Identity(0, 4));
VXAPI_ENUM(GeometryCopyOption, Identity(0, 2));

}  // namespace vxapi
