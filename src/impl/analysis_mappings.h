// Mappings of the analysis interface.
#pragma once

#include "convert/basic_mappings.h"
#include "convert/body_mappings.h"
#include "convert/box_mappings.h"
#include "convert/check_mappings.h"
#include "convert/defect_mappings.h"
#include "convert/range_mappings.h"
#include "frame/mapping.h"
#include "tarn/analysis_types.h"

namespace vxapi {

VXAPI_ENUM(CheckOption8, Identity(0, 1));
VXAPI_ENUM(MassPropertiesOption1, Identity(0, 3));
VXAPI_ENUM(MassPropertiesOption2, Identity(0, 1));
VXAPI_ENUM(MassPropertiesOption3, Identity(0, 2));
VXAPI_ENUM(MassPropertiesOption4, Identity(0, 3));
VXAPI_ENUM(MassPropertiesOption5, Identity(0, 1));
VXAPI_ENUM(ClashRecordEnum, Identity(0, 4), Pair(7, 5));
VXAPI_ENUM(TopologyNonAlignedBoxOption, Identity(0, 1));
VXAPI_ENUM(AnalysisOption, Identity(0, 2));

VXAPI_PLAIN(BodyExtremeOptions);
VXAPI_PLAIN(CurveBoxOptions);
VXAPI_PLAIN(CurveDegeneracyOptions);
VXAPI_PLAIN(CurveSelfIntersectionOptions);
VXAPI_PLAIN(RangeHead);
VXAPI_PLAIN(SurfaceBoxOptions);
VXAPI_PLAIN(SurfaceDegeneracyOptions);
VXAPI_PLAIN(SurfaceSelfIntersectionOptions);
VXAPI_PLAIN(TopologyBoxOptions);

// The kernel has `option7` before `option6`; each keeps its name.
VXAPI_RECORD(CheckBodyOptions, Value(value1), Value(value2), Value(option1), Value(option2),
             PublicOnly(reserved1), Value(option3), Value(option4), Value(option5), Value(option6),
             Value(option7), Value(option8), Value(option9), PublicOnly(reserved2));
VXAPI_RECORD(CheckFaceOptions, Value(value1), Value(value2), Value(option1), Value(option2),
             PublicOnly(reserved1), Value(option3), Value(option4), Value(option5), Value(option6),
             PublicOnly(reserved2));
VXAPI_RECORD(CheckEdgeOptions, Value(value1), Value(value2), Value(option1), Value(option2),
             Value(option3), Value(option4), PublicOnly(reserved));
VXAPI_RECORD(CheckGeometryOptions, Value(value1), Value(value2), Value(option1),
             PublicOnly(reserved));

VXAPI_RECORD(MassPropertiesOptions, Value(value1), Value(option1), Value(option2), Value(option3),
             Value(flag1), Value(flag2), Value(realValue), Value(option4), Value(secondOption4),
             Value(value2), Value(word), Value(option5));
VXAPI_RECORD(ClashOptions, Value(value1), Value(value2), Value(word1), Value(word2), Value(flag1),
             Value(flag2), PublicOnly(reserved));
VXAPI_RECORD(ClashRecord, Value(value1), Value(value2), Value(value3), Value(value4), Value(kind));

VXAPI_RECORD(TopologyBoxResult, Value(value), Value(box), Value(count), Array(boxes, count),
             SingleFromKernel);
VXAPI_NAMES(BoxOfTopologyResult);
VXAPI_RECORD(TopologyNonAlignedBoxOptions, Value(value), Value(flag1), Value(words1), Value(flag2),
             Value(words2), Value(option));

VXAPI_RECORD(RangeEntitiesOptions, Value(value), Value(flag1), Value(word1), Value(flag2),
             Value(word2), Value(option1), Value(option2), Value(vectorCount1),
             Array(vectors1, vectorCount1), Value(vectorCount2), Array(vectors2, vectorCount2),
             Value(entityCount1), Array(entities1, entityCount1), Value(entityCount2),
             Array(entities2, entityCount2));
VXAPI_RECORD(RangeEntitiesToVectorsOptions, Value(value), Value(flag1), Value(word1), Value(flag2),
             Value(word2), Value(option2), Value(vectorCount), Array(vectors, vectorCount));
VXAPI_RECORD(RangeEntitiesResult, Value(value), Value(count), Array(kinds, count),
             HandedOver(distances), Array(ends1, count), Array(ends2, count), SingleFromKernel);
VXAPI_RECORD(RangeEntitiesToVectorsResult, Value(value), Value(count), Array(kinds, count),
             HandedOver(distances), Array(ends, count), SingleFromKernel);

VXAPI_RECORD(RangeGeometryOptions, Value(head), Value(vector1), Value(vector2), Value(option1),
             Value(entity1), Value(entity2), Value(option3));
VXAPI_RECORD(RangeGeometriesOptions, Value(head), Value(option1), Pointer(entity1),
             Pointer(entity2), Value(option3));
VXAPI_RECORD(RangeTopologyOptions, Value(head), Value(vector1), Value(vector2), Value(option1),
             Value(option3));
VXAPI_RECORD(RangeTopologiesOptions, Value(head), Value(option1), Value(option3));
VXAPI_RECORD(RangeTopologyToGeometryOptions, Value(head), Value(vector1), Value(vector2),
             Value(option1), Value(entity), Value(option3));
VXAPI_RECORD(RangeTopologiesToGeometriesOptions, Value(head), Value(option1), Pointer(entity),
             Value(option3));
VXAPI_RECORD(RangeGeometryLocalOptions, Value(value), PublicOnly(reserved));

VXAPI_RECORD(RangeGeometriesToVectorOptions, Value(head), Value(option3));
VXAPI_RECORD(RangeGeometryToVectorOptions, Value(head), Value(vector), Value(option3));
VXAPI_RECORD(RangeGeometryToVectorsOptions, Value(head), Pointer(vector), Value(option3));
VXAPI_RECORD(RangeTopologiesToVectorOptions, Value(head), Value(option3), Value(option2));
VXAPI_RECORD(RangeTopologyToVectorOptions, Value(head), Value(vector), Value(option3),
             Value(option2));
VXAPI_RECORD(RangeGeometryLocalVectorOptions, Value(value), PublicOnly(reserved));

// The kernel has these fields in another order, with `array2` before `array1`.
VXAPI_RECORD(PositionVectorsInFaceInput, Value(count1), Value(array1), Value(count2), Value(array2),
             Value(count3), Value(array3), Value(flag));
VXAPI_RECORD(PositionVectorsInFaceResult, Value(count), HandedOver(array));

}  // namespace vxapi
