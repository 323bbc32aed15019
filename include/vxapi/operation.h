#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"
#include "vxapi/blend_types.h"
#include "vxapi/boolean_types.h"
#include "vxapi/export.h"
#include "vxapi/imprint_types.h"
#include "vxapi/neutral_sheet_types.h"
#include "vxapi/offset_types.h"
#include "vxapi/operation_types.h"
#include "vxapi/parameter_types.h"
#include "vxapi/repair_types.h"
#include "vxapi/result_types.h"
#include "vxapi/sweep_types.h"
#include "vxapi/transform_types.h"

namespace vxapi {

/// Modelling operations on bodies, faces and edges. Every `axis` is required.
///
/// An operation that runs to its end may still not have done what was asked: where it has a
/// `status`, a `result` or a `report`, look at that as well as at the error code. A `status` holds
/// nothing to release.
class VXAPI_EXPORT ApiOperation {
 public:
  ApiOperation();
  ApiOperation(const ApiOperation&);
  ApiOperation& operator=(const ApiOperation&);
  virtual ~ApiOperation();

  /// Sets a blend of constant radius on edges, for `BlendApplyBody` to apply. Release
  /// `blendedEdges` with `FreeMemory`.
  virtual ErrorCode BlendSetConstantEdges(std::int32_t count, const EntityId* edges, double radius,
                                          const BlendConstantOptions* options,
                                          std::int32_t* blendedCount, EntityId** blendedEdges) = 0;

  /// Turns the blends that are set on a body into faces, each with an item and the topology it came
  /// from. `items` and `result` may be null. Release `faces`, `items` and `sources` with
  /// `FreeMemory`.
  virtual ErrorCode BlendApplyBody(EntityId body, const BlendApplyOptions* options,
                                   std::int32_t* count, EntityId** faces, BlendApplyItem** items,
                                   EntityId** sources, BlendApplyResult* result,
                                   EntityId* faultEdge, EntityId* faultTopology) = 0;

  /// The blend that is set on an edge, and the faces on its two sides. `kind`, `property` and
  /// `tolerance` may be null.
  virtual ErrorCode BlendGetEdgeProperty(EntityId edge, BlendEdgePropertyResult* kind,
                                         EntityId* leftFace, EntityId* rightFace,
                                         BlendEdgeProperty* property,
                                         BlendEdgeTolerance* tolerance) = 0;

  /// Takes back the blend that is set on an edge.
  virtual ErrorCode BlendResetEdge(EntityId edge) = 0;

  /// Sets a chamfer on edges, for `BlendApplyBody` to apply. `faces` gives each edge the side of
  /// the first distance. Release `blendedEdges` with `FreeMemory`.
  virtual ErrorCode BlendSetChamferEdges(std::int32_t count, const EntityId* edges,
                                         double firstDistance, double secondDistance,
                                         const EntityId* faces, const BlendChamferOptions* options,
                                         std::int32_t* blendedCount, EntityId** blendedEdges) = 0;

  /// Lofts a B-surface through curves.
  virtual ErrorCode LoftBSurface(std::int32_t count, const EntityId* curves,
                                 const LoftBSurfaceOptions* options, EntityId* surface) = 0;

  /// Lofts a body through profiles, each with the vertex at which it starts. `report` may be null;
  /// release it with `FreeLoftProfileBodyResult`.
  virtual ErrorCode LoftProfileBody(std::int32_t count, const EntityId* profiles,
                                    const EntityId* startVertices,
                                    const LoftProfileBodyOptions* options,
                                    LoftProfileBodyReport* report) = 0;

  /// Makes a surface at a distance from another.
  virtual ErrorCode OffsetSurface(EntityId surface, double distance, EntityId* newSurface) = 0;

  /// Offsets faces of a body. `results` and `status` may be null; release `results` with
  /// `FreeResultList`.
  virtual ErrorCode OffsetFaces(std::int32_t count, const EntityId* faces, const double* offsets,
                                double distance, const OffsetFacesOptions* options,
                                ResultList* results, OperationStatusRecord* status) = 0;

  /// Spins a vertex about an axis, and gives the lateral edge with the vertex it came from.
  /// `result` may be null.
  virtual ErrorCode SpinVertex(EntityId vertex, const Axis* axis, double angle, Flag check,
                               EntityId* lateral, EntityId* base, SweepResult* result) = 0;

  /// Makes a surface by spinning a curve about an axis.
  virtual ErrorCode SpinCurve(EntityId curve, const Axis* axis, const SpinCurveOptions* options,
                              EntityId* surface) = 0;

  /// Spins faces about an axis, and gives each lateral topology with the one it came from. `result`
  /// may be null. Release `laterals` and `bases` with `FreeMemory`.
  virtual ErrorCode SpinFaces(std::int32_t count, const EntityId* faces, const Axis* axis,
                              double angle, Flag check, std::int32_t* lateralCount,
                              EntityId** laterals, EntityId** bases, SweepResult* result) = 0;

  /// Spins a body about an axis, and gives each lateral topology with the one it came from.
  /// `result` may be null. Release `laterals` and `bases` with `FreeMemory`.
  virtual ErrorCode SpinBody(EntityId body, const Axis* axis, double angle, Flag check,
                             std::int32_t* lateralCount, EntityId** laterals, EntityId** bases,
                             SweepResult* result) = 0;

  /// Makes a surface by extruding a curve.
  virtual ErrorCode ExtrudeCurve(EntityId curve, const Vector* direction, EntityId* surface) = 0;

  /// Extrudes a body between the two bounds of `options`. `results` and `status` may be null;
  /// release `results` with `FreeResultList`.
  virtual ErrorCode ExtrudeBody(EntityId body, const Vector* direction,
                                const ExtrudeBodyOptions* options, EntityId* newBody,
                                ResultList* results, OperationStatusRecord* status) = 0;

  /// Hollows a body, leaving walls of one thickness. `results` and `status` may be null; release
  /// `results` with `FreeResultList`.
  virtual ErrorCode HollowBody(EntityId body, double thickness, double tolerance,
                               const HollowBodyOptions* options, ResultList* results,
                               OperationStatusRecord* status) = 0;

  /// Sweeps profiles along paths. `report` may be null; release it with
  /// `FreeSweepProfileBodiesResult`.
  virtual ErrorCode SweepProfileBodies(std::int32_t profileCount, const EntityId* profiles,
                                       std::int32_t pathCount, const EntityId* paths,
                                       const SweepProfileBodiesOptions* options,
                                       SweepProfileBodiesReport* report) = 0;

  /// Extrudes a vertex, and gives the lateral edge with the vertex it came from. `result` may be
  /// null.
  virtual ErrorCode ExtrudeVertex(EntityId vertex, const Vector* direction, double distance,
                                  EntityId* lateral, EntityId* base, SweepResult* result) = 0;

  /// Combines a body with tool bodies. `results` and `report` may be null; release them with
  /// `FreeResultList` and `FreeBooleanResultReport`.
  virtual ErrorCode BooleanBodies(EntityId body, std::int32_t toolCount, const EntityId* tools,
                                  const BooleanBodiesOptions* options, ResultList* results,
                                  BooleanResultReport* report) = 0;

  /// Projects an interval of each curve onto targets. `projections` and `results` may be null;
  /// release them with `FreeNestedArrayRecord13` and `FreeGeometryResultList`.
  virtual ErrorCode ProjectCurves(std::int32_t curveCount, const EntityId* curves,
                                  const Interval* intervals, std::int32_t targetCount,
                                  const EntityId* targets, const ProjectCurvesOptions* options,
                                  ProjectionList* projections, GeometryResultList* results) = 0;

  /// Imprints one body on another. `imprint` may be null; release it with
  /// `FreeNestedArrayRecord16`.
  virtual ErrorCode ImprintBodyOnBody(EntityId target, EntityId tool,
                                      const ImprintBodyOptions* options,
                                      ImprintResult* imprint) = 0;

  /// Imprints one set of faces on another. `imprint` and `results` may be null; release them with
  /// `FreeNestedArrayRecord16` and `FreeResultList`.
  virtual ErrorCode ImprintFacesOnFaces(std::int32_t targetCount, const EntityId* targets,
                                        std::int32_t toolCount, const EntityId* tools,
                                        const ImprintFacesOptions* options, ImprintResult* imprint,
                                        ResultList* results) = 0;

  /// Tapers a body along a direction, about edges above and below a parting body. `results` and
  /// `status` may be null; release `results` with `FreeResultList`.
  virtual ErrorCode TaperBody(EntityId body, EntityId partingBody, const Vector* direction,
                              std::int32_t aboveCount, const EntityId* edgesAbove,
                              std::int32_t belowCount, const EntityId* edgesBelow,
                              double angleAbove, double angleBelow, const TaperBodyOptions* options,
                              ResultList* results, OperationStatusRecord* status) = 0;

  /// Tapers faces along a direction, each about its reference. `results` and `status` may be null;
  /// release `results` with `FreeResultList`.
  virtual ErrorCode TaperFaces(std::int32_t count, const EntityId* faces,
                               const EntityId* references, const Vector* direction, double angle,
                               double tolerance, const TaperFacesOptions* options,
                               ResultList* results, OperationStatusRecord* status) = 0;

  /// Cuts a body with a surface. `section` may be null; release it with `FreeSectionResult`.
  virtual ErrorCode SectionBodyBySurface(EntityId body, EntityId surface,
                                         const SectionOptions* options, SectionResult* section) = 0;

  /// Reserved: returns `kNotImplemented`.
  virtual ErrorCode UnsupportedOperation1() = 0;

  /// Extends a body beyond edges of its boundary. `results` and `status` may be null; release
  /// `results` with `FreeResultList`.
  virtual ErrorCode ExtendBody(EntityId body, std::int32_t edgeCount, const EntityId* edges,
                               const ExtendBodyOptions* options, ResultList* results,
                               OperationStatusRecord* status) = 0;

  /// Thickens a sheet body to both sides. `results` and `status` may be null; release `results`
  /// with `FreeResultList`.
  virtual ErrorCode ThickenBody(EntityId body, double frontOffset, double backOffset,
                                double tolerance, const ThickenBodyOptions* options,
                                ResultList* results, OperationStatusRecord* status) = 0;

  /// Reserved: each returns `kNotImplemented`.
  virtual ErrorCode UnsupportedOperation2() = 0;
  virtual ErrorCode UnsupportedOperation3() = 0;

  /// Makes a B-surface by spinning a B-curve about an axis.
  virtual ErrorCode SpinBCurve(EntityId curve, const Axis* axis, double angle,
                               EntityId* surface) = 0;

  /// Makes a B-surface by extruding a B-curve.
  virtual ErrorCode ExtrudeBCurve(EntityId curve, const Vector* path, EntityId* surface) = 0;

  /// Offsets every face of a body. `results` and `status` may be null; release `results` with
  /// `FreeResultList`.
  virtual ErrorCode OffsetBody(EntityId body, double distance, double tolerance,
                               const OffsetBodyOptions* options, ResultList* results,
                               OperationStatusRecord* status) = 0;

  /// Offsets a wire body within its plane. Release `wires` with `FreeMemory`. `results` may be
  /// null; release it with `FreeResultList`.
  virtual ErrorCode OffsetPlanarWireBody(EntityId body, double distance, const Vector* normal,
                                         EntityId referenceEdge, const OffsetWireOptions* options,
                                         std::int32_t* wireCount, EntityId** wires,
                                         ResultList* results) = 0;

  /// Cuts a body with a sheet. `results` and `section` may be null; release them with
  /// `FreeResultList` and `FreeSectionResult`.
  virtual ErrorCode SectionBodyBySheet(EntityId body, EntityId sheet, const SectionOptions* options,
                                       ResultList* results, SectionResult* section) = 0;

  /// Extrudes a body in place, and gives each lateral topology with the one it came from. `result`
  /// may be null. Release `laterals` and `bases` with `FreeMemory`.
  virtual ErrorCode ExtrudeBodyLocally(EntityId body, const Vector* path, Flag check,
                                       std::int32_t* lateralCount, EntityId** laterals,
                                       EntityId** bases, SweepResult* result) = 0;

  /// Applies a transform to a body. `results` and `status` may be null; release `results` with
  /// `FreeResultList`.
  virtual ErrorCode TransformBody(EntityId body, EntityId transform, double tolerance,
                                  const TransformBodyOptions* options, ResultList* results,
                                  OperationStatusRecord* status) = 0;

  /// Trims a sheet body along edges. `keep` says whether the side with `faces` stays or goes.
  virtual ErrorCode TrimBody(EntityId body, std::int32_t edgeCount, const EntityId* edges,
                             std::int32_t faceCount, const EntityId* faces, Flag keep) = 0;

  /// Trims `count` neutral sheets of a body. `outcomes` and `records` are your own arrays, with
  /// room for one element per sheet. They may be null, as may `items` and `results`. Release each
  /// record with `FreeNestedArrayRecord5`, and `results` with `FreeResultList`.
  virtual ErrorCode BodyTrimNeutralSheets(EntityId body, std::int32_t count,
                                          const TrimNeutralSheetsItem* items, double tolerance,
                                          const TrimNeutralSheetsOptions* options,
                                          const EntityId* sheets, TrimNeutralSheetsResult* outcomes,
                                          TrimNeutralSheetsRecord* records,
                                          ResultList* results) = 0;

  /// Splits an edge with a new vertex at a point.
  virtual ErrorCode ImprintPointOnEdge(EntityId edge, EntityId point, EntityId* newVertex,
                                       EntityId* newEdge) = 0;

  /// Hollows a body behind faces, each with its own offset. `results` and `status` may be null;
  /// release `results` with `FreeResultList`.
  virtual ErrorCode HollowFaces(std::int32_t count, const EntityId* faces, const double* offsets,
                                double tolerance, const HollowFacesOptions* options,
                                ResultList* results, OperationStatusRecord* status) = 0;

  /// Imprints an interval of each curve on a face. `results` may be null; release it with
  /// `FreeGeometryResultList`.
  virtual ErrorCode ImprintCurvesOnFace(EntityId face, std::int32_t count, const EntityId* curves,
                                        const Interval* intervals,
                                        const ImprintCurvesOnFaceOptions* options,
                                        GeometryResultList* results) = 0;

  /// Gives a face a new vertex at a point.
  virtual ErrorCode ImprintPointOnFace(EntityId face, EntityId point, EntityId* newVertex) = 0;

  /// Makes neutral sheets between two sets of faces. `results` may be null; release it with
  /// `FreeResultList`.
  virtual ErrorCode FaceCreateNeutralSheets(std::int32_t firstCount, const EntityId* firstFaces,
                                            std::int32_t secondCount, const EntityId* secondFaces,
                                            double placement, const NeutralSheetOptions* options,
                                            ResultList* results) = 0;

  /// Repeats faces on their body, once for each transform. `result` may be null; release it with
  /// `FreePatternFacesResult`.
  virtual ErrorCode PatternFaces(std::int32_t faceCount, const EntityId* faces,
                                 std::int32_t transformCount, const EntityId* transforms,
                                 const PatternFacesOptions* options, PatternResult* result) = 0;

  /// Extrudes faces, and gives each lateral topology with the one it came from. `result` may be
  /// null. Release `laterals` and `bases` with `FreeMemory`.
  virtual ErrorCode ExtrudeFace(std::int32_t count, const EntityId* faces, const Vector* path,
                                Flag check, std::int32_t* lateralCount, EntityId** laterals,
                                EntityId** bases, SweepResult* result) = 0;

  /// Applies a transform to each face. `results` and `status` may be null; release `results` with
  /// `FreeResultList`.
  virtual ErrorCode TransformFace(std::int32_t count, const EntityId* faces,
                                  const EntityId* transforms, double tolerance,
                                  const TransformFaceOptions* options, ResultList* results,
                                  OperationStatusRecord* status) = 0;

  /// Imprints an interval of a curve on a body, and gives the new edges and faces. Release `edges`
  /// and `faces` with `FreeMemory`.
  virtual ErrorCode ImprintCurveOnBody(EntityId body, EntityId curve, const Interval* interval,
                                       std::int32_t* edgeCount, EntityId** edges,
                                       std::int32_t* faceCount, EntityId** faces) = 0;

  /// Reserved: each returns `kNotImplemented`.
  virtual ErrorCode UnsupportedOperation4() = 0;
  virtual ErrorCode UnsupportedOperation5() = 0;
  virtual ErrorCode UnsupportedOperation6() = 0;
  virtual ErrorCode UnsupportedOperation7() = 0;
  virtual ErrorCode UnsupportedOperation8() = 0;
  virtual ErrorCode UnsupportedOperation9() = 0;

  /// Sets one blend along a chain of edges, for `BlendApplyBody` to apply. Release `chainEdges` and
  /// `blendedEdges` with `FreeMemory`.
  virtual ErrorCode EdgeSetBlendChain(std::int32_t count, const EntityId* edges,
                                      const BlendChainOptions* options, std::int32_t* chainCount,
                                      EntityId** chainEdges, std::int32_t* blendedCount,
                                      EntityId** blendedEdges) = 0;

  /// Reserved: each returns `kNotImplemented`.
  virtual ErrorCode UnsupportedOperation10() = 0;
  virtual ErrorCode UnsupportedOperation11() = 0;
  virtual ErrorCode UnsupportedOperation12() = 0;

  /// Takes faces out of a body. What is left becomes the `parents` and the faces become the
  /// `children`, each solid body with a result. `parentResults` and `childResults` may be null.
  /// Release all four arrays with `FreeMemory`.
  virtual ErrorCode RemoveFacesToSolidBodies(std::int32_t count, const EntityId* faces,
                                             FaceRemovalOption parentOption,
                                             FaceRemovalOption childOption, Flag check,
                                             std::int32_t* parentCount, EntityId** parents,
                                             SweepResult** parentResults, std::int32_t* childCount,
                                             EntityId** children, SweepResult** childResults) = 0;

  /// Gives each face a new surface and orientation. `results` and `status` may be null; release
  /// `results` with `FreeResultList`.
  virtual ErrorCode ReplaceFacesWithSurfaces(std::int32_t count, const EntityId* faces,
                                             const EntityId* surfaces, const Flag* orientations,
                                             double tolerance, const ReplaceFacesOptions* options,
                                             ResultList* results,
                                             OperationStatusRecord* status) = 0;

  /// Reserved: each returns `kNotImplemented`.
  virtual ErrorCode UnsupportedOperation13() = 0;
  virtual ErrorCode UnsupportedOperation14() = 0;
  virtual ErrorCode UnsupportedOperation15() = 0;
  virtual ErrorCode UnsupportedOperation16() = 0;
  virtual ErrorCode UnsupportedOperation17() = 0;

  /// Makes solid bodies from faces, each with a result. `results` may be null. Release `bodies` and
  /// `results` with `FreeMemory`.
  virtual ErrorCode CreateSolidBodiesByFaces(std::int32_t count, const EntityId* faces,
                                             FaceRemovalOption option, Flag check,
                                             std::int32_t* bodyCount, EntityId** bodies,
                                             SweepResult** results) = 0;

  /// Reserved: each returns `kNotImplemented`.
  virtual ErrorCode UnsupportedOperation18() = 0;
  virtual ErrorCode UnsupportedOperation19() = 0;
  virtual ErrorCode UnsupportedOperation20() = 0;
  virtual ErrorCode UnsupportedOperation21() = 0;

  /// Offsets edges to one side, across the faces of their body. `status` and `results` may be null;
  /// release `results` with `FreeResultList`.
  virtual ErrorCode OffsetEdgesOnBody(std::int32_t count, const EntityId* edges, Handedness side,
                                      const OffsetEdgesOptions* options,
                                      OffsetEdgesStatusRecord* status, ResultList* results) = 0;

  /// Imprints an interval of a curve on a lump, and gives the new edges and faces. Release `edges`
  /// and `faces` with `FreeMemory`.
  virtual ErrorCode ImprintCurveOnLump(EntityId lump, EntityId curve, const Interval* interval,
                                       std::int32_t* edgeCount, EntityId** edges,
                                       std::int32_t* faceCount, EntityId** faces) = 0;

  /// Imprints faces on a body. `imprint` and `results` may be null; release them with
  /// `FreeNestedArrayRecord16` and `FreeResultList`.
  virtual ErrorCode ImprintFacesOnBody(EntityId body, std::int32_t faceCount, const EntityId* faces,
                                       const ImprintFacesOnBodyOptions* options,
                                       ImprintResult* imprint, ResultList* results) = 0;

  /// Imprints the curves along which faces make a given angle with a direction. Gives the new
  /// edges, the face that each was imprinted on, and the new faces. Release `edges`, `sourceFaces`
  /// and `newFaces` with `FreeMemory`.
  virtual ErrorCode ImprintIsoclineCurvesOnFaces(std::int32_t count, const EntityId* faces,
                                                 const Vector* direction, double angle,
                                                 double tolerance, const IsoclineOptions* options,
                                                 std::int32_t* edgeCount, EntityId** edges,
                                                 EntityId** sourceFaces, std::int32_t* newFaceCount,
                                                 EntityId** newFaces) = 0;

  /// Imprints a plane on a body. `results` may be null; release it with `FreeResultList`.
  virtual ErrorCode ImprintPlaneOnBody(EntityId body, EntityId plane,
                                       const ImprintPlaneOptions* options, ResultList* results) = 0;

  /// Gives a lump a new vertex at a point.
  virtual ErrorCode ImprintPointOnLump(EntityId lump, EntityId point, EntityId* newVertex) = 0;

  /// Imprints the borders of the shadows that bodies cast along a direction, each body placed by
  /// its transform. Release `edges` and `litFaces` with `FreeMemory`.
  virtual ErrorCode ImprintShadowCurvesOnBodies(std::int32_t count, const EntityId* bodies,
                                                const EntityId* transforms, const Vector* direction,
                                                const ShadowCurveOptions* options,
                                                std::int32_t* edgeCount, EntityId** edges,
                                                std::int32_t* litFaceCount,
                                                EntityId** litFaces) = 0;
};

}  // namespace vxapi
