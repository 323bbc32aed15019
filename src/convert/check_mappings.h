// Shared mappings of checks and faults.
#pragma once

#include "convert/basic_mappings.h"
#include "frame/mapping.h"
#include "tarn/check_types.h"

namespace vxapi {

VXAPI_ENUM(CheckFault, Identity(0, 8), Run(9, 12, 100), Run(13, 15, 200), Run(16, 25, 300),
           Run(26, 28, 400), Run(29, 35, 500), Run(36, 51, 600), Run(52, 56, 700),
           Run(57, 60, 1000), Run(61, 78, 1100), Run(79, 89, 1200), Pair(90, 1213),
           Run(91, 92, 1215), Pair(93, 1603), Pair(94, 800), Pair(95, 1400), Run(96, 107, 1500),
           Run(108, 109, 1600), Pair(110, 1401), Run(111, 112, 1403), Pair(113, 1604),
           Pair(114, 1602), Pair(115, 1605), SingleFromKernel);

VXAPI_ENUM(CheckOption1, Identity(0, 4));
VXAPI_ENUM(CheckOption2, Identity(0, 1));
VXAPI_ENUM(CheckOption3, Identity(0, 3));
VXAPI_ENUM(CheckOption4, Identity(0, 1));
VXAPI_ENUM(CheckOption5, Identity(0, 1));
VXAPI_ENUM(CheckOption6, Identity(0, 1));
VXAPI_ENUM(CheckOption7, Identity(0, 1));
VXAPI_ENUM(CheckOption9, Identity(0, 1));
VXAPI_ENUM(CheckAssemblyOption, Identity(0, 1));
VXAPI_ENUM(SpareEnumeration2, Identity(0, 1));

VXAPI_RECORD(CheckFaultRecord, Value(fault), Value(value1), Value(value2), Value(position));

}  // namespace vxapi
