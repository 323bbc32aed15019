// Mappings of the topology interface.
#pragma once

#include "convert/basic_mappings.h"
#include "convert/body_mappings.h"
#include "convert/check_mappings.h"
#include "convert/entity_mappings.h"
#include "convert/parameter_mappings.h"
#include "convert/result_mappings.h"
#include "frame/mapping.h"
#include "tarn/topology_types.h"

namespace vxapi {

VXAPI_ENUM(BodyConfig, Identity(0, 2), SingleFromKernel);
VXAPI_ENUM(LumpType, Identity(0, 2), SingleFromKernel);
VXAPI_ENUM(LoopType, Identity(0, 10), SingleFromKernel);
VXAPI_ENUM(CoedgeType, Identity(0, 2), SingleFromKernel);
VXAPI_ENUM(EdgeTypeDataEnum1, Identity(0, 2));
VXAPI_ENUM(EdgeTypeDataEnum3, Identity(0, 3));
VXAPI_ENUM(EdgeConvexity, Identity(0, 9), SingleFromKernel);
VXAPI_ENUM(VertexType, Identity(0, 3), SingleFromKernel);
VXAPI_ENUM(CategoriseGeometryOption, Identity(0, 1));
VXAPI_ENUM(AttachCurvesOption, Identity(0, 1));
VXAPI_ENUM(MakeCurveOption, Identity(0, 2));
VXAPI_ENUM(MakeCurveResult, Identity(0, 3), SingleFromKernel);
VXAPI_ENUM(SetPrecisionOption1, Identity(0, 1));
VXAPI_ENUM(SetPrecisionOption2, Identity(0, 1));

VXAPI_PLAIN(AdjacentFacesOptions);
VXAPI_PLAIN(ConvexityOptions);
VXAPI_PLAIN(InteriorVectorOptions);
VXAPI_PLAIN(LaminarEdge);
VXAPI_PLAIN(OuterLoopOptions);
VXAPI_PLAIN(ParentOptions);
VXAPI_PLAIN(ReverseEdgeOptions);
VXAPI_PLAIN(ReverseFaceOptions);
VXAPI_PLAIN(SetTypeOptions);
VXAPI_PLAIN(SplitFaceOptions);
VXAPI_PLAIN(TopologyQueryOptions);

VXAPI_RECORD(EdgeTypeData, Value(type1), PublicOnly(reserved), Value(type3), SingleFromKernel);
VXAPI_RECORD(CategoriseGeometryOptions, Value(value), Value(option));
VXAPI_RECORD(CopyTopologyOptions, Value(value), Value(classList), Value(flag1), Value(flag2));
VXAPI_RECORD(CreateTopologyOptions, Value(value), Value(bodyType));
VXAPI_RECORD(TopologyFault, Value(fault), Value(value), HandedOver(array));
VXAPI_RECORD(CreateTopologyResult, Value(value1), Value(value2), HandedOver(array),
             Value(faultCount), Array(faults, faultCount), SingleFromKernel);
VXAPI_NAMES(BodyCreateTopologyResult);
VXAPI_RECORD(AttachCurvesOptions, Value(value), PublicOnly(reserved1), Value(flag), Value(word),
             Value(copyOption), Value(attachOption), PublicOnly(reserved2));
VXAPI_RECORD(MakeCurveOptions, Value(value), Value(option));
VXAPI_RECORD(SetPrecisionOptions, Value(value), Value(option1), Value(option2));

}  // namespace vxapi
