// Shared mappings of B-curves and B-surfaces.
#pragma once

#include "convert/basic_mappings.h"
#include "frame/mapping.h"
#include "tarn/bspline_types.h"

namespace vxapi {

VXAPI_ENUM(BCurveDataEnum1, Identity(0, 6));
VXAPI_ENUM(BSurfaceDataEnum1, Identity(0, 11));
VXAPI_ENUM(BSplineDataEnum2, Identity(0, 6));
VXAPI_ENUM(BSplineDataEnum3, Identity(0, 2));
VXAPI_ENUM(BSurfaceDataEnum5, Identity(0, 3));
VXAPI_ENUM(PiecewiseDataEnum, Identity(0, 3));
VXAPI_ENUM(SplinewiseDataEnum1, Identity(0, 3));
VXAPI_ENUM(SplinewiseDataEnum2, Identity(0, 1));
VXAPI_ENUM(SplinewiseDataEnum3, Identity(0, 1));
VXAPI_ENUM(BSplineConversionOption1, Identity(0, 2));
VXAPI_ENUM(BSplineConversionResult1, Identity(0, 5), SingleFromKernel);
VXAPI_ENUM(BSplineConversionResult2, Identity(0, 1), SingleFromKernel);
VXAPI_ENUM(BSplineConversionResult3, Identity(0, 1), Pair(2, 3), Pair(3, 2), Run(5, 6, 4),
           SingleFromKernel);

VXAPI_RECORD(BCurveData, Value(degree), Value(vertexCount), Value(vertexDimension), Value(rational),
             HandedOver(vertices), Value(form), Value(knotCount), HandedOver(knotArray1),
             HandedOver(knotArray2), Value(knotType), Value(periodic), Value(closed),
             Value(selfIntersection), SingleFromKernel);
VXAPI_RECORD(BSurfaceData, Value(uDegree), Value(vDegree), Value(uVertexCount), Value(vVertexCount),
             Value(vertexDimension), Value(rational), HandedOver(vertices), Value(form),
             Value(uKnotCount), Value(vKnotCount), HandedOver(uKnotArray1), HandedOver(vKnotArray1),
             HandedOver(uKnotArray2), HandedOver(vKnotArray2), Value(uKnotType), Value(vKnotType),
             Value(flag1), Value(flag2), Value(flag3), Value(flag4), Value(selfIntersection),
             Value(kind), SingleFromKernel);
VXAPI_RECORD(BCurvePiecewiseData, Value(value1), Value(value2), Value(value3), Value(flag),
             Value(form), HandedOver(array), SingleFromKernel);
VXAPI_RECORD(BSurfacePiecewiseData, Value(value1), Value(value2), Value(value3), Value(value4),
             Value(value5), Value(flag), Value(form), HandedOver(array), SingleFromKernel);
VXAPI_RECORD(BCurveSplinewiseData, Value(value1), Value(value2), HandedOver(array1), Value(kinds1),
             Value(vectors), Value(kind3), HandedOver(array2), SingleFromKernel);
VXAPI_RECORD(BSurfaceSplinewiseData, Value(value1), Value(value2), Value(value3), Value(value4),
             HandedOver(array1), Value(kinds1), HandedOver(array2), HandedOver(array3),
             HandedOver(array4), HandedOver(array5), Value(kinds3), HandedOver(array6),
             HandedOver(array7), Value(kinds2), Value(vectors), SingleFromKernel);

}  // namespace vxapi
