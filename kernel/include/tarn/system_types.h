// The kernel's forms of the numbered records of `ApiSystem`.
#pragma once

#include "tarn/advanced_geometry_types.h"
#include "tarn/analysis_types.h"
#include "tarn/bspline_types.h"
#include "tarn/curve_types.h"
#include "tarn/defect_fix_types.h"
#include "tarn/defect_types.h"
#include "tarn/imprint_types.h"
#include "tarn/neutral_sheet_types.h"
#include "tarn/partition_types.h"
#include "tarn/repair_types.h"
#include "vxapi/system_types.h"

namespace tarn {

using vxapi::NestedArrayRecord12;
using vxapi::NestedArrayRecord14;
using vxapi::NestedArrayRecord15;
using vxapi::NestedArrayRecord17;
using vxapi::NestedArrayRecord2;
using vxapi::NestedArrayRecord25;
using vxapi::NestedArrayRecord3;
using vxapi::NestedArrayRecord4;
using vxapi::NestedArrayRecord6;
using vxapi::NestedArrayRecord8;

using NestedArrayRecord1 = FaceOutputTrimmedSurfaceResult;
using NestedArrayRecord5 = TrimNeutralSheetsRecord;
using NestedArrayRecord7 = KnitPattern;
using NestedArrayRecord9 = BCurveBySplineResult;
using NestedArrayRecord10 = PolylineData;
using NestedArrayRecord11 = FaceReparameterizeSurfaceResult;
using NestedArrayRecord13 = ProjectionList;
using NestedArrayRecord16 = ImprintResult;
using NestedArrayRecord18 = CurveDegeneracyFixList;
using NestedArrayRecord19 = CurveSelfIntersectionFixList;
using NestedArrayRecord20 = PositionVectorsInFaceResult;
using NestedArrayRecord21 = CurveDegeneracyList;
using NestedArrayRecord22 = SurfaceDegeneracyList;
using NestedArrayRecord23 = PartitionMarksResult;
using NestedArrayRecord24 = SelfIntersectionFixResult;

}  // namespace tarn
