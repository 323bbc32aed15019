// Mappings of what the graphic-output callbacks are given.
#pragma once

#include "frame/mapping.h"
#include "tarn/graphic_output_types.h"
#include "vxapi/graphic_output_types.h"

namespace vxapi {

VXAPI_ENUM(GraphicOutputCode, Identity(0, 6));
VXAPI_ENUM(GraphicOutputReturnCode, Identity(0, 1), SingleToKernel);
VXAPI_ENUM(GraphicOutputSlot0Option, Identity(0, 1));
VXAPI_ENUM(GraphicOutputSlot1DataEnum, Identity(0, 7));
VXAPI_ENUM(GraphicOutputSlot2DataEnum1, Identity(0, 4));
VXAPI_ENUM(GraphicOutputSlot2DataEnum2, Identity(0, 4));
VXAPI_ENUM(GraphicOutputSlot2DataEnum3, Identity(0, 3));
VXAPI_ENUM(GraphicOutputSlot2DataEnum4, Identity(0, 4));

VXAPI_RECORD(GraphicOutputSlot1Data, Value(kind), Value(value1), Value(value2));
VXAPI_RECORD(GraphicOutputSlot2Data, Value(option1), Value(option2), Value(option3),
             Value(option4));

VXAPI_ENUM(LegacyGoReturnCode, Identity(0, 1), SingleToKernel);
VXAPI_ENUM(LegacyGoExtraOption, Identity(0, 1));
VXAPI_ENUM(LegacyGoSlot0Code, Identity(0, 13));
VXAPI_ENUM(LegacyGoSlot0Item, Identity(0, 0));
VXAPI_ENUM(LegacyGoSlot0DataEnum, Identity(0, 1));
VXAPI_ENUM(LegacyGoSlot2Code, Identity(0, 0));
VXAPI_ENUM(LegacyGoSlot2Option, Identity(0, 1), SingleFromKernel);
VXAPI_ENUM(LegacyGoSlot3Code, Identity(0, 3));
VXAPI_ENUM(LegacyGoSlot3Item, Identity(0, 7), Identity(50, 57), Identity(100, 103));
VXAPI_ENUM(LegacyGoSlot3DataEnum, Identity(0, 1));
VXAPI_ENUM(LegacyGoSlot4Code, Identity(0, 14));
VXAPI_ENUM(LegacyGoSlot4Item, Identity(0, 9));
VXAPI_ENUM(LegacyGoSlot4DataEnum, Identity(0, 1));
VXAPI_ENUM(LegacyGoSlot4DataEnum1, Identity(0, 4));
VXAPI_ENUM(LegacyGoSlot4DataEnum2, Identity(0, 4));
VXAPI_ENUM(LegacyGoSlot4DataEnum3, Identity(0, 4));
VXAPI_ENUM(LegacyGoSlot4DataEnum4, Identity(0, 4));
VXAPI_ENUM(LegacyGoSlot5Code, Identity(0, 1));
VXAPI_ENUM(LegacyGoSlot5Option, Identity(0, 1), SingleFromKernel);
VXAPI_ENUM(LegacyGoSlot5DataEnum, Identity(0, 0));

VXAPI_RECORD(LegacyGoSlot0DataEntry, Value(kind), Value(word));
VXAPI_RECORD(LegacyGoSlot0Data, Value(count), Array(entries, count), SingleFromKernel);
VXAPI_RECORD(LegacyGoSlot3DataEntry, Value(kind), Value(word));
VXAPI_RECORD(LegacyGoSlot3Data, Value(count), Array(entries, count), SingleFromKernel);
VXAPI_RECORD(LegacyGoSlot4DataEntry, Value(kind), Value(word));
VXAPI_RECORD(LegacyGoSlot4Data, Value(option1), Value(option2), Value(option3), Value(option4),
             Value(count), Array(entries, count), SingleFromKernel);
VXAPI_RECORD(LegacyGoSlot4DataEnum2List, Value(count), Array(options, count));
VXAPI_RECORD(LegacyGoSlot5DataEntry, Value(kind), Value(word));
VXAPI_RECORD(LegacyGoSlot5Data, Value(count), Array(entries, count), SingleFromKernel);

}  // namespace vxapi
