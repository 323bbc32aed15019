#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"
#include "vxapi/body_types.h"
#include "vxapi/entity_types.h"
#include "vxapi/export.h"
#include "vxapi/parameter_types.h"
#include "vxapi/result_types.h"
#include "vxapi/topology_types.h"

namespace vxapi {

/// Walks and edits the topology of bodies.
class VXAPI_EXPORT ApiTopology {
 public:
  ApiTopology();
  ApiTopology(const ApiTopology&);
  ApiTopology& operator=(const ApiTopology&);
  virtual ~ApiTopology();

  /// The coedges of a body. Release `coedges` with `FreeMemory`.
  virtual ErrorCode BodyGetCoedges(EntityId body, std::int32_t* count, EntityId** coedges) = 0;

  /// The edges of a body. Release `edges` with `FreeMemory`.
  virtual ErrorCode BodyGetEdges(EntityId body, std::int32_t* count, EntityId** edges) = 0;

  /// The faces of a body. Release `faces` with `FreeMemory`.
  virtual ErrorCode BodyGetFaces(EntityId body, std::int32_t* count, EntityId** faces) = 0;

  /// The first face of a body; `FaceGetNextInBody` gives the others.
  virtual ErrorCode BodyGetFirstFace(EntityId body, EntityId* face) = 0;

  /// The vertices of a body that no edge meets. Release `vertices` with `FreeMemory`.
  virtual ErrorCode BodyGetIsolatedVertices(EntityId body, std::int32_t* count,
                                            EntityId** vertices) = 0;

  /// The edges of a body that bound only one face. `edges` may be null. Release `edges` with
  /// `FreeMemory`.
  virtual ErrorCode BodyGetLaminarEdges(EntityId body, std::int32_t* count,
                                        LaminarEdge** edges) = 0;

  /// The loops of a body. Release `loops` with `FreeMemory`.
  virtual ErrorCode BodyGetLoops(EntityId body, std::int32_t* count, EntityId** loops) = 0;

  /// The lumps of a body. Release `lumps` with `FreeMemory`.
  virtual ErrorCode BodyGetLumps(EntityId body, std::int32_t* count, EntityId** lumps) = 0;

  /// The compound body that holds a body.
  virtual ErrorCode BodyGetParent(EntityId body, const ParentOptions* options,
                                  EntityId* parent) = 0;

  /// The shells of a body. Release `shells` with `FreeMemory`.
  virtual ErrorCode BodyGetShells(EntityId body, std::int32_t* count, EntityId** shells) = 0;

  /// Every entity of a body with its class, and the relations between them as indices into
  /// `entities`. `classes` and `kinds` may be null. Release all five arrays with `FreeMemory`.
  virtual ErrorCode BodyGetTopology(EntityId body, const TopologyQueryOptions* options,
                                    std::int32_t* entityCount, EntityId** entities,
                                    EntityClass** classes, std::int32_t* relationCount,
                                    std::int32_t** parents, std::int32_t** children,
                                    TopologyRelationKind** kinds) = 0;

  /// The type of a body. `type` may be null.
  virtual ErrorCode BodyGetType(EntityId body, BodyType* type) = 0;

  /// The vertices of a body. Release `vertices` with `FreeMemory`.
  virtual ErrorCode BodyGetVertices(EntityId body, std::int32_t* count, EntityId** vertices) = 0;

  /// The body of a coedge.
  virtual ErrorCode CoedgeGetBody(EntityId coedge, EntityId* body) = 0;

  /// The curve attached to a coedge.
  virtual ErrorCode CoedgeGetCurve(EntityId coedge, EntityId* curve) = 0;

  /// The edge that a coedge runs along.
  virtual ErrorCode CoedgeGetEdge(EntityId coedge, EntityId* edge) = 0;

  /// The face that a coedge bounds.
  virtual ErrorCode CoedgeGetFace(EntityId coedge, EntityId* face) = 0;

  /// The loop of a coedge.
  virtual ErrorCode CoedgeGetLoop(EntityId coedge, EntityId* loop) = 0;

  /// The coedge that follows in the loop.
  virtual ErrorCode CoedgeGetNextInLoop(EntityId coedge, EntityId* next) = 0;

  /// The coedge that follows around the edge.
  virtual ErrorCode CoedgeGetNextOfEdge(EntityId coedge, EntityId* next) = 0;

  /// The curve of a coedge, and whether the two run the same way.
  virtual ErrorCode CoedgeGetOrientedCurve(EntityId coedge, EntityId* curve, Flag* orientation) = 0;

  /// The coedge that precedes in the loop.
  virtual ErrorCode CoedgeGetPreviousInLoop(EntityId coedge, EntityId* previous) = 0;

  /// The coedge that precedes around the edge.
  virtual ErrorCode CoedgeGetPreviousOfEdge(EntityId coedge, EntityId* previous) = 0;

  /// The type of a coedge. `type` may be null.
  virtual ErrorCode CoedgeGetType(EntityId coedge, CoedgeType* type) = 0;

  /// Whether a coedge runs the same way as its edge.
  virtual ErrorCode CoedgeIsPositive(EntityId coedge, Flag* positive) = 0;

  /// The curve under a coedge, with its class, the two `ends` and the interval between them.
  /// `curveClass` may be null.
  virtual ErrorCode CoedgeGetGeometry(EntityId coedge, Flag wantInterval, EntityId* curve,
                                      EntityClass* curveClass, Vector* ends, Interval* interval,
                                      Flag* orientation) = 0;

  /// The body of an edge.
  virtual ErrorCode EdgeGetBody(EntityId edge, EntityId* body) = 0;

  /// The coedges around an edge. Release `coedges` with `FreeMemory`.
  virtual ErrorCode EdgeGetCoedges(EntityId edge, std::int32_t* count, EntityId** coedges) = 0;

  /// The curve attached to an edge.
  virtual ErrorCode EdgeGetCurve(EntityId edge, EntityId* curve) = 0;

  /// The faces that meet at an edge. Release `faces` with `FreeMemory`.
  virtual ErrorCode EdgeGetFaces(EntityId edge, std::int32_t* count, EntityId** faces) = 0;

  /// The first coedge of an edge; `CoedgeGetNextOfEdge` gives the others.
  virtual ErrorCode EdgeGetFirstCoedge(EntityId edge, EntityId* coedge) = 0;

  /// The curve under an edge, with its class, the two `ends` and the interval between them.
  /// `curveClass` may be null.
  virtual ErrorCode EdgeGetGeometry(EntityId edge, Flag wantInterval, EntityId* curve,
                                    EntityClass* curveClass, Vector* ends, Interval* interval,
                                    Flag* orientation) = 0;

  /// The parameter interval of an edge on its curve.
  virtual ErrorCode EdgeGetInterval(EntityId edge, Interval* interval) = 0;

  /// The curve of an edge, and whether the two run the same way.
  virtual ErrorCode EdgeGetOrientedCurve(EntityId edge, EntityId* curve, Flag* orientation) = 0;

  /// The shells that use an edge. Release `shells` with `FreeMemory`.
  virtual ErrorCode EdgeGetShells(EntityId edge, std::int32_t* count, EntityId** shells) = 0;

  /// The type of an edge. `type` may be null.
  virtual ErrorCode EdgeGetType(EntityId edge, EdgeTypeData* type) = 0;

  /// The vertices of an edge. Release `vertices` with `FreeMemory`.
  virtual ErrorCode EdgeGetVertices(EntityId edge, std::int32_t* count, EntityId** vertices) = 0;

  /// Whether an edge lies in a plane and, if wanted, that plane.
  virtual ErrorCode EdgeIsPlanar(EntityId edge, Flag wantPlane, Flag* planar, EntityId* plane) = 0;

  /// The convexity of an edge. `convexity` may be null.
  virtual ErrorCode EdgeGetConvexity(EntityId edge, const ConvexityOptions* options,
                                     EdgeConvexity* convexity) = 0;

  /// The edges that continue an edge with a common tangent. Release `edges` with `FreeMemory`.
  virtual ErrorCode EdgeComputeG1Edges(EntityId edge, double tolerance, Flag sameConvexity,
                                       std::int32_t* count, EntityId** edges) = 0;

  /// The position and the tangent at each end of an edge.
  virtual ErrorCode EdgeComputeEndTangents(EntityId edge, Vector* start, Vector* startTangent,
                                           Vector* end, Vector* endTangent) = 0;

  /// The body of a face.
  virtual ErrorCode FaceGetBody(EntityId face, EntityId* body) = 0;

  /// The edges of a face. Release `edges` with `FreeMemory`.
  virtual ErrorCode FaceGetEdges(EntityId face, std::int32_t* count, EntityId** edges) = 0;

  /// The edges that two faces share. Release `edges` with `FreeMemory`.
  virtual ErrorCode FaceGetEdgesCommon(EntityId face, EntityId otherFace, std::int32_t* count,
                                       EntityId** edges) = 0;

  /// The faces that share an edge with a face or, with `acrossVertices`, a vertex. Release `faces`
  /// with `FreeMemory`.
  virtual ErrorCode FaceGetFacesAdjacent(EntityId face, Flag acrossVertices,
                                         const AdjacentFacesOptions* options, std::int32_t* count,
                                         EntityId** faces) = 0;

  /// The first loop of a face; `LoopGetNextInFace` gives the others.
  virtual ErrorCode FaceGetFirstLoop(EntityId face, EntityId* loop) = 0;

  /// The loops of a face. Release `loops` with `FreeMemory`.
  virtual ErrorCode FaceGetLoops(EntityId face, std::int32_t* count, EntityId** loops) = 0;

  /// The next face of the same body, or 0 after the last.
  virtual ErrorCode FaceGetNextInBody(EntityId face, EntityId* next) = 0;

  /// The surface of a face, and whether their normals agree.
  virtual ErrorCode FaceGetOrientedSurface(EntityId face, EntityId* surface, Flag* orientation) = 0;

  /// The shell of a face.
  virtual ErrorCode FaceGetShell(EntityId face, EntityId* shell) = 0;

  /// The surface attached to a face.
  virtual ErrorCode FaceGetSurface(EntityId face, EntityId* surface) = 0;

  /// The vertices of a face. Release `vertices` with `FreeMemory`.
  virtual ErrorCode FaceGetVertices(EntityId face, std::int32_t* count, EntityId** vertices) = 0;

  /// The periodicity of a face in each parameter direction. Either result may be null.
  virtual ErrorCode FaceIsPeriodic(EntityId face, Periodicity* u, Periodicity* v) = 0;

  /// Whether a face is a rectangle in the parameters of its surface.
  virtual ErrorCode FaceIsUVBox(EntityId face, Flag* isBox) = 0;

  /// The loop that encloses a face.
  virtual ErrorCode FaceComputeOuterLoop(EntityId face, const OuterLoopOptions* options,
                                         EntityId* loop) = 0;

  /// A position inside a face, and its surface parameters.
  virtual ErrorCode FaceComputeInteriorVector(EntityId face, const InteriorVectorOptions* options,
                                              Vector* position, ParameterPair* parameters) = 0;

  /// The body of a loop.
  virtual ErrorCode LoopGetBody(EntityId loop, EntityId* body) = 0;

  /// The coedges of a loop, in order. Release `coedges` with `FreeMemory`.
  virtual ErrorCode LoopGetCoedges(EntityId loop, std::int32_t* count, EntityId** coedges) = 0;

  /// The edges of a loop. Release `edges` with `FreeMemory`.
  virtual ErrorCode LoopGetEdges(EntityId loop, std::int32_t* count, EntityId** edges) = 0;

  /// The face that a loop bounds.
  virtual ErrorCode LoopGetFace(EntityId loop, EntityId* face) = 0;

  /// The first coedge of a loop; `CoedgeGetNextInLoop` gives the others.
  virtual ErrorCode LoopGetFirstCoedge(EntityId loop, EntityId* coedge) = 0;

  /// The next loop of the same face, or 0 after the last.
  virtual ErrorCode LoopGetNextInFace(EntityId loop, EntityId* next) = 0;

  /// The type of a loop. `type` may be null.
  virtual ErrorCode LoopGetType(EntityId loop, LoopType* type) = 0;

  /// The vertices of a loop. Release `vertices` with `FreeMemory`.
  virtual ErrorCode LoopGetVertices(EntityId loop, std::int32_t* count, EntityId** vertices) = 0;

  /// Whether a loop is a single vertex without edges.
  virtual ErrorCode LoopIsIsolated(EntityId loop, Flag* isolated) = 0;

  /// The body of a lump.
  virtual ErrorCode LumpGetBody(EntityId lump, EntityId* body) = 0;

  /// The shells of a lump. Release `shells` with `FreeMemory`.
  virtual ErrorCode LumpGetShells(EntityId lump, std::int32_t* count, EntityId** shells) = 0;

  /// The type of a lump. `type` may be null.
  virtual ErrorCode LumpGetType(EntityId lump, LumpType* type) = 0;

  /// The edges of a lump that bound no face. Release `edges` with `FreeMemory`.
  virtual ErrorCode LumpGetWireEdges(EntityId lump, std::int32_t* count, EntityId** edges) = 0;

  /// The body of a shell.
  virtual ErrorCode ShellGetBody(EntityId shell, EntityId* body) = 0;

  /// The lump of a shell.
  virtual ErrorCode ShellGetLump(EntityId shell, EntityId* lump) = 0;

  /// The faces of a shell, and whether each faces outwards. Release `faces` and `orientations` with
  /// `FreeMemory`.
  virtual ErrorCode ShellGetOrientedFaces(EntityId shell, std::int32_t* count, EntityId** faces,
                                          Flag** orientations) = 0;

  /// The body of a vertex.
  virtual ErrorCode VertexGetBody(EntityId vertex, EntityId* body) = 0;

  /// The faces that meet at a vertex. Release `faces` with `FreeMemory`.
  virtual ErrorCode VertexGetFaces(EntityId vertex, std::int32_t* count, EntityId** faces) = 0;

  /// The loops that consist of this vertex alone. Release `loops` with `FreeMemory`.
  virtual ErrorCode VertexGetIsolatedLoops(EntityId vertex, std::int32_t* count,
                                           EntityId** loops) = 0;

  /// The edges at a vertex, and whether each starts there. Release `edges` and `orientations` with
  /// `FreeMemory`.
  virtual ErrorCode VertexGetOrientedEdges(EntityId vertex, std::int32_t* count, EntityId** edges,
                                           Flag** orientations) = 0;

  /// The type of a vertex. `type` may be null.
  virtual ErrorCode VertexGetType(EntityId vertex, VertexType* type) = 0;

  /// The shells that use a vertex. Release `shells` with `FreeMemory`.
  virtual ErrorCode VertexGetShells(EntityId vertex, std::int32_t* count, EntityId** shells) = 0;

  /// The point attached to a vertex.
  virtual ErrorCode VertexGetPoint(EntityId vertex, EntityId* point) = 0;

  /// Categorises the geometry under a topology, as a whole and entity by entity. The three category
  /// results may be null. Release `entities` and `categories` with `FreeMemory`.
  virtual ErrorCode TopologyCategoriseGeometry(EntityId topology,
                                               const CategoriseGeometryOptions* options,
                                               GeometryCategory* category1,
                                               GeometryCategory* category2, std::int32_t* count,
                                               EntityId** entities,
                                               GeometryCategory** categories) = 0;

  /// Copies the topology of a body. `results` may be null; release it with `FreeResultList`.
  virtual ErrorCode BodyCopyTopology(EntityId body, const CopyTopologyOptions* options,
                                     EntityId* copy, ResultList* results) = 0;

  /// Makes a body from a description like that of `BodyGetTopology`. `classes`, `kinds` and
  /// `result` may be null; release `result` with `FreeBodyCreateTopologyResult`.
  virtual ErrorCode BodyCreateTopology(std::int32_t entityCount, const EntityClass* classes,
                                       std::int32_t relationCount, const std::int32_t* parents,
                                       const std::int32_t* children,
                                       const TopologyRelationKind* kinds,
                                       const CreateTopologyOptions* options,
                                       CreateTopologyResult* result) = 0;

  /// Detaches the geometry from a face, edge, coedge or vertex.
  virtual ErrorCode TopologyDetachGeometry(EntityId topology) = 0;

  /// Changes the type of a body.
  virtual ErrorCode BodySetType(EntityId body, BodyType type, const SetTypeOptions* options) = 0;

  /// Turns a body inside out.
  virtual ErrorCode BodyReverseOrientation(EntityId body) = 0;

  /// Reverses the normals of faces.
  virtual ErrorCode ReverseFace(std::int32_t count, const EntityId* faces,
                                const ReverseFaceOptions* options) = 0;

  /// Reverses the directions of edges.
  virtual ErrorCode ReverseEdge(std::int32_t count, const EntityId* edges,
                                const ReverseEdgeOptions* options) = 0;

  /// Splits an edge at a parameter of its curve.
  virtual ErrorCode EdgeSplitAtParameter(EntityId edge, double parameter, EntityId* newVertex,
                                         EntityId* newEdge) = 0;

  /// Removes an edge from a vertex.
  virtual ErrorCode VertexRemoveEdge(EntityId vertex, EntityId edge) = 0;

  /// Attaches one surface to each face.
  virtual ErrorCode FaceAttachSurfaces(std::int32_t count, const EntityId* faces,
                                       const EntityId* surfaces, const Flag* orientations) = 0;

  /// Attaches one curve to each edge. `results` may be null; release it with
  /// `FreeGeometryResultList`.
  virtual ErrorCode EdgeAttachCurves(std::int32_t count, const EntityId* edges,
                                     const EntityId* curves, const AttachCurvesOptions* options,
                                     GeometryResultList* results) = 0;

  /// Attaches an interval of one curve to each coedge.
  virtual ErrorCode CoedgeAttachCurves(std::int32_t count, const EntityId* coedges,
                                       const EntityId* curves, const Interval* intervals) = 0;

  /// Attaches one point to each vertex.
  virtual ErrorCode VertexAttachPoints(std::int32_t count, const EntityId* vertices,
                                       const EntityId* points) = 0;

  /// The vertex at which a coedge ends.
  virtual ErrorCode CoedgeGetEndVertex(EntityId coedge, EntityId* vertex) = 0;

  /// The vertex at which a coedge starts.
  virtual ErrorCode CoedgeGetStartVertex(EntityId coedge, EntityId* vertex) = 0;

  /// Whether a vertex is an end of an edge.
  virtual ErrorCode EdgeHasVertex(EntityId edge, EntityId vertex, Flag* found) = 0;

  /// Whether two edges share a vertex.
  virtual ErrorCode EdgeHasAdjacentEdge(EntityId edge, EntityId otherEdge, Flag* adjacent) = 0;

  /// Whether two faces share an edge.
  virtual ErrorCode FaceHasAdjacentFace(EntityId face, EntityId otherFace, Flag* adjacent) = 0;

  /// Whether an edge bounds a face.
  virtual ErrorCode FaceHasEdge(EntityId face, EntityId edge, Flag* found) = 0;

  /// Whether a vertex belongs to a face.
  virtual ErrorCode FaceHasVertex(EntityId face, EntityId vertex, Flag* found) = 0;

  /// The first edge of a body; `EdgeGetNextInBody` gives the others.
  virtual ErrorCode BodyGetFirstEdge(EntityId body, EntityId* edge) = 0;

  /// Splits a body into its connected pieces. Release `bodies` with `FreeMemory`.
  virtual ErrorCode DisjoinBody(EntityId body, std::int32_t* count, EntityId** bodies) = 0;

  /// The next edge of the same body, or 0 after the last.
  virtual ErrorCode EdgeGetNextInBody(EntityId edge, EntityId* next) = 0;

  /// The precision of an edge.
  virtual ErrorCode EdgeGetPrecision(EntityId edge, double* precision) = 0;

  /// Makes the curve of an edge. `result` may be null.
  virtual ErrorCode EdgeMakeCurve(EntityId edge, const MakeCurveOptions* options,
                                  MakeCurveResult* result) = 0;

  /// Sets the precision of an edge, which may split it. Release `newEdges` with `FreeMemory`.
  virtual ErrorCode EdgeSetPrecision(EntityId edge, double precision,
                                     const SetPrecisionOptions* options, std::int32_t* count,
                                     EntityId** newEdges) = 0;

  /// Splits a face along a line of constant parameter. `direction` is required. Release `newEdges`
  /// and `newFaces` with `FreeMemory`.
  virtual ErrorCode FaceSplitAtParameter(EntityId face, double parameter,
                                         const ParameterDirection* direction,
                                         const SplitFaceOptions* options, std::int32_t* edgeCount,
                                         EntityId** newEdges, std::int32_t* faceCount,
                                         EntityId** newFaces) = 0;

  /// The curve parameter of a coedge at given surface parameters, sought from `estimate`.
  virtual ErrorCode CoedgeComputeCurveParameter(EntityId coedge,
                                                const ParameterPair* surfaceParameters,
                                                double* curveParameter, double estimate) = 0;

  /// The parameter interval of a coedge on its curve.
  virtual ErrorCode CoedgeGetInterval(EntityId coedge, Interval* interval) = 0;

  /// The surface parameters of a coedge at a given curve parameter.
  virtual ErrorCode CoedgeComputeSurfaceParameter(EntityId coedge, double curveParameter,
                                                  Flag useEstimate, const ParameterPair* estimate,
                                                  ParameterPair* surfaceParameters) = 0;

  /// Combines other bodies into a body.
  virtual ErrorCode BodyCombineBodies(EntityId body, std::int32_t count,
                                      const EntityId* otherBodies) = 0;

  /// The precision of a vertex.
  virtual ErrorCode VertexGetPrecision(EntityId vertex, double* precision) = 0;

  /// Sets the precision of a vertex.
  virtual ErrorCode VertexSetPrecision(EntityId vertex, double precision) = 0;

  /// Reserved: each returns `kNotImplemented`.
  virtual ErrorCode UnsupportedOperation1() = 0;
  virtual ErrorCode UnsupportedOperation2() = 0;

  /// Orients the edges that are connected to an edge as that edge is.
  virtual ErrorCode EdgePropagateOrientation(EntityId edge) = 0;

  /// Reserved: each returns `kNotImplemented`.
  virtual ErrorCode UnsupportedOperation3() = 0;
  virtual ErrorCode UnsupportedOperation4() = 0;
  virtual ErrorCode UnsupportedOperation5() = 0;
  virtual ErrorCode UnsupportedOperation6() = 0;
  virtual ErrorCode UnsupportedOperation7() = 0;
  virtual ErrorCode UnsupportedOperation8() = 0;
  virtual ErrorCode UnsupportedOperation9() = 0;
  virtual ErrorCode UnsupportedOperation10() = 0;
  virtual ErrorCode UnsupportedOperation11() = 0;
  virtual ErrorCode UnsupportedOperation12() = 0;
  virtual ErrorCode UnsupportedOperation13() = 0;

  /// The configuration of a body. `config` may be null.
  virtual ErrorCode BodyGetConfig(EntityId body, BodyConfig* config) = 0;

  /// Whether the faces at an edge meet with a common tangent plane.
  virtual ErrorCode EdgeIsSmooth(EntityId edge, Flag* smooth) = 0;
};

}  // namespace vxapi
