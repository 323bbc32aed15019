#include "vxapi/operation.h"

#include <cstdint>
#include <memory>

#include "frame/call.h"
#include "impl/factories.h"
#include "impl/operation_mappings.h"

namespace vxapi {
namespace {

class ApiOperationImpl final : public frame::Implementation<ApiOperation> {
 public:
  using Implementation::Implementation;

  ErrorCode BlendSetConstantEdges(std::int32_t count, const EntityId* edges, double radius,
                                  const BlendConstantOptions* options, std::int32_t* blendedCount,
                                  EntityId** blendedEdges) override {
    return Call(&KernelOperationInterface::blendSetConstantEdges, count, edges, radius, In(options),
                blendedCount, blendedEdges);
  }

  ErrorCode BlendApplyBody(EntityId body, const BlendApplyOptions* options, std::int32_t* count,
                           EntityId** faces, BlendApplyItem** items, EntityId** sources,
                           BlendApplyResult* result, EntityId* faultEdge,
                           EntityId* faultTopology) override {
    return Call(&KernelOperationInterface::blendApplyBody, body, In(options), count, faces,
                OutArray(items, count), sources, Out(result), faultEdge, faultTopology);
  }

  ErrorCode BlendGetEdgeProperty(EntityId edge, BlendEdgePropertyResult* kind, EntityId* leftFace,
                                 EntityId* rightFace, BlendEdgeProperty* property,
                                 BlendEdgeTolerance* tolerance) override {
    return Call(&KernelOperationInterface::blendGetEdgeProperty, edge, Out(kind), leftFace,
                rightFace, Out(property), Out(tolerance));
  }

  ErrorCode BlendResetEdge(EntityId edge) override {
    return Call(&KernelOperationInterface::blendResetEdge, edge);
  }

  ErrorCode BlendSetChamferEdges(std::int32_t count, const EntityId* edges, double firstDistance,
                                 double secondDistance, const EntityId* faces,
                                 const BlendChamferOptions* options, std::int32_t* blendedCount,
                                 EntityId** blendedEdges) override {
    return Call(&KernelOperationInterface::blendSetChamferEdges, count, edges, firstDistance,
                secondDistance, faces, In(options), blendedCount, blendedEdges);
  }

  ErrorCode LoftBSurface(std::int32_t count, const EntityId* curves,
                         const LoftBSurfaceOptions* options, EntityId* surface) override {
    return Call(&KernelOperationInterface::loftBSurface, count, curves, In(options), surface);
  }

  ErrorCode LoftProfileBody(std::int32_t count, const EntityId* profiles,
                            const EntityId* startVertices, const LoftProfileBodyOptions* options,
                            LoftProfileBodyReport* report) override {
    return Call(&KernelOperationInterface::loftProfileBody, count, profiles, startVertices,
                In(options), Out(report));
  }

  ErrorCode OffsetSurface(EntityId surface, double distance, EntityId* newSurface) override {
    return Call(&KernelOperationInterface::offsetSurface, surface, distance, newSurface);
  }

  ErrorCode OffsetFaces(std::int32_t count, const EntityId* faces, const double* offsets,
                        double distance, const OffsetFacesOptions* options, ResultList* results,
                        OperationStatusRecord* status) override {
    // The kernel takes the two results in the other order.
    return Call(&KernelOperationInterface::offsetFaces, count, faces, offsets, distance,
                In(options), Out(status), Out(results));
  }

  ErrorCode SpinVertex(EntityId vertex, const Axis* axis, double angle, Flag check,
                       EntityId* lateral, EntityId* base, SweepResult* result) override {
    return Call(&KernelOperationInterface::spinVertex, vertex, In(axis), angle, check, lateral,
                base, Out(result));
  }

  ErrorCode SpinCurve(EntityId curve, const Axis* axis, const SpinCurveOptions* options,
                      EntityId* surface) override {
    return Call(&KernelOperationInterface::spinCurve, curve, In(axis), In(options), surface);
  }

  ErrorCode SpinFaces(std::int32_t count, const EntityId* faces, const Axis* axis, double angle,
                      Flag check, std::int32_t* lateralCount, EntityId** laterals, EntityId** bases,
                      SweepResult* result) override {
    return Call(&KernelOperationInterface::spinFaces, count, faces, In(axis), angle, check,
                lateralCount, laterals, bases, Out(result));
  }

  ErrorCode SpinBody(EntityId body, const Axis* axis, double angle, Flag check,
                     std::int32_t* lateralCount, EntityId** laterals, EntityId** bases,
                     SweepResult* result) override {
    return Call(&KernelOperationInterface::spinBody, body, In(axis), angle, check, lateralCount,
                laterals, bases, Out(result));
  }

  ErrorCode ExtrudeCurve(EntityId curve, const Vector* direction, EntityId* surface) override {
    return Call(&KernelOperationInterface::extrudeCurve, curve, direction, surface);
  }

  ErrorCode ExtrudeBody(EntityId body, const Vector* direction, const ExtrudeBodyOptions* options,
                        EntityId* newBody, ResultList* results,
                        OperationStatusRecord* status) override {
    return Call(&KernelOperationInterface::extrudeBody, body, direction, In(options), newBody,
                Out(results), Out(status));
  }

  ErrorCode HollowBody(EntityId body, double thickness, double tolerance,
                       const HollowBodyOptions* options, ResultList* results,
                       OperationStatusRecord* status) override {
    return Call(&KernelOperationInterface::hollowBody, body, thickness, tolerance, In(options),
                Out(results), Out(status));
  }

  ErrorCode SweepProfileBodies(std::int32_t profileCount, const EntityId* profiles,
                               std::int32_t pathCount, const EntityId* paths,
                               const SweepProfileBodiesOptions* options,
                               SweepProfileBodiesReport* report) override {
    return Call(&KernelOperationInterface::sweepProfileBodies, profileCount, profiles, pathCount,
                paths, In(options), Out(report));
  }

  ErrorCode ExtrudeVertex(EntityId vertex, const Vector* direction, double distance,
                          EntityId* lateral, EntityId* base, SweepResult* result) override {
    return Call(&KernelOperationInterface::extrudeVertex, vertex, direction, distance, lateral,
                base, Out(result));
  }

  ErrorCode BooleanBodies(EntityId body, std::int32_t toolCount, const EntityId* tools,
                          const BooleanBodiesOptions* options, ResultList* results,
                          BooleanResultReport* report) override {
    // The kernel takes the two results in the other order.
    return Call(&KernelOperationInterface::booleanBodies, body, toolCount, tools, In(options),
                Out(report), Out(results));
  }

  ErrorCode ProjectCurves(std::int32_t curveCount, const EntityId* curves,
                          const Interval* intervals, std::int32_t targetCount,
                          const EntityId* targets, const ProjectCurvesOptions* options,
                          ProjectionList* projections, GeometryResultList* results) override {
    return Call(&KernelOperationInterface::projectCurves, curveCount, curves, intervals,
                targetCount, targets, In(options), Out(projections), Out(results));
  }

  ErrorCode ImprintBodyOnBody(EntityId target, EntityId tool, const ImprintBodyOptions* options,
                              ImprintResult* imprint) override {
    return Call(&KernelOperationInterface::imprintBodyOnBody, target, tool, In(options),
                Out(imprint));
  }

  ErrorCode ImprintFacesOnFaces(std::int32_t targetCount, const EntityId* targets,
                                std::int32_t toolCount, const EntityId* tools,
                                const ImprintFacesOptions* options, ImprintResult* imprint,
                                ResultList* results) override {
    return Call(&KernelOperationInterface::imprintFacesOnFaces, targetCount, targets, toolCount,
                tools, In(options), Out(imprint), Out(results));
  }

  ErrorCode TaperBody(EntityId body, EntityId partingBody, const Vector* direction,
                      std::int32_t aboveCount, const EntityId* edgesAbove, std::int32_t belowCount,
                      const EntityId* edgesBelow, double angleAbove, double angleBelow,
                      const TaperBodyOptions* options, ResultList* results,
                      OperationStatusRecord* status) override {
    return Call(&KernelOperationInterface::taperBody, body, partingBody, direction, aboveCount,
                edgesAbove, belowCount, edgesBelow, angleAbove, angleBelow, In(options),
                Out(results), Out(status));
  }

  ErrorCode TaperFaces(std::int32_t count, const EntityId* faces, const EntityId* references,
                       const Vector* direction, double angle, double tolerance,
                       const TaperFacesOptions* options, ResultList* results,
                       OperationStatusRecord* status) override {
    // The kernel takes the two results in the other order.
    return Call(&KernelOperationInterface::taperFaces, count, faces, references, direction, angle,
                tolerance, In(options), Out(status), Out(results));
  }

  ErrorCode SectionBodyBySurface(EntityId body, EntityId surface, const SectionOptions* options,
                                 SectionResult* section) override {
    return Call(&KernelOperationInterface::sectionBodyBySurface, body, surface, In(options),
                Out(section));
  }

  ErrorCode UnsupportedOperation1() override { return kNotImplemented; }

  ErrorCode ExtendBody(EntityId body, std::int32_t edgeCount, const EntityId* edges,
                       const ExtendBodyOptions* options, ResultList* results,
                       OperationStatusRecord* status) override {
    // The kernel takes the two results in the other order.
    return Call(&KernelOperationInterface::extendBody, body, edgeCount, edges, In(options),
                Out(status), Out(results));
  }

  ErrorCode ThickenBody(EntityId body, double frontOffset, double backOffset, double tolerance,
                        const ThickenBodyOptions* options, ResultList* results,
                        OperationStatusRecord* status) override {
    return Call(&KernelOperationInterface::thickenBody, body, frontOffset, backOffset, tolerance,
                In(options), Out(results), Out(status));
  }

  ErrorCode UnsupportedOperation2() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation3() override { return kNotImplemented; }

  ErrorCode SpinBCurve(EntityId curve, const Axis* axis, double angle, EntityId* surface) override {
    return Call(&KernelOperationInterface::spinBCurve, curve, In(axis), angle, surface);
  }

  ErrorCode ExtrudeBCurve(EntityId curve, const Vector* path, EntityId* surface) override {
    return Call(&KernelOperationInterface::extrudeBCurve, curve, path, surface);
  }

  ErrorCode OffsetBody(EntityId body, double distance, double tolerance,
                       const OffsetBodyOptions* options, ResultList* results,
                       OperationStatusRecord* status) override {
    // The kernel takes the two results in the other order.
    return Call(&KernelOperationInterface::offsetBody, body, distance, tolerance, In(options),
                Out(status), Out(results));
  }

  ErrorCode OffsetPlanarWireBody(EntityId body, double distance, const Vector* normal,
                                 EntityId referenceEdge, const OffsetWireOptions* options,
                                 std::int32_t* wireCount, EntityId** wires,
                                 ResultList* results) override {
    return Call(&KernelOperationInterface::offsetPlanarWireBody, body, distance, normal,
                referenceEdge, In(options), wireCount, wires, Out(results));
  }

  ErrorCode SectionBodyBySheet(EntityId body, EntityId sheet, const SectionOptions* options,
                               ResultList* results, SectionResult* section) override {
    // The kernel takes the two results in the other order.
    return Call(&KernelOperationInterface::sectionBodyBySheet, body, sheet, In(options),
                Out(section), Out(results));
  }

  ErrorCode ExtrudeBodyLocally(EntityId body, const Vector* path, Flag check,
                               std::int32_t* lateralCount, EntityId** laterals, EntityId** bases,
                               SweepResult* result) override {
    return Call(&KernelOperationInterface::extrudeBodyLocally, body, path, check, lateralCount,
                laterals, bases, Out(result));
  }

  ErrorCode TransformBody(EntityId body, EntityId transform, double tolerance,
                          const TransformBodyOptions* options, ResultList* results,
                          OperationStatusRecord* status) override {
    return Call(&KernelOperationInterface::transformBody, body, transform, tolerance, In(options),
                Out(results), Out(status));
  }

  ErrorCode TrimBody(EntityId body, std::int32_t edgeCount, const EntityId* edges,
                     std::int32_t faceCount, const EntityId* faces, Flag keep) override {
    return Call(&KernelOperationInterface::trimBody, body, edgeCount, edges, faceCount, faces,
                keep);
  }

  ErrorCode BodyTrimNeutralSheets(EntityId body, std::int32_t count,
                                  const TrimNeutralSheetsItem* items, double tolerance,
                                  const TrimNeutralSheetsOptions* options, const EntityId* sheets,
                                  TrimNeutralSheetsResult* outcomes,
                                  TrimNeutralSheetsRecord* records, ResultList* results) override {
    return Call(&KernelOperationInterface::bodyTrimNeutralSheets, body, count,
                InBuffer(items, count), tolerance, In(options), sheets, OutBuffer(outcomes, count),
                OutBuffer(records, count), Out(results));
  }

  ErrorCode ImprintPointOnEdge(EntityId edge, EntityId point, EntityId* newVertex,
                               EntityId* newEdge) override {
    return Call(&KernelOperationInterface::imprintPointOnEdge, edge, point, newVertex, newEdge);
  }

  ErrorCode HollowFaces(std::int32_t count, const EntityId* faces, const double* offsets,
                        double tolerance, const HollowFacesOptions* options, ResultList* results,
                        OperationStatusRecord* status) override {
    return Call(&KernelOperationInterface::hollowFaces, count, faces, offsets, tolerance,
                In(options), Out(results), Out(status));
  }

  ErrorCode ImprintCurvesOnFace(EntityId face, std::int32_t count, const EntityId* curves,
                                const Interval* intervals,
                                const ImprintCurvesOnFaceOptions* options,
                                GeometryResultList* results) override {
    return Call(&KernelOperationInterface::imprintCurvesOnFace, face, count, curves, intervals,
                In(options), Out(results));
  }

  ErrorCode ImprintPointOnFace(EntityId face, EntityId point, EntityId* newVertex) override {
    return Call(&KernelOperationInterface::imprintPointOnFace, face, point, newVertex);
  }

  ErrorCode FaceCreateNeutralSheets(std::int32_t firstCount, const EntityId* firstFaces,
                                    std::int32_t secondCount, const EntityId* secondFaces,
                                    double placement, const NeutralSheetOptions* options,
                                    ResultList* results) override {
    return Call(&KernelOperationInterface::faceCreateNeutralSheets, firstCount, firstFaces,
                secondCount, secondFaces, placement, In(options), Out(results));
  }

  ErrorCode PatternFaces(std::int32_t faceCount, const EntityId* faces, std::int32_t transformCount,
                         const EntityId* transforms, const PatternFacesOptions* options,
                         PatternResult* result) override {
    return Call(&KernelOperationInterface::patternFaces, faceCount, faces, transformCount,
                transforms, In(options), Out(result));
  }

  ErrorCode ExtrudeFace(std::int32_t count, const EntityId* faces, const Vector* path, Flag check,
                        std::int32_t* lateralCount, EntityId** laterals, EntityId** bases,
                        SweepResult* result) override {
    return Call(&KernelOperationInterface::extrudeFace, count, faces, path, check, lateralCount,
                laterals, bases, Out(result));
  }

  ErrorCode TransformFace(std::int32_t count, const EntityId* faces, const EntityId* transforms,
                          double tolerance, const TransformFaceOptions* options,
                          ResultList* results, OperationStatusRecord* status) override {
    return Call(&KernelOperationInterface::transformFace, count, faces, transforms, tolerance,
                In(options), Out(results), Out(status));
  }

  ErrorCode ImprintCurveOnBody(EntityId body, EntityId curve, const Interval* interval,
                               std::int32_t* edgeCount, EntityId** edges, std::int32_t* faceCount,
                               EntityId** faces) override {
    return Call(&KernelOperationInterface::imprintCurveOnBody, body, curve, interval, edgeCount,
                edges, faceCount, faces);
  }

  ErrorCode UnsupportedOperation4() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation5() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation6() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation7() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation8() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation9() override { return kNotImplemented; }

  ErrorCode EdgeSetBlendChain(std::int32_t count, const EntityId* edges,
                              const BlendChainOptions* options, std::int32_t* chainCount,
                              EntityId** chainEdges, std::int32_t* blendedCount,
                              EntityId** blendedEdges) override {
    return Call(&KernelOperationInterface::blendSetChainEdges, count, edges, In(options),
                chainCount, chainEdges, blendedCount, blendedEdges);
  }

  ErrorCode UnsupportedOperation10() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation11() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation12() override { return kNotImplemented; }

  ErrorCode RemoveFacesToSolidBodies(std::int32_t count, const EntityId* faces,
                                     FaceRemovalOption parentOption, FaceRemovalOption childOption,
                                     Flag check, std::int32_t* parentCount, EntityId** parents,
                                     SweepResult** parentResults, std::int32_t* childCount,
                                     EntityId** children, SweepResult** childResults) override {
    return Call(&KernelTopologyInterface::removeFacesToSolidBodies, count, faces, In(parentOption),
                In(childOption), check, parentCount, parents, OutArray(parentResults, parentCount),
                childCount, children, OutArray(childResults, childCount));
  }

  ErrorCode ReplaceFacesWithSurfaces(std::int32_t count, const EntityId* faces,
                                     const EntityId* surfaces, const Flag* orientations,
                                     double tolerance, const ReplaceFacesOptions* options,
                                     ResultList* results, OperationStatusRecord* status) override {
    return Call(&KernelTopologyInterface::replaceFacesWithSurfaces, count, faces, surfaces,
                orientations, tolerance, In(options), Out(results), Out(status));
  }

  ErrorCode UnsupportedOperation13() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation14() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation15() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation16() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation17() override { return kNotImplemented; }

  ErrorCode CreateSolidBodiesByFaces(std::int32_t count, const EntityId* faces,
                                     FaceRemovalOption option, Flag check, std::int32_t* bodyCount,
                                     EntityId** bodies, SweepResult** results) override {
    return Call(&KernelTopologyInterface::createSolidBodiesByFaces, count, faces, In(option), check,
                bodyCount, bodies, OutArray(results, bodyCount));
  }

  ErrorCode UnsupportedOperation18() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation19() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation20() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation21() override { return kNotImplemented; }

  ErrorCode OffsetEdgesOnBody(std::int32_t count, const EntityId* edges, Handedness side,
                              const OffsetEdgesOptions* options, OffsetEdgesStatusRecord* status,
                              ResultList* results) override {
    return Call(&KernelOperationInterface::offsetEdgesOnBody, count, edges, In(side), In(options),
                Out(status), Out(results));
  }

  ErrorCode ImprintCurveOnLump(EntityId lump, EntityId curve, const Interval* interval,
                               std::int32_t* edgeCount, EntityId** edges, std::int32_t* faceCount,
                               EntityId** faces) override {
    return Call(&KernelOperationInterface::imprintCurveOnLump, lump, curve, interval, edgeCount,
                edges, faceCount, faces);
  }

  ErrorCode ImprintFacesOnBody(EntityId body, std::int32_t faceCount, const EntityId* faces,
                               const ImprintFacesOnBodyOptions* options, ImprintResult* imprint,
                               ResultList* results) override {
    return Call(&KernelOperationInterface::imprintFacesOnBody, body, faceCount, faces, In(options),
                Out(imprint), Out(results));
  }

  ErrorCode ImprintIsoclineCurvesOnFaces(std::int32_t count, const EntityId* faces,
                                         const Vector* direction, double angle, double tolerance,
                                         const IsoclineOptions* options, std::int32_t* edgeCount,
                                         EntityId** edges, EntityId** sourceFaces,
                                         std::int32_t* newFaceCount, EntityId** newFaces) override {
    return Call(&KernelOperationInterface::imprintIsoclineCurvesOnFaces, count, faces, direction,
                angle, tolerance, In(options), edgeCount, edges, sourceFaces, newFaceCount,
                newFaces);
  }

  ErrorCode ImprintPlaneOnBody(EntityId body, EntityId plane, const ImprintPlaneOptions* options,
                               ResultList* results) override {
    return Call(&KernelOperationInterface::imprintPlaneOnBody, body, plane, In(options),
                Out(results));
  }

  ErrorCode ImprintPointOnLump(EntityId lump, EntityId point, EntityId* newVertex) override {
    return Call(&KernelOperationInterface::imprintPointOnLump, lump, point, newVertex);
  }

  ErrorCode ImprintShadowCurvesOnBodies(std::int32_t count, const EntityId* bodies,
                                        const EntityId* transforms, const Vector* direction,
                                        const ShadowCurveOptions* options, std::int32_t* edgeCount,
                                        EntityId** edges, std::int32_t* litFaceCount,
                                        EntityId** litFaces) override {
    return Call(&KernelOperationInterface::imprintShadowCurvesOnBodies, count, bodies, transforms,
                direction, In(options), edgeCount, edges, litFaceCount, litFaces);
  }
};

}  // namespace

std::unique_ptr<ApiOperation> MakeApiOperation(const KernelServices* session) {
  return std::make_unique<ApiOperationImpl>(session);
}

}  // namespace vxapi
