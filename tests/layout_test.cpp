// Sizes and telling offsets of the records. A failure here is a compile error.

#include <cstddef>

#include "tarn/interfaces.h"
#include "vxapi/vxapi.h"

/// The size of a record's public form and of its kernel form.
#define SIZES(Record, publicSize, kernelSize) \
  static_assert(sizeof(vxapi::Record) == (publicSize) && sizeof(tarn::Record) == (kernelSize))

/// The offset of a field in the public form and in the kernel form.
#define OFFSETS(Record, field, publicOffset, kernelOffset)          \
  static_assert(offsetof(vxapi::Record, field) == (publicOffset) && \
                offsetof(tarn::Record, field) == (kernelOffset))

// Engine
static_assert(sizeof(vxapi::ApiSession) == sizeof(void*));
static_assert(sizeof(vxapi::EngineOptions) == 16 && sizeof(tarn::KernelEngineStartRecord) == 32);
static_assert(sizeof(vxapi::SessionOptions) == 16 && sizeof(tarn::KernelSessionStartRecord) == 32);
SIZES(SessionIdList, 16, 16);

// Shared records
SIZES(Basis, 72, 72);
SIZES(EntityClassList, 16, 16);
SIZES(ResultRecord, 40, 40);
OFFSETS(ResultRecord, classes, 16, 16);
OFFSETS(ResultRecord, secondArray, 32, 32);
SIZES(ResultList, 16, 16);
SIZES(GeometryResultRecord, 40, 40);
OFFSETS(GeometryResultRecord, classes, 16, 16);
SIZES(GeometryResultList, 16, 16);
SIZES(CheckFaultRecord, 40, 40);
SIZES(ErrorReport, 1044, 1040);
OFFSETS(ErrorReport, kind, 772, 772);
OFFSETS(ErrorReport, text4, 780, 776);
SIZES(AttributeDefinitionDescriptor, 56, 48);
OFFSETS(AttributeDefinitionDescriptor, classCount, 12, 12);
OFFSETS(AttributeDefinitionDescriptor, fieldPointers, 40, 40);
SIZES(AttributeDefinitionKind, 4, 1);
SIZES(AttributeFieldType, 4, 1);
SIZES(Axis, 48, 48);
SIZES(AttributeValues, 48, 48);
OFFSETS(AttributeValues, array, 24, 24);
SIZES(CallbackAttributeValues, 48, 48);
SIZES(RangeVector, 48, 48);
OFFSETS(RangeVector, vector, 24, 24);
SIZES(RangeEntity, 56, 56);
SIZES(RangeEntityEnd, 64, 64);
OFFSETS(RangeEntityEnd, classification, 56, 56);
SIZES(RangeEnd, 56, 56);
SIZES(RangeResult, 120, 120);
SIZES(RangeVectorResult, 64, 64);
SIZES(ReportRecord, 296, 272);
SIZES(ReportItem1, 40, 40);
SIZES(ReportItem2, 40, 40);
OFFSETS(ReportItem2, classLists, 16, 16);
SIZES(ReportItem3, 88, 88);
OFFSETS(ReportItem3, pointers, 40, 40);
OFFSETS(ReportItem3, classLists, 64, 64);
SIZES(FacetGeometryFlag, 4, 1);
SIZES(BulletinBoardSettings, 144, 144);
SIZES(KernelVersionRecord, 36, 16);
SIZES(LoadModelOptions, 72, 16);
SIZES(SaveModelOptions, 40, 36);
OFFSETS(SaveModelOptions, option, 32, 20);
SIZES(FifthValueRecord, 48, 8);
OFFSETS(FifthValueRecord, word, 32, 0);
SIZES(ValuePair, 16, 32);
SIZES(PlainRecord9, 64, 64);
SIZES(PlainRecord12, 6, 6);
SIZES(PlainRecord13, 40, 40);
SIZES(VectorBlockRecord5, 136, 136);
SIZES(ArrayRecordA6, 72, 72);
SIZES(ArrayRecordC5, 48, 48);
SIZES(MixedArrayRecord4, 80, 80);
SIZES(OperationStatusRecord, 16, 16);
SIZES(ParameterData, 40, 40);
OFFSETS(ParameterData, periodicity, 24, 24);
SIZES(LineData, 48, 48);
SIZES(CircleData, 80, 80);
SIZES(EllipseData, 88, 88);
SIZES(PolylineData, 32, 32);
SIZES(SPCurveData, 8, 8);
SIZES(PlaneData, 72, 72);
SIZES(CylinderData, 80, 80);
SIZES(ConeData, 88, 88);
OFFSETS(ConeData, radius, 72, 80);
SIZES(SphereData, 80, 80);
SIZES(TorusData, 88, 88);
SIZES(OffsetSurfaceData, 16, 16);
SIZES(SpinSurfaceData, 56, 56);
SIZES(ExtrudeSurfaceData, 32, 32);
SIZES(TransformData, 128, 128);
SIZES(BCurveData, 64, 72);
OFFSETS(BCurveData, rational, 12, 24);
OFFSETS(BCurveData, knotArray1, 32, 48);
OFFSETS(BCurveData, knotArray2, 40, 40);
SIZES(BSurfaceData, 104, 104);
OFFSETS(BSurfaceData, vKnotCount, 40, 56);
OFFSETS(BSurfaceData, uKnotArray1, 48, 48);
OFFSETS(BSurfaceData, vKnotArray1, 56, 72);
OFFSETS(BSurfaceData, uKnotArray2, 64, 40);
OFFSETS(BSurfaceData, vKnotArray2, 72, 64);
SIZES(BCurvePiecewiseData, 32, 32);
SIZES(BSurfacePiecewiseData, 40, 40);
SIZES(BCurveSplinewiseData, 88, 88);
OFFSETS(BCurveSplinewiseData, kind3, 72, 72);
SIZES(BSurfaceSplinewiseData, 208, 208);
OFFSETS(BSurfaceSplinewiseData, kinds3, 72, 72);
OFFSETS(BSurfaceSplinewiseData, kinds2, 96, 96);
SIZES(Box, 48, 48);
SIZES(NonAlignedBox, 120, 120);
SIZES(TopologyNonAlignedBox, 120, 120);
SIZES(LoftProfileBodyItem, 16, 16);
SIZES(SweepProfileBodiesItem, 56, 56);
OFFSETS(SweepProfileBodiesItem, value3, 8, 16);
OFFSETS(SweepProfileBodiesItem, array1, 16, 8);
OFFSETS(SweepProfileBodiesItem, array2, 32, 40);
SIZES(OffsetWireRecord, 24, 24);
SIZES(OffsetEdgesStatusRecord, 16, 16);
SIZES(ImprintItem, 24, 24);
SIZES(ImprintOptions, 40, 40);
SIZES(BooleanResultReport, 32, 40);
OFFSETS(BooleanResultReport, result, 0, 4);
SIZES(SectionOptions, 48, 48);
OFFSETS(SectionOptions, option2, 20, 19);
SIZES(SectionResult, 80, 80);
OFFSETS(SectionResult, count1, 4, 0);
SIZES(CurveDegeneracy, 56, 56);
SIZES(SurfaceDegeneracy, 96, 96);
SIZES(CurveSelfIntersection, 48, 48);
OFFSETS(CurveSelfIntersection, value, 16, 32);
SIZES(SurfaceSelfIntersection, 48, 48);
OFFSETS(SurfaceSelfIntersection, array, 24, 40);

// Records of callbacks
SIZES(ErrorHandlerCallbackRecord, 8, 8);
SIZES(AttributeDefinitionHandler, 8, 8);
SIZES(ApiCallbacks, 64, 16);
OFFSETS(ApiCallbacks, sessionController, 8, 0);
OFFSETS(ApiCallbacks, fileIO, 48, 8);
SIZES(GraphicOutputSlot1Data, 12, 12);
SIZES(GraphicOutputSlot2Data, 16, 16);
SIZES(LegacyGoSlot0DataEntry, 16, 16);
SIZES(LegacyGoSlot0Data, 16, 16);
SIZES(LegacyGoSlot4Data, 32, 32);
OFFSETS(LegacyGoSlot4Data, count, 16, 16);

// ApiTopology
SIZES(EdgeTypeData, 12, 8);
OFFSETS(EdgeTypeData, type3, 8, 4);
SIZES(LaminarEdge, 16, 16);
SIZES(ConvexityOptions, 16, 16);
SIZES(CopyTopologyOptions, 32, 32);
OFFSETS(CopyTopologyOptions, classList, 8, 8);
OFFSETS(CopyTopologyOptions, flag2, 25, 25);
SIZES(TopologyFault, 16, 16);
SIZES(CreateTopologyResult, 32, 32);
OFFSETS(CreateTopologyResult, faultCount, 16, 16);
SIZES(AttachCurvesOptions, 40, 24);
OFFSETS(AttachCurvesOptions, attachOption, 28, 20);
OFFSETS(SetPrecisionOptions, option2, 8, 8);

// ApiPrimitive
SIZES(WireBodyByCurvesOptions, 32, 24);
OFFSETS(WireBodyByCurvesOptions, flag5, 20, 20);
SIZES(WireBodyByEdgesOptions, 16, 16);
SIZES(TrimmedSheetBodyData, 40, 40);
SIZES(TrimmedSheetBodyOptions, 8, 8);
SIZES(SheetBodiesByFacesOptions, 28, 28);
OFFSETS(SheetBodiesByFacesOptions, option4, 16, 16);
OFFSETS(SheetBodiesByFacesOptions, option1, 20, 20);
SIZES(SheetPlanarData, 136, 136);

// ApiSession
SIZES(KernelVersionInfo, 12, 12);
SIZES(JournallingOptions, 12, 12);
SIZES(SessionStartOptions, 32, 32);
static_assert(sizeof(vxapi::GotoMarkOptions) == 8 && offsetof(vxapi::GotoMarkOptions, option) == 4);
SIZES(GotoMarkItem, 48, 48);
SIZES(GotoMarkResult, 24, 24);
OFFSETS(GotoMarkResult, items, 16, 16);
SIZES(SmpResult, 12, 12);
OFFSETS(SmpResult, setting, 0, 0);
SIZES(SmpOptions, 12, 12);
OFFSETS(SmpOptions, setting, 4, 4);
OFFSETS(ThreadChainOptions, option, 8, 8);

// ApiEntity
SIZES(CopyEntityOptions, 24, 24);
OFFSETS(CopyEntityOptions, flag3, 10, 11);
OFFSETS(CopyEntityOptions, flag4, 11, 10);
OFFSETS(CopyEntityOptions, classCount, 12, 12);
SIZES(GroupQueryOptions, 32, 32);
OFFSETS(GroupQueryOptions, option, 8, 8);
SIZES(CheckAttributesOptions, 8, 8);
SIZES(CreateGroupOptions, 64, 64);
OFFSETS(CreateGroupOptions, word1, 8, 16);
OFFSETS(CreateGroupOptions, word2, 16, 8);
OFFSETS(CreateGroupOptions, word3, 48, 48);
SIZES(GroupFindEntitiesOptions, 12, 12);

// ApiComponent
SIZES(InstanceData, 12, 12);
SIZES(CompoundBodyOptions, 12, 12);
SIZES(AddBodyToCompoundOptions, 12, 12);
SIZES(CheckAssemblyOptions, 24, 20);
OFFSETS(CheckAssemblyOptions, option9, 16, 12);
SIZES(CheckAssemblyResult, 16, 16);
SIZES(ModelGetAttributesOptions, 12, 12);

// ApiGeometry
SIZES(IsoparametricOptions, 8, 8);
SIZES(CurveDiscontinuityOptions, 32, 32);
SIZES(SurfaceDiscontinuityOptions, 48, 48);
SIZES(TransformClassification, 120, 120);
OFFSETS(TransformClassification, factor, 112, 112);
SIZES(ViewTransformData, 32, 32);
SIZES(TransformTransformOptions, 16, 16);
static_assert(offsetof(vxapi::TransformTransformResult, transform) == 4);
SIZES(BCurveByCurveOptions, 32, 32);
OFFSETS(BCurveByCurveOptions, order, 24, 24);
SIZES(BCurveBySplineOptions, 264, 264);
OFFSETS(BCurveBySplineOptions, option1, 80, 80);
OFFSETS(BCurveBySplineOptions, option3, 180, 180);
SIZES(BCurveBySplineResultItem, 40, 40);
SIZES(BCurveBySplineResult, 32, 32);
OFFSETS(BCurveBySplineResult, items, 8, 8);
OFFSETS(SPCurveOptions, option2, 12, 12);
OFFSETS(IsoparameterCurveOptions, flag, 8, 8);
SIZES(FitCurveFunction, 40, 40);
SIZES(FitCurveOptions, 112, 112);
OFFSETS(FitCurveOptions, flag, 104, 104);
SIZES(FitCurveResult, 32, 32);
SIZES(FitSurfaceFunction, 56, 56);
SIZES(FitSurfaceOptions, 152, 152);
SIZES(FitSurfaceResult, 40, 40);
SIZES(BCurveFittingFunction, 64, 64);
OFFSETS(BCurveFittingFunction, option, 56, 56);
SIZES(BCurveFittingOptions, 64, 64);
SIZES(BCurveFittingResult, 40, 40);
SIZES(BSurfaceBySurfaceOptions, 32, 32);
OFFSETS(BSurfaceBySurfaceOptions, order, 24, 24);
SIZES(BSurfacesBySurfacesOptions, 48, 48);
OFFSETS(BSurfacesBySurfacesOptions, value4, 44, 40);
SIZES(BSurfaceConversionResult, 24, 24);
SIZES(GeometryCopyResult, 32, 32);
SIZES(FaceFitOptions, 72, 72);
SIZES(BCurveLowerDegreeOptions, 16, 16);
SIZES(BCurveRemoveKnotsOptions, 40, 40);
SIZES(BSurfaceRemoveKnotsOptions, 40, 40);
SIZES(BlendSurfaceData, 48, 48);
SIZES(EmbedOptions, 24, 24);
SIZES(EmbedResult, 40, 40);
OFFSETS(EmbedResult, kinds, 16, 16);
SIZES(EmbedCurveOptions, 96, 96);
OFFSETS(EmbedCurveOptions, value, 4, 0);
OFFSETS(EmbedCurveOptions, option3, 88, 88);
SIZES(EmbedCurveResult, 40, 40);
SIZES(GeometryAuxiliaryRecord2, 40, 40);

// ApiAdvancedGeometry
SIZES(IntersectFacesOptions, 184, 168);
OFFSETS(IntersectFacesOptions, flag4, 136, 136);
SIZES(IntersectFaceWithSurfaceOptions, 184, 168);
SIZES(IntersectSurfacesOptions, 184, 168);
SIZES(IntersectCurvesOptions, 64, 64);
SIZES(IntersectSurfaceWithCurveOptions, 56, 56);
SIZES(JoinBCurveOptions, 24, 24);
SIZES(ExtendBCurveOptions, 48, 48);
OFFSETS(ExtendBCurveOptions, secondEnd, 24, 24);
SIZES(ExtendBCurveResult, 24, 8);
SIZES(ExtendSurfaceOptions, 152, 152);
OFFSETS(ExtendSurfaceOptions, extension, 148, 148);
SIZES(FairBCurveOptions, 56, 56);
OFFSETS(FairBCurveOptions, ends, 32, 32);
SIZES(FairBSurfaceOptions, 24, 24);
SIZES(BridgeBSurfacesOptions, 12, 12);
SIZES(CurveMakeApproximationOptions, 16, 16);
SIZES(BlendCreateSurfaceOptions, 88, 88);
SIZES(CreateBCurvesByCurvesOptions, 40, 40);
OFFSETS(CreateBCurvesByCurvesOptions, continuity, 28, 28);
SIZES(CreateBCurvesByCurvesResult, 24, 24);
SIZES(CurveDegeneracyFix, 24, 24);
SIZES(CurveFixSelfIntersectionsOptions, 40, 40);
SIZES(CurveSelfIntersectionFix, 16, 16);
SIZES(CurveSelfIntersectionFixList, 24, 24);
SIZES(FaceReparameterizeSurfaceOptions, 72, 48);
OFFSETS(FaceReparameterizeSurfaceOptions, flag1, 8, 4);
SIZES(FaceReparameterizeSurfaceResult, 40, 40);
OFFSETS(FaceReparameterizeSurfaceResult, kinds, 16, 16);
SIZES(FaceOutputTrimmedSurfaceOptions, 48, 48);
OFFSETS(FaceOutputTrimmedSurfaceOptions, option2, 28, 40);
OFFSETS(FaceOutputTrimmedSurfaceOptions, realValue2, 32, 32);
SIZES(FaceOutputTrimmedSurfaceResult, 40, 40);
SIZES(CurveEvalCurvatureOptions, 56, 56);
SIZES(CurveComputeVectorsOptions, 56, 56);
SIZES(TransformGeometryOptions, 24, 24);

// ApiOperation
SIZES(BlendConstantOptions, 24, 24);
OFFSETS(BlendConstantOptions, option, 20, 16);
SIZES(BlendChamferOptions, 24, 16);
SIZES(BlendChainOptions, 56, 48);
OFFSETS(BlendChainOptions, word4, 40, 16);
OFFSETS(BlendChainOptions, chainOption, 52, 24);
OFFSETS(BlendChainOptions, word2, 24, 32);
SIZES(BlendApplyOptions, 72, 48);
OFFSETS(BlendApplyOptions, flag, 8, 4);
OFFSETS(BlendApplyOptions, options, 56, 40);
SIZES(BlendApplyItem, 16, 16);
SIZES(BlendEdgeProperty, 40, 40);
SIZES(BlendEdgeTolerance, 40, 8);
OFFSETS(BlendEdgeTolerance, tolerance, 32, 0);
SIZES(BlendFlagValue, 24, 16);
SIZES(BlendItemList, 24, 24);
SIZES(LoftBSurfaceOptions, 8, 8);
SIZES(LoftProfileBodyConditions, 104, 88);
SIZES(LoftProfileBodyOptions, 184, 152);
OFFSETS(LoftProfileBodyOptions, itemList, 136, 104);
OFFSETS(LoftProfileBodyOptions, flag1, 172, 128);
OFFSETS(LoftProfileBodyOptions, flag2, 181, 129);
OFFSETS(LoftProfileBodyOptions, option, 176, 132);
OFFSETS(LoftProfileBodyOptions, value2, 112, 136);
SIZES(LoftProfileBodyReportHead, 40, 40);
SIZES(LoftProfileBodyReport, 64, 56);
OFFSETS(LoftProfileBodyReport, results, 40, 40);
SIZES(SweepProfileBodiesGroup, 80, 80);
SIZES(SweepProfileBodiesOptions, 296, 264);
OFFSETS(SweepProfileBodiesOptions, flag1, 244, 208);
OFFSETS(SweepProfileBodiesOptions, continuity, 280, 244);
OFFSETS(SweepProfileBodiesOptions, tolerance, 232, 248);
OFFSETS(SweepProfileBodiesOptions, option6, 288, 260);
SIZES(SweepProfileBodiesReportHead, 24, 24);
SIZES(SweepProfileBodiesReport, 56, 48);
OFFSETS(SweepProfileBodiesReport, results, 32, 32);
SIZES(SpinCurveOptions, 24, 24);
SIZES(ExtrudeBound, 32, 32);
SIZES(ExtrudeBodyOptions, 88, 80);
SIZES(BooleanBodiesOptions, 64, 48);
OFFSETS(BooleanBodiesOptions, tolerance, 24, 8);
OFFSETS(BooleanBodiesOptions, option4, 60, 24);
OFFSETS(BooleanBodiesOptions, flag1, 16, 25);
OFFSETS(BooleanBodiesOptions, option2, 12, 28);
OFFSETS(BooleanBodiesOptions, flag2, 40, 40);
SIZES(ImprintBodyOptions, 48, 48);
SIZES(ImprintFacesOptions, 72, 72);
OFFSETS(ImprintFacesOptions, option6, 56, 56);
SIZES(ImprintFacesOnBodyOptions, 56, 56);
SIZES(ImprintPlaneOptions, 24, 24);
SIZES(ImprintResult, 64, 64);
SIZES(ImprintCurvesOnFaceOptions, 8, 4);
SIZES(IsoclineOptions, 20, 20);
OFFSETS(IsoclineOptions, option1, 16, 16);
SIZES(ShadowCurveOptions, 24, 24);
SIZES(ProjectCurvesOptions, 104, 96);
OFFSETS(ProjectCurvesOptions, option2, 72, 68);
SIZES(ProjectionItem, 32, 32);
SIZES(ProjectionList, 16, 16);
SIZES(OffsetFacesOptions, 40, 32);
SIZES(OffsetBodyOptions, 48, 40);
OFFSETS(OffsetBodyOptions, value, 4, 0);
SIZES(OffsetWireOptions, 56, 56);
OFFSETS(OffsetWireOptions, record, 24, 24);
SIZES(OffsetEdgesOptions, 64, 56);
OFFSETS(OffsetEdgesOptions, record, 32, 24);
SIZES(HollowBodyOptions, 24, 24);
SIZES(HollowFacesOptions, 8, 12);
SIZES(ThickenBodyOptions, 8, 40);
SIZES(TaperBodyOptions, 104, 96);
OFFSETS(TaperBodyOptions, value2, 56, 52);
SIZES(TaperFacesOptions, 88, 72);
OFFSETS(TaperFacesOptions, faceChange, 60, 48);
SIZES(ExtendBodyNestedOptions, 24, 24);
SIZES(ExtendBodyOptions, 56, 64);
OFFSETS(ExtendBodyOptions, nested, 40, 32);
SIZES(ReplaceFacesOptions, 8, 4);
SIZES(TransformBodyOptions, 12, 12);
SIZES(TransformFaceOptions, 24, 28);
OFFSETS(TransformFaceOptions, faceChange, 20, 24);
SIZES(PatternFacesOptions, 16, 12);
SIZES(PatternResultItem, 32, 32);
SIZES(PatternResult, 16, 16);
SIZES(NeutralSheetOptions, 32, 40);
OFFSETS(NeutralSheetOptions, flag, 5, 16);
OFFSETS(NeutralSheetOptions, options, 24, 8);
SIZES(TrimNeutralSheetsOptions, 16, 16);
SIZES(TrimNeutralSheetsItem, 40, 40);
SIZES(TrimNeutralSheetsRecordItem, 32, 32);
SIZES(TrimNeutralSheetsRecord, 16, 16);
SIZES(PairedValuesRecord, 40, 32);
SIZES(TripleValueRecord, 24, 24);

// ApiRepair
SIZES(SewOptions, 32, 28);
OFFSETS(SewOptions, flag1, 5, 4);
OFFSETS(SewOptions, option2, 16, 12);
SIZES(SewResultItem, 24, 24);
SIZES(KnitPattern, 40, 40);
OFFSETS(KnitPattern, array3, 32, 32);
SIZES(KnitApplyOptions, 12, 12);
SIZES(KnitApplyResult, 24, 24);
SIZES(FillHoleOptions, 64, 48);
OFFSETS(FillHoleOptions, count1, 24, 20);
OFFSETS(FillHoleOptions, count2, 44, 32);
SIZES(RepairBodyOptions, 24, 24);
OFFSETS(RepairBodyOptions, flag, 16, 17);
SIZES(RepairShellsOptions, 12, 12);
SIZES(RepairEdgeOptions, 24, 24);
SIZES(DeleteFacesOptions, 24, 24);
OFFSETS(DeleteFacesOptions, option2, 8, 8);
OFFSETS(DeleteFacesOptions, option1, 16, 16);
SIZES(OptimiseEdgeOptions, 24, 24);
SIZES(OptimiseVertexOptions, 24, 24);
SIZES(SurfaceFixDegeneratesOptions, 56, 56);
SIZES(SurfaceDegeneracyFixResult, 32, 32);
SIZES(SurfaceFixSelfIntersectionsOptions, 48, 48);
SIZES(SelfIntersectionFixItem, 16, 16);
SIZES(SelfIntersectionFixResult, 24, 24);
SIZES(DeleteRedundantOptions, 32, 24);
OFFSETS(DeleteRedundantOptions, value2, 16, 12);
SIZES(IdentifyRedundantOptions, 24, 16);
OFFSETS(IdentifyRedundantOptions, option3, 16, 12);

// ApiAnalysis
SIZES(CheckBodyOptions, 52, 44);
OFFSETS(CheckBodyOptions, option3, 20, 16);
OFFSETS(CheckBodyOptions, option6, 32, 32);
OFFSETS(CheckBodyOptions, option7, 36, 28);
SIZES(CheckFaceOptions, 40, 32);
OFFSETS(CheckFaceOptions, option3, 20, 16);
SIZES(CheckEdgeOptions, 28, 24);
OFFSETS(CheckEdgeOptions, option3, 16, 16);
SIZES(CheckGeometryOptions, 16, 12);
SIZES(MassPropertiesOptions, 64, 64);
OFFSETS(MassPropertiesOptions, secondOption4, 36, 36);
OFFSETS(MassPropertiesOptions, option5, 56, 56);
SIZES(ClashOptions, 40, 32);
SIZES(ClashRecord, 20, 20);
SIZES(TopologyBoxOptions, 8, 8);
SIZES(CurveBoxOptions, 24, 24);
SIZES(SurfaceBoxOptions, 40, 40);
SIZES(TopologyBoxResult, 72, 72);
OFFSETS(TopologyBoxResult, count, 56, 56);
SIZES(TopologyNonAlignedBoxOptions, 144, 144);
OFFSETS(TopologyNonAlignedBoxOptions, flag2, 56, 56);
SIZES(RangeEntitiesOptions, 104, 104);
OFFSETS(RangeEntitiesOptions, entities1, 80, 80);
SIZES(RangeEntitiesToVectorsOptions, 48, 48);
SIZES(RangeEntitiesResult, 40, 40);
OFFSETS(RangeEntitiesResult, distances, 16, 16);
SIZES(RangeEntitiesToVectorsResult, 32, 32);
SIZES(RangeHead, 48, 48);
SIZES(RangeGeometryOptions, 272, 272);
OFFSETS(RangeGeometryOptions, option1, 144, 144);
SIZES(RangeGeometriesOptions, 80, 80);
SIZES(RangeTopologyOptions, 152, 152);
SIZES(RangeTopologiesOptions, 56, 56);
SIZES(RangeTopologyToGeometryOptions, 216, 216);
SIZES(RangeTopologiesToGeometriesOptions, 72, 72);
SIZES(RangeGeometryLocalOptions, 8, 4);
SIZES(RangeGeometriesToVectorOptions, 56, 56);
SIZES(RangeGeometryToVectorOptions, 104, 104);
SIZES(RangeGeometryToVectorsOptions, 64, 64);
OFFSETS(RangeTopologiesToVectorOptions, option2, 52, 52);
OFFSETS(RangeTopologyToVectorOptions, option2, 100, 100);
SIZES(RangeGeometryLocalVectorOptions, 8, 4);
SIZES(PositionVectorsInFaceInput, 56, 40);
OFFSETS(PositionVectorsInFaceInput, array1, 8, 16);
OFFSETS(PositionVectorsInFaceInput, count2, 16, 4);
OFFSETS(PositionVectorsInFaceInput, array2, 24, 8);
OFFSETS(PositionVectorsInFaceInput, count3, 32, 28);
OFFSETS(PositionVectorsInFaceInput, flag, 48, 24);
SIZES(PositionVectorsInFaceResult, 16, 16);

// ApiFacet
SIZES(FacetSettings, 152, 144);
OFFSETS(FacetSettings, flag1, 4, 4);
SIZES(FacetFlags, 28, 24);
OFFSETS(FacetFlags, value2, 4, 16);
SIZES(DiscreteTopologyOptions, 192, 176);
OFFSETS(DiscreteTopologyOptions, settings, 0, 8);
SIZES(FacetPair, 8, 8);
SIZES(FacetPairList, 16, 16);
SIZES(FacetList, 16, 16);
SIZES(FacetRecord, 128, 120);
OFFSETS(FacetRecord, pairs1, 8, 104);
OFFSETS(FacetRecord, pairs2, 16, 112);
OFFSETS(FacetRecord, list1, 32, 8);
OFFSETS(FacetRecord, list4, 56, 40);
OFFSETS(FacetRecord, list7, 80, 80);
OFFSETS(FacetRecord, pairs3, 88, 88);
SIZES(FacetOutput, 24, 24);

// ApiVisualization
SIZES(PickRay, 48, 48);
SIZES(BodyPickOptions, 176, 176);
OFFSETS(BodyPickOptions, flag7, 65, 65);
OFFSETS(BodyPickOptions, option1, 136, 136);
OFFSETS(BodyPickOptions, classes, 160, 160);
SIZES(BodyPickItem, 40, 40);
SIZES(BodyPickResult, 56, 56);
OFFSETS(BodyPickResult, count2, 20, 20);
OFFSETS(BodyPickResult, value3, 48, 48);
SIZES(RenderGeometryOptions, 48, 56);
OFFSETS(RenderGeometryOptions, realValue1, 8, 48);
OFFSETS(RenderGeometryOptions, realValue2, 16, 40);
OFFSETS(RenderGeometryOptions, option3, 32, 8);
OFFSETS(RenderGeometryOptions, option2, 36, 12);
SIZES(RenderFacetSettings, 160, 136);
OFFSETS(RenderFacetSettings, flag5, 72, 56);
SIZES(RenderFacetModes, 40, 44);
OFFSETS(RenderFacetModes, value2, 24, 24);
OFFSETS(RenderFacetModes, option1, 32, 32);
SIZES(RenderTopologyFacetOptions, 208, 192);
SIZES(RenderTopologyLineOptions, 80, 64);
OFFSETS(RenderTopologyLineOptions, flag1, 16, 12);
OFFSETS(RenderTopologyLineOptions, callbacks, 72, 56);

// ApiAttribute
SIZES(AttributeDefinitionQuery, 12, 8);
SIZES(AttributeDefinitionCallbackOptions, 8, 4);
OFFSETS(AttributeDefinitionCallbackOptions, option, 4, 0);
SIZES(AttributeCallbackFlags, 6, 6);
SIZES(ModelAttributeSelection, 8, 8);
OFFSETS(ModelAttributeSelection, entityClass, 4, 4);
SIZES(AttributeNoRollOptions, 4, 4);
SIZES(AttributeRecord3, 8, 4);
SIZES(AttributeRecord4, 4, 4);

// ApiDebug
SIZES(BodyCompareOptions, 20, 20);
OFFSETS(BodyCompareOptions, flag9, 16, 16);
SIZES(BodyCompareItem, 12, 12);
SIZES(BodyCompareEntry, 56, 56);
OFFSETS(BodyCompareEntry, firstClass, 24, 24);
OFFSETS(BodyCompareEntry, secondClass, 48, 48);
SIZES(BodyCompareGroup, 24, 24);
OFFSETS(BodyCompareGroup, count, 8, 8);
SIZES(BodyCompareResult, 32, 32);
OFFSETS(BodyCompareResult, groupCount, 20, 20);
SIZES(ReportData, 272, 272);
SIZES(DebugReportOptions, 16, 16);
OFFSETS(DebugReportOptions, option2, 12, 12);
SIZES(SessionCheckOptions, 32, 16);
OFFSETS(SessionCheckOptions, value1, 4, 0);
OFFSETS(SessionCheckOptions, word, 16, 8);
SIZES(SessionCheckResult, 16, 16);
SIZES(DebugBehaviourRecord, 8, 4);

// ApiPersistent

// ApiPartition

// ApiSystem
