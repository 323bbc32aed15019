// Shared mappings of lofts, sweeps, spins and extrusions.
#pragma once

#include "convert/basic_mappings.h"
#include "convert/bspline_mappings.h"
#include "frame/mapping.h"
#include "tarn/sweep_types.h"

namespace vxapi {

// Maps sweep and loft options, results and profiles between the public API and the kernel.
VXAPI_ENUM(SweepOption1, Identity(0, 1));
VXAPI_ENUM(ProfileOption, Identity(0, 2));
VXAPI_ENUM(SweepResult, Identity(0, 3));

VXAPI_PLAIN(LoftProfileBodyPair);

// Counts nest: each item has its own `count` of pairs, and the list below has a separate count of
// items.
VXAPI_RECORD(LoftProfileBodyItem, Value(value), Value(count), Array(pairs, count));
VXAPI_RECORD(LoftProfileBodyItemList, Value(count), Array(items, count));
VXAPI_RECORD(SweepProfileBodiesItem, Value(value1), Value(value2), Value(value3), Value(flag1),
             Value(array1), Value(value4), Value(array2), Value(array3), Value(knotType),
             Value(flag2), Value(flag3));

}  // namespace vxapi
