#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"
#include "vxapi/defect_fix_types.h"
#include "vxapi/defect_types.h"
#include "vxapi/export.h"
#include "vxapi/repair_types.h"
#include "vxapi/result_types.h"

namespace vxapi {

/// Sews, knits, simplifies and repairs bodies.
class VXAPI_EXPORT ApiRepair {
 public:
  ApiRepair();
  ApiRepair(const ApiRepair&);
  ApiRepair& operator=(const ApiRepair&);
  virtual ~ApiRepair();

  /// Deletes faces from a sheet body, and gives the bodies that remain. Release `bodies` with
  /// `FreeMemory`.
  virtual ErrorCode FaceDeleteFromSheet(std::int32_t count, const EntityId* faces,
                                        const FaceDeleteFromSheetOptions* options,
                                        std::int32_t* bodyCount, EntityId** bodies) = 0;

  /// Deletes faces from a general body.
  virtual ErrorCode FaceDeleteFromGeneralBody(std::int32_t count, const EntityId* faces) = 0;

  /// Deletes loops from a sheet body.
  virtual ErrorCode LoopDeleteFromSheetBody(std::int32_t count, const EntityId* loops) = 0;

  /// Deletes edges that bound no face.
  virtual ErrorCode EdgeDeleteWireframes(std::int32_t count, const EntityId* edges) = 0;

  /// Deletes edges from their body. `results` and `status` may be null. Release `results` with
  /// `FreeResultList`.
  virtual ErrorCode DeleteEdges(std::int32_t count, const EntityId* edges,
                                const DeleteEdgesOptions* options, ResultList* results,
                                OperationStatusRecord* status) = 0;

  /// Deletes vertices that no edge meets.
  virtual ErrorCode VertexDeleteIsolated(std::int32_t count, const EntityId* vertices) = 0;

  /// Sews bodies together where their edges lie within `tolerance` of each other. `results` may be
  /// null. Release all three arrays with `FreeMemory`.
  virtual ErrorCode SewBodies(std::int32_t count, const EntityId* bodies, double tolerance,
                              const SewOptions* options, std::int32_t* sewnCount,
                              EntityId** sewnBodies, std::int32_t* unsewnCount,
                              EntityId** unsewnBodies, std::int32_t* resultCount,
                              SewResultItem** results) = 0;

  /// Knits bodies into `body` by joining each topology to its partner. `results` may be null;
  /// release it with `FreeResultList`.
  virtual ErrorCode KnitBodies(EntityId body, std::int32_t count, const EntityId* topologies,
                               const EntityId* partners, const KnitOptions* options,
                               ResultList* results) = 0;

  /// Fills the hole that `edges` surround. `results` and `outcome` may be null. Release `results`
  /// with `FreeResultList` and `faultyTopologies` with `FreeMemory`.
  virtual ErrorCode BodyFillHole(EntityId body, std::int32_t edgeCount, const EntityId* edges,
                                 double tolerance, const FillHoleOptions* options,
                                 ResultList* results, FillHoleResult* outcome,
                                 std::int32_t* faultCount, EntityId** faultyTopologies) = 0;

  /// Repairs a body. `outcome` and `results` may be null. Release `results` with `FreeResultList`.
  virtual ErrorCode RepairBody(EntityId body, const RepairBodyOptions* options,
                               RepairBodyResult* outcome, ResultList* results) = 0;

  /// Knits by a pattern from `FindKnitPatternFromBodies`. `pattern` is required and stays yours.
  /// `result` may be null.
  virtual ErrorCode KnitApplyPattern(EntityId body, const KnitPattern* pattern,
                                     const KnitApplyOptions* options, KnitApplyResult* result) = 0;

  /// Repairs the shells of a body. `outcome` and `results` may be null. Release `results` with
  /// `FreeResultList`.
  virtual ErrorCode RepairBodyShells(EntityId body, const RepairShellsOptions* options,
                                     RepairShellsResult* outcome, ResultList* results) = 0;

  /// Optimises the precision of an edge, and gives the precision reached. `outcome` may be null.
  virtual ErrorCode OptimiseEdge(EntityId edge, const OptimiseEdgeOptions* options,
                                 OptimiseEdgeResult* outcome, double* precision) = 0;

  /// Repairs edges. `results` may be null; release it with `FreeResultList`.
  virtual ErrorCode RepairEdge(std::int32_t count, const EntityId* edges,
                               const RepairEdgeOptions* options, ResultList* results) = 0;

  /// Takes an edge's own precision away from it.
  virtual ErrorCode EdgeResetPrecision(EntityId edge) = 0;

  /// Deletes faces from their body. `results` may be null; release it with `FreeResultList`.
  virtual ErrorCode DeleteFaces(std::int32_t count, const EntityId* faces,
                                const DeleteFacesOptions* options, ResultList* results) = 0;

  /// Repairs a face. `results` may be null; release it with `FreeResultList`.
  virtual ErrorCode RepairFace(EntityId face, const RepairFaceOptions* options,
                               ResultList* results) = 0;

  /// Fixes degeneracies that `ApiAnalysis` found in a surface. `degeneracies` is required; `result`
  /// may be null.
  virtual ErrorCode SurfaceFixDegenerates(EntityId surface,
                                          const SurfaceDegeneracyList* degeneracies,
                                          const SurfaceFixDegeneratesOptions* options,
                                          SurfaceDegeneracyFixResult* result) = 0;

  /// Fixes self-intersections that `ApiAnalysis` found in a surface. `intersections` is required;
  /// `result` may be null; release it with `FreeNestedArrayRecord24`.
  virtual ErrorCode SurfaceFixSelfIntersections(EntityId surface,
                                                const SurfaceSelfIntersectionList* intersections,
                                                const SurfaceFixSelfIntersectionsOptions* options,
                                                SelfIntersectionFixResult* result) = 0;

  /// Deletes what is redundant in the given topologies. `results` may be null; release it with
  /// `FreeResultList`.
  virtual ErrorCode DeleteRedundant(std::int32_t count, const EntityId* topologies,
                                    const DeleteRedundantOptions* options, ResultList* results) = 0;

  /// Finds what is redundant in the given topologies, and changes nothing. Release `redundant` with
  /// `FreeMemory`.
  virtual ErrorCode IdentifyRedundant(std::int32_t count, const EntityId* topologies,
                                      const IdentifyRedundantOptions* options,
                                      std::int32_t* redundantCount, EntityId** redundant) = 0;

  /// Optimises the precision of a vertex, and gives the precision reached. `outcome` may be null.
  virtual ErrorCode OptimiseVertex(EntityId vertex, const OptimiseVertexOptions* options,
                                   OptimiseVertexResult* outcome, double* precision) = 0;

  /// Reserved: each returns `kNotImplemented`.
  virtual ErrorCode UnsupportedOperation1() = 0;
  virtual ErrorCode UnsupportedOperation2() = 0;
  virtual ErrorCode UnsupportedOperation3() = 0;
  virtual ErrorCode UnsupportedOperation4() = 0;
  virtual ErrorCode UnsupportedOperation5() = 0;

  /// Finds how bodies can be knitted, and which of them take no part. `pattern` may be null.
  /// Release it with `FreeNestedArrayRecord7`, and `unmatched` with `FreeMemory`.
  virtual ErrorCode FindKnitPatternFromBodies(std::int32_t count, const EntityId* bodies,
                                              const FindKnitPatternOptions* options,
                                              KnitPattern* pattern, std::int32_t* unmatchedCount,
                                              EntityId** unmatched) = 0;
};

}  // namespace vxapi
