#include "vxapi/topology.h"

#include <cstdint>
#include <memory>

#include "frame/call.h"
#include "impl/factories.h"
#include "impl/topology_mappings.h"

namespace vxapi {
namespace {

class ApiTopologyImpl final : public frame::Implementation<ApiTopology> {
 public:
  using Implementation::Implementation;

  ErrorCode BodyGetCoedges(EntityId body, std::int32_t* count, EntityId** coedges) override {
    return Call(&KernelTopologyInterface::bodyGetCoedges, body, count, coedges);
  }

  ErrorCode BodyGetEdges(EntityId body, std::int32_t* count, EntityId** edges) override {
    return Call(&KernelTopologyInterface::bodyGetEdges, body, count, edges);
  }

  ErrorCode BodyGetFaces(EntityId body, std::int32_t* count, EntityId** faces) override {
    return Call(&KernelTopologyInterface::bodyGetFaces, body, count, faces);
  }

  ErrorCode BodyGetFirstFace(EntityId body, EntityId* face) override {
    return Call(&KernelTopologyInterface::bodyGetFirstFace, body, face);
  }

  ErrorCode BodyGetIsolatedVertices(EntityId body, std::int32_t* count,
                                    EntityId** vertices) override {
    return Call(&KernelTopologyInterface::bodyGetIsolatedVertices, body, count, vertices);
  }

  ErrorCode BodyGetLaminarEdges(EntityId body, std::int32_t* count, LaminarEdge** edges) override {
    return Call(&KernelTopologyInterface::bodyGetLaminarEdges, body, count, OutArray(edges, count));
  }

  ErrorCode BodyGetLoops(EntityId body, std::int32_t* count, EntityId** loops) override {
    return Call(&KernelTopologyInterface::bodyGetLoops, body, count, loops);
  }

  ErrorCode BodyGetLumps(EntityId body, std::int32_t* count, EntityId** lumps) override {
    return Call(&KernelTopologyInterface::bodyGetLumps, body, count, lumps);
  }

  ErrorCode BodyGetParent(EntityId body, const ParentOptions* options, EntityId* parent) override {
    return Call(&KernelTopologyInterface::bodyGetParent, body, In(options), parent);
  }

  ErrorCode BodyGetShells(EntityId body, std::int32_t* count, EntityId** shells) override {
    return Call(&KernelTopologyInterface::bodyGetShells, body, count, shells);
  }

  ErrorCode BodyGetTopology(EntityId body, const TopologyQueryOptions* options,
                            std::int32_t* entityCount, EntityId** entities, EntityClass** classes,
                            std::int32_t* relationCount, std::int32_t** parents,
                            std::int32_t** children, TopologyRelationKind** kinds) override {
    return Call(&KernelTopologyInterface::bodyGetTopology, body, In(options), entityCount, entities,
                OutArray(classes, entityCount), relationCount, parents, children,
                OutArray(kinds, relationCount));
  }

  ErrorCode BodyGetType(EntityId body, BodyType* type) override {
    return Call(&KernelTopologyInterface::bodyGetType, body, Out(type));
  }

  ErrorCode BodyGetVertices(EntityId body, std::int32_t* count, EntityId** vertices) override {
    return Call(&KernelTopologyInterface::bodyGetVertices, body, count, vertices);
  }

  ErrorCode CoedgeGetBody(EntityId coedge, EntityId* body) override {
    return Call(&KernelTopologyInterface::coedgeGetBody, coedge, body);
  }

  ErrorCode CoedgeGetCurve(EntityId coedge, EntityId* curve) override {
    return Call(&KernelTopologyInterface::coedgeGetCurve, coedge, curve);
  }

  ErrorCode CoedgeGetEdge(EntityId coedge, EntityId* edge) override {
    return Call(&KernelTopologyInterface::coedgeGetEdge, coedge, edge);
  }

  ErrorCode CoedgeGetFace(EntityId coedge, EntityId* face) override {
    return Call(&KernelTopologyInterface::coedgeGetFace, coedge, face);
  }

  ErrorCode CoedgeGetLoop(EntityId coedge, EntityId* loop) override {
    return Call(&KernelTopologyInterface::coedgeGetLoop, coedge, loop);
  }

  ErrorCode CoedgeGetNextInLoop(EntityId coedge, EntityId* next) override {
    return Call(&KernelTopologyInterface::coedgeGetNextInLoop, coedge, next);
  }

  ErrorCode CoedgeGetNextOfEdge(EntityId coedge, EntityId* next) override {
    return Call(&KernelTopologyInterface::coedgeGetNextOfEdge, coedge, next);
  }

  ErrorCode CoedgeGetOrientedCurve(EntityId coedge, EntityId* curve, Flag* orientation) override {
    return Call(&KernelTopologyInterface::coedgeGetOrientedCurve, coedge, curve, orientation);
  }

  ErrorCode CoedgeGetPreviousInLoop(EntityId coedge, EntityId* previous) override {
    return Call(&KernelTopologyInterface::coedgeGetPreviousInLoop, coedge, previous);
  }

  ErrorCode CoedgeGetPreviousOfEdge(EntityId coedge, EntityId* previous) override {
    return Call(&KernelTopologyInterface::coedgeGetPreviousOfEdge, coedge, previous);
  }

  ErrorCode CoedgeGetType(EntityId coedge, CoedgeType* type) override {
    return Call(&KernelTopologyInterface::coedgeGetType, coedge, Out(type));
  }

  ErrorCode CoedgeIsPositive(EntityId coedge, Flag* positive) override {
    return Call(&KernelTopologyInterface::coedgeIsPositive, coedge, positive);
  }

  ErrorCode CoedgeGetGeometry(EntityId coedge, Flag wantInterval, EntityId* curve,
                              EntityClass* curveClass, Vector* ends, Interval* interval,
                              Flag* orientation) override {
    return Call(&KernelTopologyInterface::coedgeGetGeometry, coedge, wantInterval, curve,
                Out(curveClass), ends, interval, orientation);
  }

  ErrorCode EdgeGetBody(EntityId edge, EntityId* body) override {
    return Call(&KernelTopologyInterface::edgeGetBody, edge, body);
  }

  ErrorCode EdgeGetCoedges(EntityId edge, std::int32_t* count, EntityId** coedges) override {
    return Call(&KernelTopologyInterface::edgeGetCoedges, edge, count, coedges);
  }

  ErrorCode EdgeGetCurve(EntityId edge, EntityId* curve) override {
    return Call(&KernelTopologyInterface::edgeGetCurve, edge, curve);
  }

  ErrorCode EdgeGetFaces(EntityId edge, std::int32_t* count, EntityId** faces) override {
    return Call(&KernelTopologyInterface::edgeGetFaces, edge, count, faces);
  }

  ErrorCode EdgeGetFirstCoedge(EntityId edge, EntityId* coedge) override {
    return Call(&KernelTopologyInterface::edgeGetFirstCoedge, edge, coedge);
  }

  ErrorCode EdgeGetGeometry(EntityId edge, Flag wantInterval, EntityId* curve,
                            EntityClass* curveClass, Vector* ends, Interval* interval,
                            Flag* orientation) override {
    return Call(&KernelTopologyInterface::edgeGetGeometry, edge, wantInterval, curve,
                Out(curveClass), ends, interval, orientation);
  }

  ErrorCode EdgeGetInterval(EntityId edge, Interval* interval) override {
    return Call(&KernelTopologyInterface::edgeGetInterval, edge, interval);
  }

  ErrorCode EdgeGetOrientedCurve(EntityId edge, EntityId* curve, Flag* orientation) override {
    return Call(&KernelTopologyInterface::edgeGetOrientedCurve, edge, curve, orientation);
  }

  ErrorCode EdgeGetShells(EntityId edge, std::int32_t* count, EntityId** shells) override {
    return Call(&KernelTopologyInterface::edgeGetShells, edge, count, shells);
  }

  ErrorCode EdgeGetType(EntityId edge, EdgeTypeData* type) override {
    return Call(&KernelTopologyInterface::edgeGetType, edge, Out(type));
  }

  ErrorCode EdgeGetVertices(EntityId edge, std::int32_t* count, EntityId** vertices) override {
    return Call(&KernelTopologyInterface::edgeGetVertices, edge, count, vertices);
  }

  ErrorCode EdgeIsPlanar(EntityId edge, Flag wantPlane, Flag* planar, EntityId* plane) override {
    return Call(&KernelTopologyInterface::edgeIsPlanar, edge, wantPlane, planar, plane);
  }

  ErrorCode EdgeGetConvexity(EntityId edge, const ConvexityOptions* options,
                             EdgeConvexity* convexity) override {
    return Call(&KernelTopologyInterface::edgeGetConvexity, edge, In(options), Out(convexity));
  }

  ErrorCode EdgeComputeG1Edges(EntityId edge, double tolerance, Flag sameConvexity,
                               std::int32_t* count, EntityId** edges) override {
    return Call(&KernelTopologyInterface::edgeComputeG1Edges, edge, tolerance, sameConvexity, count,
                edges);
  }

  ErrorCode EdgeComputeEndTangents(EntityId edge, Vector* start, Vector* startTangent, Vector* end,
                                   Vector* endTangent) override {
    return Call(&KernelTopologyInterface::edgeComputeEndTangents, edge, start, startTangent, end,
                endTangent);
  }

  ErrorCode FaceGetBody(EntityId face, EntityId* body) override {
    return Call(&KernelTopologyInterface::faceGetBody, face, body);
  }

  ErrorCode FaceGetEdges(EntityId face, std::int32_t* count, EntityId** edges) override {
    return Call(&KernelTopologyInterface::faceGetEdges, face, count, edges);
  }

  ErrorCode FaceGetEdgesCommon(EntityId face, EntityId otherFace, std::int32_t* count,
                               EntityId** edges) override {
    return Call(&KernelTopologyInterface::faceGetEdgesCommon, face, otherFace, count, edges);
  }

  ErrorCode FaceGetFacesAdjacent(EntityId face, Flag acrossVertices,
                                 const AdjacentFacesOptions* options, std::int32_t* count,
                                 EntityId** faces) override {
    return Call(&KernelTopologyInterface::faceGetFacesAdjacent, face, acrossVertices, In(options),
                count, faces);
  }

  ErrorCode FaceGetFirstLoop(EntityId face, EntityId* loop) override {
    return Call(&KernelTopologyInterface::faceGetFirstLoop, face, loop);
  }

  ErrorCode FaceGetLoops(EntityId face, std::int32_t* count, EntityId** loops) override {
    return Call(&KernelTopologyInterface::faceGetLoops, face, count, loops);
  }

  ErrorCode FaceGetNextInBody(EntityId face, EntityId* next) override {
    return Call(&KernelTopologyInterface::faceGetNextInBody, face, next);
  }

  ErrorCode FaceGetOrientedSurface(EntityId face, EntityId* surface, Flag* orientation) override {
    return Call(&KernelTopologyInterface::faceGetOrientedSurface, face, surface, orientation);
  }

  ErrorCode FaceGetShell(EntityId face, EntityId* shell) override {
    return Call(&KernelTopologyInterface::faceGetShell, face, shell);
  }

  ErrorCode FaceGetSurface(EntityId face, EntityId* surface) override {
    return Call(&KernelTopologyInterface::faceGetSurface, face, surface);
  }

  ErrorCode FaceGetVertices(EntityId face, std::int32_t* count, EntityId** vertices) override {
    return Call(&KernelTopologyInterface::faceGetVertices, face, count, vertices);
  }

  ErrorCode FaceIsPeriodic(EntityId face, Periodicity* u, Periodicity* v) override {
    return Call(&KernelTopologyInterface::faceIsPeriodic, face, Out(u), Out(v));
  }

  ErrorCode FaceIsUVBox(EntityId face, Flag* isBox) override {
    return Call(&KernelTopologyInterface::faceIsUVBox, face, isBox);
  }

  ErrorCode FaceComputeOuterLoop(EntityId face, const OuterLoopOptions* options,
                                 EntityId* loop) override {
    return Call(&KernelTopologyInterface::faceComputeOuterLoop, face, In(options), loop);
  }

  ErrorCode FaceComputeInteriorVector(EntityId face, const InteriorVectorOptions* options,
                                      Vector* position, ParameterPair* parameters) override {
    return Call(&KernelTopologyInterface::faceComputeInteriorVector, face, In(options), position,
                parameters);
  }

  ErrorCode LoopGetBody(EntityId loop, EntityId* body) override {
    return Call(&KernelTopologyInterface::loopGetBody, loop, body);
  }

  ErrorCode LoopGetCoedges(EntityId loop, std::int32_t* count, EntityId** coedges) override {
    return Call(&KernelTopologyInterface::loopGetCoedges, loop, count, coedges);
  }

  ErrorCode LoopGetEdges(EntityId loop, std::int32_t* count, EntityId** edges) override {
    return Call(&KernelTopologyInterface::loopGetEdges, loop, count, edges);
  }

  ErrorCode LoopGetFace(EntityId loop, EntityId* face) override {
    return Call(&KernelTopologyInterface::loopGetFace, loop, face);
  }

  ErrorCode LoopGetFirstCoedge(EntityId loop, EntityId* coedge) override {
    return Call(&KernelTopologyInterface::loopGetFirstCoedge, loop, coedge);
  }

  ErrorCode LoopGetNextInFace(EntityId loop, EntityId* next) override {
    return Call(&KernelTopologyInterface::loopGetNextInFace, loop, next);
  }

  ErrorCode LoopGetType(EntityId loop, LoopType* type) override {
    return Call(&KernelTopologyInterface::loopGetType, loop, Out(type));
  }

  ErrorCode LoopGetVertices(EntityId loop, std::int32_t* count, EntityId** vertices) override {
    return Call(&KernelTopologyInterface::loopGetVertices, loop, count, vertices);
  }

  ErrorCode LoopIsIsolated(EntityId loop, Flag* isolated) override {
    return Call(&KernelTopologyInterface::loopIsIsolated, loop, isolated);
  }

  ErrorCode LumpGetBody(EntityId lump, EntityId* body) override {
    return Call(&KernelTopologyInterface::lumpGetBody, lump, body);
  }

  ErrorCode LumpGetShells(EntityId lump, std::int32_t* count, EntityId** shells) override {
    return Call(&KernelTopologyInterface::lumpGetShells, lump, count, shells);
  }

  ErrorCode LumpGetType(EntityId lump, LumpType* type) override {
    return Call(&KernelTopologyInterface::lumpGetType, lump, Out(type));
  }

  ErrorCode LumpGetWireEdges(EntityId lump, std::int32_t* count, EntityId** edges) override {
    return Call(&KernelTopologyInterface::lumpGetWireEdges, lump, count, edges);
  }

  ErrorCode ShellGetBody(EntityId shell, EntityId* body) override {
    return Call(&KernelTopologyInterface::shellGetBody, shell, body);
  }

  ErrorCode ShellGetLump(EntityId shell, EntityId* lump) override {
    return Call(&KernelTopologyInterface::shellGetLump, shell, lump);
  }

  ErrorCode ShellGetOrientedFaces(EntityId shell, std::int32_t* count, EntityId** faces,
                                  Flag** orientations) override {
    return Call(&KernelTopologyInterface::shellGetOrientedFaces, shell, count, faces, orientations);
  }

  ErrorCode VertexGetBody(EntityId vertex, EntityId* body) override {
    return Call(&KernelTopologyInterface::vertexGetBody, vertex, body);
  }

  ErrorCode VertexGetFaces(EntityId vertex, std::int32_t* count, EntityId** faces) override {
    return Call(&KernelTopologyInterface::vertexGetFaces, vertex, count, faces);
  }

  ErrorCode VertexGetIsolatedLoops(EntityId vertex, std::int32_t* count,
                                   EntityId** loops) override {
    return Call(&KernelTopologyInterface::vertexGetIsolatedLoops, vertex, count, loops);
  }

  ErrorCode VertexGetOrientedEdges(EntityId vertex, std::int32_t* count, EntityId** edges,
                                   Flag** orientations) override {
    return Call(&KernelTopologyInterface::vertexGetOrientedEdges, vertex, count, edges,
                orientations);
  }

  ErrorCode VertexGetType(EntityId vertex, VertexType* type) override {
    return Call(&KernelTopologyInterface::vertexGetType, vertex, Out(type));
  }

  ErrorCode VertexGetShells(EntityId vertex, std::int32_t* count, EntityId** shells) override {
    return Call(&KernelTopologyInterface::vertexGetShells, vertex, count, shells);
  }

  ErrorCode VertexGetPoint(EntityId vertex, EntityId* point) override {
    return Call(&KernelTopologyInterface::vertexGetPoint, vertex, point);
  }

  ErrorCode TopologyCategoriseGeometry(EntityId topology, const CategoriseGeometryOptions* options,
                                       GeometryCategory* category1, GeometryCategory* category2,
                                       std::int32_t* count, EntityId** entities,
                                       GeometryCategory** categories) override {
    return Call(&KernelTopologyInterface::topoCategoriseGeometry, topology, In(options),
                Out(category1), Out(category2), count, entities, OutArray(categories, count));
  }

  ErrorCode BodyCopyTopology(EntityId body, const CopyTopologyOptions* options, EntityId* copy,
                             ResultList* results) override {
    return Call(&KernelTopologyInterface::bodyCopyTopology, body, In(options), copy, Out(results));
  }

  ErrorCode BodyCreateTopology(std::int32_t entityCount, const EntityClass* classes,
                               std::int32_t relationCount, const std::int32_t* parents,
                               const std::int32_t* children, const TopologyRelationKind* kinds,
                               const CreateTopologyOptions* options,
                               CreateTopologyResult* result) override {
    return Call(&KernelTopologyInterface::bodyCreateTopology, entityCount,
                InArray(classes, entityCount), relationCount, parents, children,
                InArray(kinds, relationCount), In(options), Out(result));
  }

  ErrorCode TopologyDetachGeometry(EntityId topology) override {
    return Call(&KernelTopologyInterface::topoDetachGeometry, topology);
  }

  ErrorCode BodySetType(EntityId body, BodyType type, const SetTypeOptions* options) override {
    return Call(&KernelTopologyInterface::bodySetType, body, In(type), In(options));
  }

  ErrorCode BodyReverseOrientation(EntityId body) override {
    return Call(&KernelTopologyInterface::bodyReverseOrientation, body);
  }

  ErrorCode ReverseFace(std::int32_t count, const EntityId* faces,
                        const ReverseFaceOptions* options) override {
    return Call(&KernelTopologyInterface::reverseFace, count, faces, In(options));
  }

  ErrorCode ReverseEdge(std::int32_t count, const EntityId* edges,
                        const ReverseEdgeOptions* options) override {
    return Call(&KernelTopologyInterface::reverseEdge, count, edges, In(options));
  }

  ErrorCode EdgeSplitAtParameter(EntityId edge, double parameter, EntityId* newVertex,
                                 EntityId* newEdge) override {
    return Call(&KernelTopologyInterface::edgeSplitAtParam, edge, parameter, newVertex, newEdge);
  }

  ErrorCode VertexRemoveEdge(EntityId vertex, EntityId edge) override {
    return Call(&KernelTopologyInterface::vertexRemoveEdge, vertex, edge);
  }

  ErrorCode FaceAttachSurfaces(std::int32_t count, const EntityId* faces, const EntityId* surfaces,
                               const Flag* orientations) override {
    return Call(&KernelTopologyInterface::faceAttachSurfaces, count, faces, surfaces, orientations);
  }

  ErrorCode EdgeAttachCurves(std::int32_t count, const EntityId* edges, const EntityId* curves,
                             const AttachCurvesOptions* options,
                             GeometryResultList* results) override {
    return Call(&KernelTopologyInterface::edgeAttachCurves, count, edges, curves, In(options),
                Out(results));
  }

  ErrorCode CoedgeAttachCurves(std::int32_t count, const EntityId* coedges, const EntityId* curves,
                               const Interval* intervals) override {
    return Call(&KernelTopologyInterface::coedgeAttachCurves, count, coedges, curves, intervals);
  }

  ErrorCode VertexAttachPoints(std::int32_t count, const EntityId* vertices,
                               const EntityId* points) override {
    return Call(&KernelTopologyInterface::vertexAttachPoints, count, vertices, points);
  }

  ErrorCode CoedgeGetEndVertex(EntityId coedge, EntityId* vertex) override {
    return Call(&KernelTopologyInterface::coedgeGetEndVertex, coedge, vertex);
  }

  ErrorCode CoedgeGetStartVertex(EntityId coedge, EntityId* vertex) override {
    return Call(&KernelTopologyInterface::coedgeGetStartVertex, coedge, vertex);
  }

  ErrorCode EdgeHasVertex(EntityId edge, EntityId vertex, Flag* found) override {
    return Call(&KernelTopologyInterface::edgeHasVertex, edge, vertex, found);
  }

  ErrorCode EdgeHasAdjacentEdge(EntityId edge, EntityId otherEdge, Flag* adjacent) override {
    return Call(&KernelTopologyInterface::edgeHasAdjacentEdge, edge, otherEdge, adjacent);
  }

  ErrorCode FaceHasAdjacentFace(EntityId face, EntityId otherFace, Flag* adjacent) override {
    return Call(&KernelTopologyInterface::faceHasAdjacentFace, face, otherFace, adjacent);
  }

  ErrorCode FaceHasEdge(EntityId face, EntityId edge, Flag* found) override {
    return Call(&KernelTopologyInterface::faceHasEdge, face, edge, found);
  }

  ErrorCode FaceHasVertex(EntityId face, EntityId vertex, Flag* found) override {
    return Call(&KernelTopologyInterface::faceHasVertex, face, vertex, found);
  }

  ErrorCode BodyGetFirstEdge(EntityId body, EntityId* edge) override {
    return Call(&KernelTopologyInterface::bodyGetFirstEdge, body, edge);
  }

  ErrorCode DisjoinBody(EntityId body, std::int32_t* count, EntityId** bodies) override {
    return Call(&KernelTopologyInterface::disjoinBody, body, count, bodies);
  }

  ErrorCode EdgeGetNextInBody(EntityId edge, EntityId* next) override {
    return Call(&KernelTopologyInterface::edgeGetNextInBody, edge, next);
  }

  ErrorCode EdgeGetPrecision(EntityId edge, double* precision) override {
    return Call(&KernelTopologyInterface::edgeGetPrecision, edge, precision);
  }

  ErrorCode EdgeMakeCurve(EntityId edge, const MakeCurveOptions* options,
                          MakeCurveResult* result) override {
    return Call(&KernelTopologyInterface::edgeMakeCurve, edge, In(options), Out(result));
  }

  ErrorCode EdgeSetPrecision(EntityId edge, double precision, const SetPrecisionOptions* options,
                             std::int32_t* count, EntityId** newEdges) override {
    return Call(&KernelTopologyInterface::edgeSetPrecision, edge, precision, In(options), count,
                newEdges);
  }

  ErrorCode FaceSplitAtParameter(EntityId face, double parameter,
                                 const ParameterDirection* direction,
                                 const SplitFaceOptions* options, std::int32_t* edgeCount,
                                 EntityId** newEdges, std::int32_t* faceCount,
                                 EntityId** newFaces) override {
    return Call(&KernelTopologyInterface::faceSplitAtParam, face, parameter, In(direction),
                In(options), edgeCount, newEdges, faceCount, newFaces);
  }

  ErrorCode CoedgeComputeCurveParameter(EntityId coedge, const ParameterPair* surfaceParameters,
                                        double* curveParameter, double estimate) override {
    return Call(&KernelTopologyInterface::coedgeComputeCurveParameter, coedge, surfaceParameters,
                curveParameter, estimate);
  }

  ErrorCode CoedgeGetInterval(EntityId coedge, Interval* interval) override {
    return Call(&KernelTopologyInterface::coedgeGetInterval, coedge, interval);
  }

  ErrorCode CoedgeComputeSurfaceParameter(EntityId coedge, double curveParameter, Flag useEstimate,
                                          const ParameterPair* estimate,
                                          ParameterPair* surfaceParameters) override {
    return Call(&KernelTopologyInterface::coedgeComputeSurfParameter, coedge, curveParameter,
                useEstimate, estimate, surfaceParameters);
  }

  ErrorCode BodyCombineBodies(EntityId body, std::int32_t count,
                              const EntityId* otherBodies) override {
    return Call(&KernelTopologyInterface::bodyCombineBodies, body, count, otherBodies);
  }

  ErrorCode VertexGetPrecision(EntityId vertex, double* precision) override {
    return Call(&KernelTopologyInterface::vertexGetPrecision, vertex, precision);
  }

  ErrorCode VertexSetPrecision(EntityId vertex, double precision) override {
    return Call(&KernelTopologyInterface::vertexSetPrecision, vertex, precision);
  }

  ErrorCode UnsupportedOperation1() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation2() override { return kNotImplemented; }

  ErrorCode EdgePropagateOrientation(EntityId edge) override {
    return Call(&KernelTopologyInterface::propagateEdgeOrientation, edge);
  }

  ErrorCode UnsupportedOperation3() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation4() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation5() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation6() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation7() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation8() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation9() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation10() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation11() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation12() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation13() override { return kNotImplemented; }

  ErrorCode BodyGetConfig(EntityId body, BodyConfig* config) override {
    return Call(&KernelTopologyInterface::bodyGetConfig, body, Out(config));
  }

  ErrorCode EdgeIsSmooth(EntityId edge, Flag* smooth) override {
    return Call(&KernelTopologyInterface::edgeIsSmooth, edge, smooth);
  }
};

}  // namespace

std::unique_ptr<ApiTopology> MakeApiTopology(const KernelServices* session) {
  return std::make_unique<ApiTopologyImpl>(session);
}

}  // namespace vxapi
