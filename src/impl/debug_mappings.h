// Mappings of the debug interface.
#pragma once

#include "convert/check_mappings.h"
#include "convert/entity_mappings.h"
#include "convert/error_mappings.h"
#include "convert/report_mappings.h"
#include "frame/mapping.h"
#include "tarn/debug_types.h"

namespace vxapi {

VXAPI_ENUM(BodyCompareEnum1, Identity(0, 1));
VXAPI_ENUM(BodyCompareEnum2, Identity(0, 2), Pair(5, 3));
VXAPI_ENUM(BodyCompareEnum3, Identity(0, 1));
VXAPI_ENUM(DebugReportOption1, Identity(0, 1));
VXAPI_ENUM(DebugReportOption2, Pair(0, 0));

VXAPI_PLAIN(BodyCompareOptions);

VXAPI_RECORD(BodyCompareItem, Value(kind), Value(value1), Value(value2));
VXAPI_RECORD(BodyCompareEntry, Value(kind), Value(firstValue1), Value(firstValue2),
             Value(firstWord), Value(firstClass), Value(firstFlag), Value(secondValue1),
             Value(secondValue2), Value(secondWord), Value(secondClass), Value(secondFlag));
VXAPI_RECORD(BodyCompareGroup, Value(value1), Value(value2), Value(count), Array(entries, count));
VXAPI_RECORD(BodyCompareResult, Value(kind1), Value(itemCount), Array(items, itemCount),
             Value(kind3), Value(groupCount), Array(groups, groupCount));
VXAPI_NAMES(DebugBodyCompareResult);
VXAPI_RECORD(ReportData, Value(name), Value(count), Array(records, count));
VXAPI_NAMES(Report);
VXAPI_RECORD(DebugReportOptions, Value(value), Value(flag1), Value(flag2), Value(flag3),
             Value(option1), Value(option2));
VXAPI_RECORD(SessionCheckOptions, PublicOnly(reserved1), Value(value1), Value(value2), Value(word),
             PublicOnly(reserved2));
VXAPI_RECORD(SessionCheckResult, Value(fault), Value(value), HandedOver(array));
VXAPI_NAMES(DebugCheckSessionFault);
VXAPI_RECORD(DebugBehaviourRecord, Value(value), PublicOnly(reserved));

}  // namespace vxapi
