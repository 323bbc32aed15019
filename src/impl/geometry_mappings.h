// Mappings of the geometry interface.
#pragma once

#include "callbacks/fitting_mappings.h"
#include "convert/basic_mappings.h"
#include "convert/bspline_mappings.h"
#include "convert/check_mappings.h"
#include "convert/curve_mappings.h"
#include "convert/parameter_mappings.h"
#include "convert/result_mappings.h"
#include "convert/surface_mappings.h"
#include "convert/transform_mappings.h"
#include "frame/mapping.h"
#include "tarn/geometry_types.h"

namespace vxapi {

VXAPI_ENUM(IsoparametricResult1, Identity(0, 1), SingleFromKernel);
VXAPI_ENUM(IsoparametricResult2, Identity(0, 2), SingleFromKernel);
VXAPI_ENUM(SPCurveOption1, Identity(0, 1));
VXAPI_ENUM(SPCurveOption2, Identity(0, 1));
VXAPI_ENUM(IsoparameterCurveOption, Identity(0, 2));
VXAPI_ENUM(FaceFitSourceKind, Identity(0, 3));
VXAPI_ENUM(TransformClassificationKind, Identity(0, 4));
VXAPI_ENUM(TransformTransformOption, Identity(0, 1));
VXAPI_ENUM(BCurveBySplineEnum1, Identity(0, 1));
VXAPI_ENUM(BCurveBySplineEnum2, Identity(0, 1));
VXAPI_ENUM(BCurveBySplineEnum3, Pair(0, 0), Pair(1, 2), Pair(2, 1));
VXAPI_ENUM(BCurveBySplineItemKind, Identity(0, 2));
VXAPI_ENUM(BCurveBySplineStatus, Identity(0, 8));
VXAPI_ENUM(EmbedResultKind, Identity(0, 5));
VXAPI_ENUM(EmbedCurveOptionsEnum1, Identity(0, 1));
VXAPI_ENUM(EmbedCurveResultKind, Identity(0, 6));

VXAPI_PLAIN(BCurveClampKnotsOptions);
VXAPI_PLAIN(BCurveKnotOptions);
VXAPI_PLAIN(BCurveLowerDegreeOptions);
VXAPI_PLAIN(BCurveMakeMatchedOptions);
VXAPI_PLAIN(BCurveRaiseDegreeOptions);
VXAPI_PLAIN(BCurveRemoveKnotsOptions);
VXAPI_PLAIN(BCurveReparameterizeOptions);
VXAPI_PLAIN(BSurfaceClampKnotsOptions);
VXAPI_PLAIN(BSurfaceKnotOptions);
VXAPI_PLAIN(BSurfaceLowerDegreeOptions);
VXAPI_PLAIN(BSurfaceRaiseDegreeOptions);
VXAPI_PLAIN(BSurfaceRemoveKnotsOptions);
VXAPI_PLAIN(BlendSurfaceData, SingleFromKernel);
VXAPI_PLAIN(CheckTransformOptions);
VXAPI_PLAIN(GeometryAuxiliaryRecord1);
VXAPI_PLAIN(GeometryAuxiliaryRecord2);
VXAPI_PLAIN(GeometryAuxiliaryRecord3);
VXAPI_PLAIN(GeometryCategoryOptions);
VXAPI_PLAIN(IsoparametricOptions);
VXAPI_PLAIN(LsqPlaneOptions);
VXAPI_PLAIN(PointData);
VXAPI_PLAIN(ViewTransformData);

// The kernel never sees this record, only its `transform`.
VXAPI_MAPPING(TransformTransformResult, TransformTransformResult, PlainCopy<Public, Kernel>);

VXAPI_RECORD(CurveDiscontinuityOptions, Value(value), Value(order), Value(flag), Value(range));
VXAPI_RECORD(SurfaceDiscontinuityOptions, Value(value), Value(order), Value(flag), Value(range1),
             Value(range2));
VXAPI_RECORD(SPCurveOptions, Value(value), Value(option1), Value(flag), Value(option2));
VXAPI_RECORD(IsoparameterCurveOptions, Value(value), Value(option), Value(flag));
VXAPI_RECORD(GeometryCopyOptions, Value(value1), Value(value2), Value(option1), Value(option2));
VXAPI_RECORD(GeometryCopyResult, Value(value), HandedOver(array), Value(results), SingleFromKernel);
VXAPI_NAMES(CopyGeometryResult);
VXAPI_RECORD(FaceFitSource, Value(kind), Value(value1), Value(value2), Value(value3),
             Value(vector1), Value(vector2));
VXAPI_RECORD(FaceFitOptions, Value(value), Value(source));

VXAPI_RECORD(ClassifyTransformOptions, Value(value), Value(option));
VXAPI_RECORD(TransformClassification, Value(kind), Value(realValue), Value(vector1), Value(vector2),
             Value(vector3), Value(vector4), Value(factor), SingleFromKernel);
VXAPI_RECORD(TransformTransformOptions, Value(value), Value(option1), Value(option2), Value(flag));

VXAPI_RECORD(BCurveByCurveOptions, Value(value1), Value(realValue), Value(flag1), Value(value2),
             Value(order), Value(flag2), Value(flag3));
VXAPI_RECORD(BCurveBySplineOptions, Value(value1), Value(range), Value(value2), Value(word1),
             Value(word2), Value(value3), Value(word3), Value(word4), Value(word5), Value(option1),
             Value(value4), Value(word6), Value(flag1), Value(realValue1), Value(flag2),
             Value(realValue2), Value(value5), Value(word7), Value(value6), Value(flag3),
             Value(value7), Value(word8), Value(word9), Value(option2), Value(option3),
             Value(flag4), Value(basis));
VXAPI_RECORD(BCurveBySplineResultItem, Value(value), Value(kind), Value(word1), Value(word2),
             Value(word3), Value(word4));
VXAPI_RECORD(BCurveBySplineResult, Value(count), Array(items, count), Value(status), Value(value),
             Value(option), SingleFromKernel);
VXAPI_RECORD(BSurfaceBySurfaceOptions, Value(value), Value(realValue), Value(flag1), Value(flag2),
             Value(option), Value(order));
VXAPI_RECORD(BSurfacesBySurfacesOptions, Value(value1), Value(realValue), Value(flag1),
             Value(value2), Value(flag2), Value(value3), Value(flag3), Value(option),
             PublicOnly(reserved), Value(value4));
VXAPI_RECORD(BSurfaceConversionResult, Value(result1), Value(value), Value(realValue),
             Value(result2));

VXAPI_RECORD(EmbedOptions, Value(value1), Value(value2), Value(word), Value(option1),
             Value(option2));
VXAPI_RECORD(EmbedResult, Value(count), HandedOver(array1), Array(kinds, count), HandedOver(array2),
             HandedOver(array3), SingleFromKernel);
VXAPI_NAMES(CurveEmbedInSurfaceResult);
VXAPI_RECORD(EmbedCurveOptions, PublicOnly(reserved), Value(value), Value(word), Value(option1),
             Value(option2), Value(flag1), Value(vector1), Value(flag2), Value(vector2),
             Value(option3));
VXAPI_RECORD(EmbedCurveResult, Value(count), Value(word1), Array(kinds, count), Value(word2),
             Value(word3));

}  // namespace vxapi
