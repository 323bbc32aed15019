// Shared mappings of results.
#pragma once

#include "convert/entity_mappings.h"
#include "frame/mapping.h"
#include "tarn/result_types.h"

namespace vxapi {

// Maps operation results between the public API and the kernel, with enumeration values unchanged.
// Result records are collected into lists that carry a count and an array.
VXAPI_ENUM(ResultKind, Identity(0, 4));
VXAPI_ENUM(GeometryResultKind, Identity(0, 4));
VXAPI_ENUM(OperationStatus, Identity(0, 38));

// `count` sizes `classes`, which need converting because entity classes are numbered differently
// on the two sides.
VXAPI_RECORD(ResultRecord, Value(kind), Value(count), HandedOver(entities), Array(classes, count),
             Value(secondValue), HandedOver(secondArray));
VXAPI_RECORD(ResultList, Value(count), Array(records, count), SingleFromKernel);
VXAPI_RECORD(GeometryResultRecord, Value(kind), Value(count), HandedOver(entities),
             Array(classes, count), Value(secondValue), HandedOver(secondArray));
VXAPI_RECORD(GeometryResultList, Value(count), Array(records, count), SingleFromKernel);

VXAPI_RECORD(OperationStatusRecord, Value(status), Value(value), Value(word), SingleFromKernel);

}  // namespace vxapi
