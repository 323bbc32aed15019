#pragma once

#include <cstdint>

#include "vxapi/advanced_geometry_types.h"
#include "vxapi/analysis_types.h"
#include "vxapi/attribute_types.h"
#include "vxapi/basic_types.h"
#include "vxapi/boolean_types.h"
#include "vxapi/bspline_types.h"
#include "vxapi/component_types.h"
#include "vxapi/curve_types.h"
#include "vxapi/debug_types.h"
#include "vxapi/defect_fix_types.h"
#include "vxapi/defect_types.h"
#include "vxapi/export.h"
#include "vxapi/facet_types.h"
#include "vxapi/geometry_types.h"
#include "vxapi/imprint_types.h"
#include "vxapi/neutral_sheet_types.h"
#include "vxapi/partition_types.h"
#include "vxapi/repair_types.h"
#include "vxapi/report_types.h"
#include "vxapi/result_types.h"
#include "vxapi/session_types.h"
#include "vxapi/sweep_types.h"
#include "vxapi/system_types.h"
#include "vxapi/topology_types.h"
#include "vxapi/transform_types.h"
#include "vxapi/visualization_types.h"

namespace vxapi {

/// Releases results, and allocates from the kernel's memory.
///
/// `Free<Record>` releases everything that a record points to and sets those pointers to null; the
/// record itself stays the caller's. It accepts null, and a record that is already released, and
/// always returns 0. The two exceptions carry a warning.
class VXAPI_EXPORT ApiSystem {
 public:
  ApiSystem();
  ApiSystem(const ApiSystem&);
  ApiSystem& operator=(const ApiSystem&);
  virtual ~ApiSystem();

  /// Allocates a block as the kernel does for its results. Release it with `FreeMemory`.
  virtual ErrorCode AllocMemory(std::uint64_t size, void** block) = 0;

  /// Releases the result of `ApiSession::GotoMark`, with the arrays of each item.
  virtual ErrorCode FreeGotoMarkResult(GotoMarkResult* record) = 0;

  /// Releases the result of `ApiAdvancedGeometry::FaceOutputTrimmedSurface`.
  virtual ErrorCode FreeNestedArrayRecord1(NestedArrayRecord1* record) = 0;

  /// Releases the result of `ApiAttribute::GetAttributeDefinition`.
  virtual ErrorCode FreeAttributeDefinitionDescriptor(AttributeDefinitionDescriptor* record) = 0;

  /// Reserved: each returns `kNotImplemented`.
  virtual ErrorCode UnsupportedFree1(void* record) = 0;
  virtual ErrorCode UnsupportedFree2(void* record) = 0;
  virtual ErrorCode UnsupportedFree3(void* record) = 0;
  virtual ErrorCode UnsupportedFree4(void* record) = 0;
  virtual ErrorCode UnsupportedFree5(void* record) = 0;

  /// Releases the report of `ApiOperation::LoftProfileBody`.
  virtual ErrorCode FreeLoftProfileBodyResult(LoftProfileBodyReport* record) = 0;

  /// Reserved: each returns `kNotImplemented`.
  virtual ErrorCode UnsupportedFree6(void* record) = 0;
  virtual ErrorCode UnsupportedFree7(void* record) = 0;
  virtual ErrorCode UnsupportedFree8(void* record) = 0;
  virtual ErrorCode UnsupportedFree9(void* record) = 0;
  virtual ErrorCode UnsupportedFree10(void* record) = 0;
  virtual ErrorCode UnsupportedFree11(void* record) = 0;
  virtual ErrorCode UnsupportedFree12(void* record) = 0;
  virtual ErrorCode UnsupportedFree13(void* record) = 0;
  virtual ErrorCode UnsupportedFree14(void* record) = 0;
  virtual ErrorCode UnsupportedFree15(void* record) = 0;
  virtual ErrorCode UnsupportedFree16(void* record) = 0;
  virtual ErrorCode UnsupportedFree17(void* record) = 0;
  virtual ErrorCode UnsupportedFree18(void* record) = 0;
  virtual ErrorCode UnsupportedFree19(void* record) = 0;

  /// Releases the record's array. No operation hands this record out.
  /// Warning: the pointer keeps its value, so a second call frees it again.
  virtual ErrorCode FreeNestedArrayRecord2(NestedArrayRecord2* record) = 0;

  /// Reserved: each returns `kNotImplemented`.
  virtual ErrorCode UnsupportedFree20(void* record) = 0;
  virtual ErrorCode UnsupportedFree21(void* record) = 0;
  virtual ErrorCode UnsupportedFree22(void* record) = 0;

  /// Releases the record's array. No operation hands this record out.
  virtual ErrorCode FreeNestedArrayRecord3(NestedArrayRecord3* record) = 0;

  /// Reserved: returns `kNotImplemented`.
  virtual ErrorCode UnsupportedFree23(void* record) = 0;

  /// For a record that points to nothing: does nothing.
  virtual ErrorCode FreeFlatRecord1(void* record) = 0;

  /// Reserved: each returns `kNotImplemented`.
  virtual ErrorCode UnsupportedFree24(void* record) = 0;
  virtual ErrorCode UnsupportedFree25(void* record) = 0;
  virtual ErrorCode UnsupportedFree26(void* record) = 0;
  virtual ErrorCode UnsupportedFree27(void* record) = 0;
  virtual ErrorCode UnsupportedFree28(void* record) = 0;
  virtual ErrorCode UnsupportedFree29(void* record) = 0;
  virtual ErrorCode UnsupportedFree30(void* record) = 0;
  virtual ErrorCode UnsupportedFree31(void* record) = 0;
  virtual ErrorCode UnsupportedFree32(void* record) = 0;
  virtual ErrorCode UnsupportedFree33(void* record) = 0;

  /// For a record that points to nothing: does nothing.
  virtual ErrorCode FreeFlatRecord2(void* record) = 0;

  /// Reserved: each returns `kNotImplemented`.
  virtual ErrorCode UnsupportedFree34(void* record) = 0;
  virtual ErrorCode UnsupportedFree35(void* record) = 0;
  virtual ErrorCode UnsupportedFree36(void* record) = 0;
  virtual ErrorCode UnsupportedFree37(void* record) = 0;
  virtual ErrorCode UnsupportedFree38(void* record) = 0;
  virtual ErrorCode UnsupportedFree39(void* record) = 0;
  virtual ErrorCode UnsupportedFree40(void* record) = 0;

  /// Releases the record's arrays. No operation hands this record out.
  virtual ErrorCode FreeNestedArrayRecord4(NestedArrayRecord4* record) = 0;

  /// Reserved: each returns `kNotImplemented`.
  virtual ErrorCode UnsupportedFree41(void* record) = 0;
  virtual ErrorCode UnsupportedFree42(void* record) = 0;
  virtual ErrorCode UnsupportedFree43(void* record) = 0;
  virtual ErrorCode UnsupportedFree44(void* record) = 0;
  virtual ErrorCode UnsupportedFree45(void* record) = 0;
  virtual ErrorCode UnsupportedFree46(void* record) = 0;

  /// Releases the result of `ApiTopology::BodyCreateTopology`.
  virtual ErrorCode FreeBodyCreateTopologyResult(BodyCreateTopologyResult* record) = 0;

  /// Releases the result of `ApiGeometry::BCurveGetPiecewise`.
  virtual ErrorCode FreeBCurvePiecewiseData(BCurvePiecewiseData* record) = 0;

  /// Releases one of the records that `ApiOperation::BodyTrimNeutralSheets` filled.
  virtual ErrorCode FreeNestedArrayRecord5(NestedArrayRecord5* record) = 0;

  /// Releases the record's array. No operation hands this record out.
  virtual ErrorCode FreeNestedArrayRecord6(NestedArrayRecord6* record) = 0;

  /// Releases the pattern from `ApiRepair::FindKnitPatternFromBodies`.
  virtual ErrorCode FreeNestedArrayRecord7(NestedArrayRecord7* record) = 0;

  /// Releases the record's arrays. No operation hands this record out.
  /// Warning: the pointers keep their values, so a second call frees them again.
  virtual ErrorCode FreeNestedArrayRecord8(NestedArrayRecord8* record) = 0;

  /// Releases the result of `ApiGeometry::CreateBCurveBySpline`.
  virtual ErrorCode FreeNestedArrayRecord9(NestedArrayRecord9* record) = 0;

  /// Releases the result of `ApiGeometry::GetPolyline`.
  virtual ErrorCode FreeNestedArrayRecord10(NestedArrayRecord10* record) = 0;

  /// Releases the result of `ApiAdvancedGeometry::FaceReparameterizeSurface`.
  virtual ErrorCode FreeNestedArrayRecord11(NestedArrayRecord11* record) = 0;

  /// Releases the result of `ApiDebug::DebugBodyCompare`.
  virtual ErrorCode FreeDebugBodyCompareResult(DebugBodyCompareResult* record) = 0;

  /// Releases a list of geometry results, with the arrays of each.
  virtual ErrorCode FreeGeometryResultList(GeometryResultList* record) = 0;

  /// Releases the result of `ApiGeometry::CopyGeometry`.
  virtual ErrorCode FreeCopyGeometryResult(CopyGeometryResult* record) = 0;

  /// Releases the record's array. No operation hands this record out.
  virtual ErrorCode FreeNestedArrayRecord12(NestedArrayRecord12* record) = 0;

  /// Releases the projections of `ApiOperation::ProjectCurves`.
  virtual ErrorCode FreeNestedArrayRecord13(NestedArrayRecord13* record) = 0;

  /// Releases the result of `ApiFacet::DiscreteTopology`, with the lists of each record.
  virtual ErrorCode FreeDiscreteTopologyResult(DiscreteTopologyResult* record) = 0;

  /// Releases the record's array. No operation hands this record out.
  virtual ErrorCode FreeNestedArrayRecord14(NestedArrayRecord14* record) = 0;

  /// Releases the record's array. No operation hands this record out.
  virtual ErrorCode FreeNestedArrayRecord15(NestedArrayRecord15* record) = 0;

  /// Releases the result of `ApiGeometry::GetBCurve`.
  virtual ErrorCode FreeBCurveData(BCurveData* record) = 0;

  /// Releases the result of `ApiGeometry::BSurfaceGetSplinewise`.
  virtual ErrorCode FreeBSurfaceSplinewiseData(BSurfaceSplinewiseData* record) = 0;

  /// Releases a list of results, with the arrays of each.
  virtual ErrorCode FreeResultList(ResultList* record) = 0;

  /// Releases the result of `ApiOperation::SectionBodyBySurface` or `SectionBodyBySheet`.
  virtual ErrorCode FreeSectionResult(SectionResult* record) = 0;

  /// Releases the result of `ApiAnalysis::RangeEntities`.
  virtual ErrorCode FreeRangeEntitiesResult(RangeEntitiesResult* record) = 0;

  /// Releases the `ImprintResult` of an imprint of bodies or faces.
  virtual ErrorCode FreeNestedArrayRecord16(NestedArrayRecord16* record) = 0;

  /// Releases the report of `ApiOperation::BooleanBodies`.
  virtual ErrorCode FreeBooleanResultReport(BooleanResultReport* record) = 0;

  /// Releases the record's arrays. No operation hands this record out.
  virtual ErrorCode FreeNestedArrayRecord17(NestedArrayRecord17* record) = 0;

  /// Releases the result of `ApiGeometry::CurveEmbedInSurface`.
  virtual ErrorCode FreeCurveEmbedInSurfaceResult(CurveEmbedInSurfaceResult* record) = 0;

  /// Releases the result of `ApiAdvancedGeometry::CurveFixDegenerates`.
  virtual ErrorCode FreeNestedArrayRecord18(NestedArrayRecord18* record) = 0;

  /// Releases the result of `ApiAdvancedGeometry::CurveFixSelfIntersections`.
  virtual ErrorCode FreeNestedArrayRecord19(NestedArrayRecord19* record) = 0;

  /// Releases the result of `ApiOperation::PatternFaces`.
  virtual ErrorCode FreePatternFacesResult(PatternFacesResult* record) = 0;

  /// Releases the result of `ApiGeometry::BSurfaceGetPiecewise`.
  virtual ErrorCode FreeBSurfacePiecewiseData(BSurfacePiecewiseData* record) = 0;

  /// Releases one of the faults that `ApiDebug::DebugCheckSession` found.
  virtual ErrorCode FreeDebugCheckSessionFault(DebugCheckSessionFault* record) = 0;

  /// Releases the result of `ApiAnalysis::PositionVectorsInFace`.
  virtual ErrorCode FreeNestedArrayRecord20(NestedArrayRecord20* record) = 0;

  /// Releases the result of `ApiAnalysis::CurveComputeDegenerates`.
  virtual ErrorCode FreeNestedArrayRecord21(NestedArrayRecord21* record) = 0;

  /// Releases the report of `ApiOperation::SweepProfileBodies`.
  virtual ErrorCode FreeSweepProfileBodiesResult(SweepProfileBodiesReport* record) = 0;

  /// Releases the result of `ApiComponent::CheckAssembly`.
  virtual ErrorCode FreeCheckAssemblyResult(CheckAssemblyResult* record) = 0;

  /// Releases the result of `ApiVisualization::BodyPickTopologies`.
  virtual ErrorCode FreeBodyPickTopologiesResult(BodyPickTopologiesResult* record) = 0;

  /// Releases the result of `ApiAnalysis::SurfaceComputeSelfIntersections`.
  virtual ErrorCode FreeSurfaceSelfIntersectionList(SurfaceSelfIntersectionList* record) = 0;

  /// Releases the result of `ApiAnalysis::CurveComputeSelfIntersections`.
  virtual ErrorCode FreeCurveSelfIntersectionList(CurveSelfIntersectionList* record) = 0;

  /// Releases the result of `ApiGeometry::GetBSurface`.
  virtual ErrorCode FreeBSurfaceData(BSurfaceData* record) = 0;

  /// Releases the result of `ApiAnalysis::SurfaceComputeDegenerates`.
  virtual ErrorCode FreeNestedArrayRecord22(NestedArrayRecord22* record) = 0;

  /// Releases the result of `ApiGeometry::BCurveGetSplinewise`.
  virtual ErrorCode FreeBCurveSplinewiseData(BCurveSplinewiseData* record) = 0;

  /// Releases the result of `ApiPartition::PartitionGetPartitionMarks`.
  virtual ErrorCode FreeNestedArrayRecord23(NestedArrayRecord23* record) = 0;

  /// Releases the result of `ApiAnalysis::RangeEntitiesToVectors`.
  virtual ErrorCode FreeRangeEntitiesToVectorsResult(RangeEntitiesToVectorsResult* record) = 0;

  /// Releases the result of `ApiRepair::SurfaceFixSelfIntersections`.
  virtual ErrorCode FreeNestedArrayRecord24(NestedArrayRecord24* record) = 0;

  /// Releases the result of `ApiAnalysis::BoxOfTopology`.
  virtual ErrorCode FreeBoxOfTopologyResult(BoxOfTopologyResult* record) = 0;

  /// Releases the record's arrays. No operation hands this record out.
  virtual ErrorCode FreeNestedArrayRecord25(NestedArrayRecord25* record) = 0;

  /// Releases the result of `ApiDebug::GetReport`, with the item of each record.
  virtual ErrorCode FreeReport(Report* record) = 0;

  /// Releases one block: an array that an operation handed out, or a block from `AllocMemory`.
  virtual ErrorCode FreeMemory(void* block) = 0;

  /// Reserved: each returns `kNotImplemented`.
  virtual ErrorCode UnsupportedFree47(void* record) = 0;
  virtual ErrorCode UnsupportedFree48(void* record) = 0;
};

}  // namespace vxapi
