// Shared mappings of Boolean operations and sections.
#pragma once

#include "convert/basic_mappings.h"
#include "convert/imprint_mappings.h"
#include "frame/mapping.h"
#include "tarn/boolean_types.h"

namespace vxapi {

VXAPI_ENUM(BooleanOption1, Pair(0, 2), Pair(1, 1), Pair(2, 0));
VXAPI_ENUM(BooleanOption2, Identity(0, 2));
VXAPI_ENUM(BooleanOption3, Identity(0, 1), Pair(2, 3), Pair(3, 2));
VXAPI_ENUM(BooleanResult1, Identity(0, 1), Pair(3, 2));
VXAPI_ENUM(BooleanResult2, Pair(0, 0), Pair(5, 1));
VXAPI_ENUM(SectionOption1, Identity(0, 2));
VXAPI_ENUM(SectionOption2, Identity(0, 1));
VXAPI_ENUM(SectionResultEnum, Pair(0, 0));

VXAPI_RECORD(BooleanResultItem, Value(result), Value(value), HandedOver(array));
VXAPI_NAMES(BooleanBodiesReportItem);
VXAPI_RECORD(BooleanResultReport, KernelOnly(leadingValue), Value(result), Value(value),
             HandedOver(array), Value(itemCount), Array(items, itemCount), SingleFromKernel);
VXAPI_NAMES(BooleanBodiesReport);
VXAPI_RECORD(SectionOptions, Value(value), Value(option1), Pointer(imprintOptions), Value(flag1),
             Value(flag2), Value(flag3), Value(option2), Value(realValue1), Value(realValue2),
             Value(flag4), Value(flag5));
VXAPI_RECORD(SectionResultItem, Value(kind), Value(value), HandedOver(array));
VXAPI_RECORD(SectionResult, PublicOnly(reserved), Value(count1), HandedOver(array1), Value(count2),
             HandedOver(array2), Value(count3), HandedOver(array3), Value(count4),
             HandedOver(array4), Value(itemCount), Array(items, itemCount), SingleFromKernel);

}  // namespace vxapi
