// Mappings of the repair interface.
#pragma once

#include "convert/body_mappings.h"
#include "convert/defect_mappings.h"
#include "convert/parameter_mappings.h"
#include "convert/repair_mappings.h"
#include "convert/result_mappings.h"
#include "frame/mapping.h"
#include "tarn/defect_fix_types.h"
#include "tarn/repair_types.h"

namespace vxapi {

VXAPI_ENUM(SewOption2, Pair(0, 0));
VXAPI_ENUM(SewOption3, Pair(0, 0));
VXAPI_ENUM(SewOption4, Pair(1, 1));
VXAPI_ENUM(SewOption5, Pair(0, 0));
VXAPI_ENUM(SewResultKind, Identity(0, 3));
VXAPI_ENUM(KnitOption, Identity(0, 3));
VXAPI_ENUM(KnitApplyResultEnum1, Identity(0, 2));
// Not a slip: every value of this one reaches the kernel as 0.
VXAPI_ENUM(FillHoleOption1, Pair(2, 0));
VXAPI_ENUM(FillHoleOption2, Pair(0, 0), Pair(3, 1));
VXAPI_ENUM(FillHoleResult, Identity(0, 6), SingleFromKernel);
VXAPI_ENUM(RepairBodyResult, Identity(0, 3), SingleFromKernel);
VXAPI_ENUM(RepairShellsOption, Identity(0, 1));
VXAPI_ENUM(RepairShellsResult, Identity(0, 2), SingleFromKernel);
VXAPI_ENUM(DeleteFacesOption2, Identity(0, 2));
VXAPI_ENUM(DeleteFacesOption3, Identity(0, 2));
VXAPI_ENUM(OptimiseEdgeOption1, Identity(0, 1));
VXAPI_ENUM(OptimiseEdgeOption2, Identity(0, 1));
VXAPI_ENUM(OptimiseEdgeResult, Identity(0, 1), SingleFromKernel);
VXAPI_ENUM(OptimiseVertexOption, Identity(0, 1));
VXAPI_ENUM(OptimiseVertexResult, Identity(0, 1), SingleFromKernel);
VXAPI_ENUM(SurfaceFixOption, Identity(0, 3));
VXAPI_ENUM(SelfIntersectionFixResultEnum1, Identity(0, 1));
VXAPI_ENUM(IdentifyRedundantOption, Identity(0, 1));

VXAPI_PLAIN(DeleteEdgesOptions);
VXAPI_PLAIN(FaceDeleteFromSheetOptions);
VXAPI_PLAIN(FindKnitPatternOptions);
VXAPI_PLAIN(RepairEdgeOptions);
VXAPI_PLAIN(RepairFaceOptions);
VXAPI_PLAIN(SurfaceFixDegeneratesOptions);

VXAPI_RECORD(SewOptions, Value(value), PublicOnly(reserved1), Value(flag1), Value(flag2),
             Value(option1), PublicOnly(reserved2), Value(option2), Value(option3), Value(option4),
             Value(option5));
VXAPI_RECORD(SewResultItem, Value(kind), Value(word), Value(value));
VXAPI_RECORD(KnitOptions, Value(value), Value(option));
VXAPI_RECORD(KnitPattern, Value(value), HandedOver(array1), HandedOver(array2), Value(value2),
             HandedOver(array3));
VXAPI_RECORD(KnitApplyOptions, Value(value), Value(option), Value(flag1), Value(flag2));
VXAPI_RECORD(KnitApplyResult, Value(value), Value(word), Value(outcome), SingleFromKernel);
VXAPI_RECORD(FillHoleOptions, Value(value), Value(option1), PublicOnly(reserved1), Value(flag),
             Value(option2), Value(continuity), Value(count1), Value(array1), PublicOnly(reserved2),
             Value(count2), Value(array2), PublicOnly(reserved3));
VXAPI_RECORD(RepairBodyOptions, Value(value), Value(realValue), KernelOnly(fixedFlag1), Value(flag),
             KernelOnly(fixedFlag2));
VXAPI_RECORD(RepairShellsOptions, Value(value), Value(bodyType), Value(option));
VXAPI_RECORD(DeleteFacesOptions, Value(value), Value(removalOption), Value(option2), Value(flag1),
             Value(flag2), Value(option1), Value(option3));
VXAPI_RECORD(OptimiseEdgeOptions, Value(value), Value(realValue), Value(option1), Value(option2));
VXAPI_RECORD(OptimiseVertexOptions, Value(value), Value(realValue), Value(option));
VXAPI_RECORD(SurfaceDegeneracyFixResult, Value(value), Value(outcome), Value(word), Value(words),
             SingleFromKernel);
VXAPI_RECORD(SurfaceFixSelfIntersectionsOptions, Value(value), Value(fixOption), Value(flag1),
             Value(surfaceOption), Value(realValue), Value(flag2), Value(words));
VXAPI_RECORD(SelfIntersectionFixItem, Value(value), Value(outcome), Value(word));
VXAPI_RECORD(SelfIntersectionFixResult, Value(count), Array(items, count), Value(outcome),
             SingleFromKernel);
VXAPI_RECORD(DeleteRedundantOptions, Value(value), Value(option1), Value(option2),
             PublicOnly(reserved), Value(value2), Value(word));
VXAPI_RECORD(IdentifyRedundantOptions, Value(value), Value(option1), Value(option2),
             PublicOnly(reserved1), Value(option3), PublicOnly(reserved2));

}  // namespace vxapi
