// Shared mappings of how geometry is categorised, copied and parameterised.
#pragma once

#include "convert/basic_mappings.h"
#include "frame/mapping.h"
#include "tarn/parameter_types.h"

namespace vxapi {

// Maps parameterisation enumerations and the record that goes with them between the public API and
// the kernel.
VXAPI_ENUM(Periodicity, Identity(0, 2), SingleFromKernel);
VXAPI_ENUM(ParameterDirection, Identity(0, 1));
VXAPI_ENUM(GeometryCategory, Identity(0, 4));
VXAPI_ENUM(GeometryCopyOption, Identity(0, 2));
// The entries cover 0 to 6 on both sides without overlap: 3, 4 and 5 pair with 4, 5 and 6, and 6
// pairs with 3.
VXAPI_ENUM(ContinuityOrder, Identity(0, 2), Run(3, 5, 4), Pair(6, 3));
VXAPI_ENUM(Handedness, Identity(0, 1));
VXAPI_ENUM(ParameterBoundKind, Identity(0, 4), FixedCount(2));
VXAPI_ENUM(ParameterDataEnum3, Identity(0, 3));
VXAPI_ENUM(ExtensionOption, Identity(0, 4));

VXAPI_RECORD(ParameterData, Value(interval), Value(bounds), Value(periodicity), Value(kind),
             Value(flag));

}  // namespace vxapi
