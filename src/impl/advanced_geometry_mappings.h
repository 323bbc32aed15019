// Mappings of the advanced geometry interface.
#pragma once

#include "convert/basic_mappings.h"
#include "convert/bspline_mappings.h"
#include "convert/curve_mappings.h"
#include "convert/defect_mappings.h"
#include "convert/intersection_mappings.h"
#include "convert/parameter_mappings.h"
#include "frame/mapping.h"
#include "tarn/advanced_geometry_types.h"
#include "tarn/defect_fix_types.h"
#include "tarn/intersection_types.h"

namespace vxapi {

VXAPI_ENUM(FaceCurveIntersectionKind, Identity(0, 1), Run(2, 10, 4), Run(11, 12, 2), Pair(13, 13));
VXAPI_ENUM(ExtendBCurveEndOption, Identity(0, 3));
VXAPI_ENUM(ExtendBCurveOption, Identity(0, 2));
VXAPI_ENUM(ExtendBCurveResultKind, Identity(0, 3));
VXAPI_ENUM(ExtendSurfaceOption, Identity(0, 4));
VXAPI_ENUM(ExtendSurfaceResultKind, Identity(0, 4), SingleFromKernel);
VXAPI_ENUM(BSurfaceJoinOption, Identity(0, 1));
VXAPI_ENUM(FairBCurveEndOption, Identity(0, 2));
VXAPI_ENUM(BridgeBSurfacesOption1, Identity(0, 3));
VXAPI_ENUM(BridgeBSurfacesOption2, Identity(0, 2));
VXAPI_ENUM(CurveMakeApproximationOption, Identity(0, 1));
VXAPI_ENUM(CurveFixSelfIntersectionsResultKind, Identity(0, 1));
VXAPI_ENUM(FaceReparameterizeResultKind, Identity(0, 3));
VXAPI_ENUM(FaceOutputTrimmedSurfaceOption1, Identity(0, 1));
VXAPI_ENUM(FaceOutputTrimmedSurfaceOption2, Pair(0, 0));
VXAPI_ENUM(CurveComputeVectorsOption1, Identity(0, 1));
VXAPI_ENUM(CurveComputeVectorsOption2, Identity(0, 2));
VXAPI_ENUM(TransformGeometryOption, Identity(0, 1));

VXAPI_PLAIN(AdvancedGeometryIntValue);
VXAPI_PLAIN(AdvancedGeometryValuePair);
VXAPI_PLAIN(BlendCreateSurfaceOptions);
VXAPI_PLAIN(CurveEvalCurvatureOptions);
VXAPI_PLAIN(CurveFixDegeneratesOptions);
VXAPI_PLAIN(FairBSurfaceOptions);
VXAPI_PLAIN(IntersectCurvesOptions);
VXAPI_PLAIN(IntersectSurfaceWithCurveOptions);
VXAPI_PLAIN(JoinBCurveOptions);
VXAPI_PLAIN(SimplifyFaceGeometriesOptions);

VXAPI_RECORD(IntersectFacesOptions, Value(value), Value(flag1), Value(realValues1), Value(flag2),
             Value(realValues2), Value(flag3), Value(realValues3), Value(flag4), Value(realValues4),
             PublicOnly(reserved));
VXAPI_RECORD(IntersectFaceWithSurfaceOptions, Value(value), Value(flag1), Value(realValues1),
             Value(flag2), Value(realValues2), Value(flag3), Value(realValues3), Value(flag4),
             Value(realValues4), PublicOnly(reserved));
VXAPI_RECORD(IntersectSurfacesOptions, Value(value), Value(flag1), Value(realValues1), Value(flag2),
             Value(realValues2), Value(flag3), Value(realValues3), Value(flag4), Value(realValues4),
             PublicOnly(reserved));
VXAPI_RECORD(ExtendBCurveEnd, Value(extension), Value(option), Value(realValue));
VXAPI_RECORD(ExtendBCurveOptions, Value(value), Value(firstEnd), Value(secondEnd), Value(option));
VXAPI_RECORD(ExtendBCurveResult, Value(kind), Value(value), PublicOnly(reserved), SingleFromKernel);
VXAPI_RECORD(ExtendSurfaceOptions, Value(value), Value(option), Value(realValues1),
             Value(realValues2), Value(words1), Value(words2), Value(flag), Value(extension));
VXAPI_RECORD(FairBCurveEnds, Value(first), Value(second));
VXAPI_RECORD(FairBCurveOptions, Value(value), Value(realValue), Value(flag1), Value(flag2),
             Value(realValue2), Value(ends), Value(interval));
VXAPI_RECORD(BridgeBSurfacesOptions, Value(option1), Value(option2), Value(flag1), Value(flag2),
             Value(flag3));
VXAPI_RECORD(CurveMakeApproximationOptions, Value(value), Value(option), Value(tolerance));
VXAPI_RECORD(CreateBCurvesByCurvesOptions, Value(value), Value(realValue), Value(flag1),
             Value(value2), Value(option), Value(continuity), Value(flag2), Value(flag3),
             Value(value3));
VXAPI_RECORD(CreateBCurvesByCurvesResult, Value(result1), Value(value), Value(tolerance),
             Value(result2));
VXAPI_RECORD(CurveDegeneracyFix, Value(value), Value(outcome), Value(word), Value(word2));
VXAPI_RECORD(CurveDegeneracyFixList, Value(count), Array(items, count), SingleFromKernel);
VXAPI_RECORD(CurveFixSelfIntersectionsOptions, Value(value), Value(fixOption), Value(flag1),
             Value(realValue), Value(flag2), Value(realValue2));
VXAPI_RECORD(CurveSelfIntersectionFix, Value(value), Value(outcome), Value(word));
VXAPI_RECORD(CurveSelfIntersectionFixList, Value(count), Array(items, count), Value(outcome),
             SingleFromKernel);
VXAPI_RECORD(FaceReparameterizeSurfaceOptions, Value(value), PublicOnly(reserved1), Value(flag1),
             Value(flag2), Value(flag3), Value(flag4), Value(words1), Value(flag5), Value(words2),
             PublicOnly(reserved2));
VXAPI_RECORD(FaceReparameterizeSurfaceResult, Value(count), HandedOver(array1), Array(kinds, count),
             Value(value), HandedOver(array2), SingleFromKernel);
VXAPI_RECORD(FaceOutputTrimmedSurfaceOptions, Value(value), Value(option1), Value(flag1),
             Value(flag2), Value(realValue), Value(flag3), Value(option2), Value(realValue2),
             PublicOnly(reserved));
VXAPI_RECORD(FaceOutputTrimmedSurfaceResult, Value(value), HandedOver(array1), HandedOver(array2),
             HandedOver(array3), HandedOver(array4));
VXAPI_RECORD(CurveComputeVectorsOptions, Value(value), Value(flag1), Value(words),
             Value(vectorsOption), Value(option1), Value(flag2), Value(realValue), Value(option2));
VXAPI_RECORD(TransformGeometryOptions, Value(value), Value(realValue), Value(option), Value(flag1),
             Value(flag2));

}  // namespace vxapi
