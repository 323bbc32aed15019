// Shared mappings of curves.
#pragma once

#include "convert/basic_mappings.h"
#include "frame/mapping.h"
#include "tarn/curve_types.h"

namespace vxapi {

// Maps the curve enumerations and records between the public API and the kernel, with enumeration
// values the same on both sides.
VXAPI_ENUM(CurveVectorsOption, Identity(0, 2));
VXAPI_ENUM(EmbedOption1, Identity(0, 4));
VXAPI_ENUM(EmbedOption2, Identity(0, 2));

VXAPI_PLAIN(LineData, SingleFromKernel);
VXAPI_PLAIN(CircleData, SingleFromKernel);
VXAPI_PLAIN(EllipseData, SingleFromKernel);
VXAPI_PLAIN(SPCurveData, SingleFromKernel);

// `positions` is handed over without naming a count, so nothing here ties its length to `count`.
VXAPI_RECORD(PolylineData, Value(count), HandedOver(positions), Value(flag), Value(value),
             SingleFromKernel);

}  // namespace vxapi
