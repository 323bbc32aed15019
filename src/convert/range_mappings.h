// Shared mappings of ranges.
#pragma once

#include "convert/basic_mappings.h"
#include "convert/body_mappings.h"
#include "convert/entity_mappings.h"
#include "frame/mapping.h"
#include "tarn/range_types.h"

namespace vxapi {

// Maps range query options and results between the public API and the kernel, with enumeration
// values unchanged.
VXAPI_ENUM(RangeOption1, Identity(0, 1));
VXAPI_ENUM(RangeOption2, Identity(0, 1));
VXAPI_ENUM(RangeOption3, Identity(0, 1));
VXAPI_ENUM(RangeVectorKind, Identity(0, 2));
VXAPI_ENUM(RangeResultKind, Identity(0, 3));

// The ends come in a fixed two, so no count field accompanies them.
VXAPI_PLAIN(RangeEnd, FixedCount(2));
VXAPI_PLAIN(RangeResult);
VXAPI_PLAIN(RangeVectorResult);
VXAPI_NAMES(RangeToVectorResult);

VXAPI_RECORD(RangeVector, Value(kind), Value(pair), Value(vector));
// `entityClass` goes through the `EntityClass` table, whose numbers differ between the sides, so
// this record cannot be plain.
VXAPI_RECORD(RangeEntity, Value(flag), Value(entityClass), Value(values));
VXAPI_RECORD(RangeEntityEnd, Value(value1), Value(value2), Value(value3), Value(point), Value(pair),
             Value(classification));

}  // namespace vxapi
