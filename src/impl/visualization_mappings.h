// Mappings of the visualization interface.
#pragma once

#include "callbacks/graphic_output_adapters.h"
#include "convert/basic_mappings.h"
#include "convert/entity_mappings.h"
#include "convert/render_mappings.h"
#include "frame/mapping.h"
#include "tarn/visualization_types.h"

namespace vxapi {

VXAPI_ENUM(BodyPickOption1, Identity(0, 3));
VXAPI_ENUM(BodyPickOption2, Identity(0, 1));
VXAPI_ENUM(RenderGeometryOption3, Identity(0, 1));
VXAPI_ENUM(RenderFacetOption3, Identity(0, 1));
VXAPI_ENUM(RenderFacetOption4, Identity(0, 3));
VXAPI_ENUM(RenderFacetOption5, Identity(0, 1));
VXAPI_ENUM(RenderFacetOption6, Identity(0, 1));
VXAPI_ENUM(RenderFacetOption7, Identity(0, 1));
VXAPI_ENUM(RenderFacetOption8, Identity(0, 1));
VXAPI_ENUM(RenderLineOption1, Identity(0, 1));
VXAPI_ENUM(RenderLineOption2, Identity(0, 2));

VXAPI_PLAIN(BodyPickItem);
VXAPI_PLAIN(PickRay);

VXAPI_RECORD(BodyPickOptions, Value(value1), Value(value2), Value(value3), Value(value4),
             Value(flag1), Value(flag2), Value(flag3), Value(realValue1), Value(flag4),
             Value(realValue2), Value(flag5), Value(realValue3), Value(flag6), Value(flag7),
             Value(realValue4), Value(word), Value(vector1), Value(vector2), Value(option1),
             Value(realValue5), Value(classCount), Array(classes, classCount), Value(option2));
VXAPI_RECORD(BodyPickResult, Value(count1), Array(items1, count1), Value(value1), Value(count2),
             Array(items2, count2), Value(value2), Value(count3), Array(items3, count3),
             Value(value3), SingleFromKernel);
VXAPI_NAMES(BodyPickTopologiesResult);

// The kernel has `realValue2` before `realValue1`; each keeps its name.
VXAPI_RECORD(RenderGeometryOptions, Value(value), Value(option1), Value(realValue1),
             Value(realValue2), PublicOnly(reserved1), Value(option3), Value(option2),
             PublicOnly(reserved2), KernelOnly(word1), KernelOnly(word2), KernelOnly(word3));
VXAPI_RECORD(RenderFacetSettings, Value(value), Value(option), PublicOnly(reserved1), Value(flag1),
             Value(realValue1), Value(flag2), Value(realValue2), Value(flag3), Value(realValue3),
             PublicOnly(flag4), PublicOnly(realValue4), Value(flag5), Value(realValue5),
             Value(flag6), Value(realValue6), Value(flag7), Value(realValue7), Value(flag8),
             Value(realValue8), Value(flag9), Value(realValue9), PublicOnly(reserved2));
VXAPI_RECORD(RenderFacetModes, Value(value1), Value(option3), Value(option4), Value(option5),
             Value(option6), Value(option7), Value(value2), Value(option8), Value(option1),
             Value(option2), KernelOnly(value3));
VXAPI_RECORD(RenderTopologyFacetOptions, Value(settings), Value(modes), Callback(callbacks));
VXAPI_RECORD(RenderTopologyLineOptions, Value(value), Value(option1), Value(option2),
             PublicOnly(reserved1), Value(flag1), Value(realValue1), Value(flag2),
             Value(realValue2), Value(flag3), Value(realValue3), PublicOnly(reserved2),
             Callback(callbacks));

}  // namespace vxapi
