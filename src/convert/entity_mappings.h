// Shared mappings of entity classes.
#pragma once

#include "frame/mapping.h"
#include "tarn/entity_types.h"

namespace vxapi {

// Maps entity classes, whose numbering differs between the two sides, along with the lists and
// options used with them. A run shifts a whole range: 8 to 10 correspond to 6 to 8, while 7 pairs
// with 9.
VXAPI_ENUM(EntityClass, Pair(0, 0), Pair(1, 2), Pair(7, 9), Run(8, 10, 6), Pair(11, 10),
           Pair(12, 16), Pair(13, 11), Run(16, 19, 12), Run(20, 26, 17), Run(28, 35, 24),
           Run(37, 39, 32), Run(40, 43, 36), Pair(44, 41), Pair(45, 43), Pair(47, 44), Pair(48, 42),
           Pair(50, 45), Pair(57, 40));

VXAPI_RECORD(EntityClassList, Value(count), Array(classes, count));

VXAPI_ENUM(GroupOption, Identity(0, 2));
VXAPI_ENUM(CompoundOption, Identity(0, 1));

VXAPI_RECORD(GroupQueryOptions, Value(value1), Value(flag1), Value(option), Value(value2),
             Value(word), Value(flag2));

}  // namespace vxapi
