// Shared mappings of offsets, tapers and other changes of faces.
#pragma once

#include "convert/basic_mappings.h"
#include "frame/mapping.h"
#include "tarn/offset_types.h"

namespace vxapi {

// Maps the options and results of offset and taper operations, some of which are numbered
// differently on the two sides. In `OffsetOption1`, 1 pairs with 3 and 4 with 1, while 3 has no
// entry on the left.
VXAPI_ENUM(OffsetOption1, Pair(0, 0), Pair(1, 3), Pair(2, 2), Pair(4, 1));
VXAPI_ENUM(OffsetOption2, Identity(0, 1));
// The range 2 to 5 shifts to 0 to 3, so 4 pairs with 2.
VXAPI_ENUM(FaceChangeOption, Run(2, 5, 0));
VXAPI_ENUM(TaperOption1, Identity(0, 4));
VXAPI_ENUM(TaperOption2, Identity(0, 1));
VXAPI_ENUM(TaperOption3, Identity(0, 2));
VXAPI_ENUM(OffsetWireOption1, Identity(0, 2));
VXAPI_ENUM(OffsetWireOption2, Identity(0, 6));
VXAPI_ENUM(OffsetEdgesResult, Identity(0, 5));

VXAPI_RECORD(OffsetWireRecord, Value(option), Value(word1), Value(word2));
VXAPI_RECORD(OffsetEdgesStatusRecord, Value(result), Value(value), Value(word), SingleFromKernel);

}  // namespace vxapi
