// Shared mappings of error reports.
#pragma once

#include "frame/mapping.h"
#include "tarn/error_types.h"

namespace vxapi {

// Maps error reports in both directions, since the record carries the single-item marker both to
// and from the kernel.
VXAPI_ENUM(ErrorReportKind, Identity(0, 3));

VXAPI_RECORD(ErrorReport, Value(text1), Value(code), Value(text2), Value(text3), Value(kind),
             PublicOnly(reserved), Value(text4), Value(value1), Value(value2), SingleToKernel,
             SingleFromKernel);

}  // namespace vxapi
