#include "vxapi/repair.h"

#include <cstdint>
#include <memory>

#include "frame/call.h"
#include "impl/factories.h"
#include "impl/repair_mappings.h"

namespace vxapi {
namespace {

class ApiRepairImpl final : public frame::Implementation<ApiRepair> {
 public:
  using Implementation::Implementation;

  ErrorCode FaceDeleteFromSheet(std::int32_t count, const EntityId* faces,
                                const FaceDeleteFromSheetOptions* options, std::int32_t* bodyCount,
                                EntityId** bodies) override {
    return Call(&KernelTopologyInterface::faceDeleteFromSheet, count, faces, In(options), bodyCount,
                bodies);
  }

  ErrorCode FaceDeleteFromGeneralBody(std::int32_t count, const EntityId* faces) override {
    return Call(&KernelTopologyInterface::faceDeleteFromGenBody, count, faces);
  }

  ErrorCode LoopDeleteFromSheetBody(std::int32_t count, const EntityId* loops) override {
    return Call(&KernelTopologyInterface::loopDeleteFromSheetBody, count, loops);
  }

  ErrorCode EdgeDeleteWireframes(std::int32_t count, const EntityId* edges) override {
    return Call(&KernelTopologyInterface::edgeDeleteWireframes, count, edges);
  }

  ErrorCode DeleteEdges(std::int32_t count, const EntityId* edges,
                        const DeleteEdgesOptions* options, ResultList* results,
                        OperationStatusRecord* status) override {
    return Call(&KernelTopologyInterface::deleteEdges, count, edges, In(options), Out(results),
                Out(status));
  }

  ErrorCode VertexDeleteIsolated(std::int32_t count, const EntityId* vertices) override {
    return Call(&KernelTopologyInterface::vertexDeleteIsolated, count, vertices);
  }

  ErrorCode SewBodies(std::int32_t count, const EntityId* bodies, double tolerance,
                      const SewOptions* options, std::int32_t* sewnCount, EntityId** sewnBodies,
                      std::int32_t* unsewnCount, EntityId** unsewnBodies, std::int32_t* resultCount,
                      SewResultItem** results) override {
    return Call(&KernelOperationInterface::sewBodies, count, bodies, tolerance, In(options),
                sewnCount, sewnBodies, unsewnCount, unsewnBodies, resultCount,
                OutArray(results, resultCount));
  }

  ErrorCode KnitBodies(EntityId body, std::int32_t count, const EntityId* topologies,
                       const EntityId* partners, const KnitOptions* options,
                       ResultList* results) override {
    return Call(&KernelOperationInterface::knitBodies, body, count, topologies, partners,
                In(options), Out(results));
  }

  ErrorCode BodyFillHole(EntityId body, std::int32_t edgeCount, const EntityId* edges,
                         double tolerance, const FillHoleOptions* options, ResultList* results,
                         FillHoleResult* outcome, std::int32_t* faultCount,
                         EntityId** faultyTopologies) override {
    return Call(&KernelOperationInterface::bodyFillHole, body, edgeCount, edges, tolerance,
                In(options), Out(results), Out(outcome), faultCount, faultyTopologies);
  }

  ErrorCode RepairBody(EntityId body, const RepairBodyOptions* options, RepairBodyResult* outcome,
                       ResultList* results) override {
    return Call(&KernelOperationInterface::repairBody, body, In(options), Out(outcome),
                Out(results));
  }

  ErrorCode KnitApplyPattern(EntityId body, const KnitPattern* pattern,
                             const KnitApplyOptions* options, KnitApplyResult* result) override {
    return Call(&KernelOperationInterface::knitApplyPattern, body, In(pattern), In(options),
                Out(result));
  }

  ErrorCode RepairBodyShells(EntityId body, const RepairShellsOptions* options,
                             RepairShellsResult* outcome, ResultList* results) override {
    return Call(&KernelOperationInterface::repairBodyShells, body, In(options), Out(outcome),
                Out(results));
  }

  ErrorCode OptimiseEdge(EntityId edge, const OptimiseEdgeOptions* options,
                         OptimiseEdgeResult* outcome, double* precision) override {
    return Call(&KernelTopologyInterface::optimiseEdge, edge, In(options), Out(outcome), precision);
  }

  ErrorCode RepairEdge(std::int32_t count, const EntityId* edges, const RepairEdgeOptions* options,
                       ResultList* results) override {
    return Call(&KernelOperationInterface::repairEdge, count, edges, In(options), Out(results));
  }

  ErrorCode EdgeResetPrecision(EntityId edge) override {
    // The kernel needs a place for a result that is not passed on.
    std::int32_t ignored = 0;
    return Call(&KernelOperationInterface::edgeResetPrecision, edge, &ignored);
  }

  ErrorCode DeleteFaces(std::int32_t count, const EntityId* faces,
                        const DeleteFacesOptions* options, ResultList* results) override {
    return Call(&KernelTopologyInterface::deleteFaces, count, faces, In(options), Out(results));
  }

  ErrorCode RepairFace(EntityId face, const RepairFaceOptions* options,
                       ResultList* results) override {
    return Call(&KernelOperationInterface::repairFace, face, In(options), Out(results));
  }

  ErrorCode SurfaceFixDegenerates(EntityId surface, const SurfaceDegeneracyList* degeneracies,
                                  const SurfaceFixDegeneratesOptions* options,
                                  SurfaceDegeneracyFixResult* result) override {
    return Call(&KernelGeometryInterface::surfFixDegenerates, surface, In(degeneracies),
                In(options), Out(result));
  }

  ErrorCode SurfaceFixSelfIntersections(EntityId surface,
                                        const SurfaceSelfIntersectionList* intersections,
                                        const SurfaceFixSelfIntersectionsOptions* options,
                                        SelfIntersectionFixResult* result) override {
    return Call(&KernelGeometryInterface::surfFixSelfIntersections, surface, In(intersections),
                In(options), Out(result));
  }

  ErrorCode DeleteRedundant(std::int32_t count, const EntityId* topologies,
                            const DeleteRedundantOptions* options, ResultList* results) override {
    return Call(&KernelOperationInterface::deleteRedundant, count, topologies, In(options),
                Out(results));
  }

  ErrorCode IdentifyRedundant(std::int32_t count, const EntityId* topologies,
                              const IdentifyRedundantOptions* options, std::int32_t* redundantCount,
                              EntityId** redundant) override {
    return Call(&KernelOperationInterface::identifyRedundant, count, topologies, In(options),
                redundantCount, redundant);
  }

  ErrorCode OptimiseVertex(EntityId vertex, const OptimiseVertexOptions* options,
                           OptimiseVertexResult* outcome, double* precision) override {
    return Call(&KernelTopologyInterface::optimiseVertex, vertex, In(options), Out(outcome),
                precision);
  }

  ErrorCode UnsupportedOperation1() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation2() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation3() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation4() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation5() override { return kNotImplemented; }

  ErrorCode FindKnitPatternFromBodies(std::int32_t count, const EntityId* bodies,
                                      const FindKnitPatternOptions* options, KnitPattern* pattern,
                                      std::int32_t* unmatchedCount, EntityId** unmatched) override {
    return Call(&KernelOperationInterface::knitComputePattern, count, bodies, In(options),
                Out(pattern), unmatchedCount, unmatched);
  }
};

}  // namespace

std::unique_ptr<ApiRepair> MakeApiRepair(const KernelServices* session) {
  return std::make_unique<ApiRepairImpl>(session);
}

}  // namespace vxapi
