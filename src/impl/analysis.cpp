#include "vxapi/analysis.h"

#include <cstdint>
#include <memory>

#include "frame/call.h"
#include "impl/analysis_mappings.h"
#include "impl/factories.h"

namespace vxapi {
namespace {

class ApiAnalysisImpl final : public frame::Implementation<ApiAnalysis> {
 public:
  using Implementation::Implementation;

  ErrorCode UVBoxOfCoedge(EntityId coedge, ParameterBox* box) override {
    return Call(&KernelOperationInterface::uvBoxOfCoedge, coedge, box);
  }

  ErrorCode UVBoxOfFace(EntityId face, ParameterBox* box) override {
    return Call(&KernelOperationInterface::uvBoxOfFace, face, box);
  }

  ErrorCode BoxOfTopology(std::int32_t count, const EntityId* topologies,
                          const EntityId* transforms, const TopologyBoxOptions* options,
                          TopologyBoxResult* result) override {
    return Call(&KernelOperationInterface::boxOfTopology, count, topologies, transforms,
                In(options), Out(result));
  }

  ErrorCode MassPropertiesOfTopologies(std::int32_t count, const EntityId* topologies,
                                       double accuracy, const MassPropertiesOptions* options,
                                       double* size, double* mass, Vector* centroid,
                                       double* inertia, double* boundarySize) override {
    return Call(&KernelOperationInterface::massPropsOfTopologies, count, topologies, accuracy,
                In(options), size, mass, centroid, inertia, boundarySize);
  }

  ErrorCode BoxOfCurve(EntityId curve, const CurveBoxOptions* options, Box* box) override {
    return Call(&KernelOperationInterface::boxOfCurve, curve, In(options), Out(box));
  }

  ErrorCode SurfaceGetUVBox(EntityId surface, ParameterBox* box) override {
    return Call(&KernelGeometryInterface::surfGetUVBox, surface, box);
  }

  ErrorCode BoxOfSurface(EntityId surface, const SurfaceBoxOptions* options, Box* box) override {
    return Call(&KernelOperationInterface::boxOfSurface, surface, In(options), Out(box));
  }

  ErrorCode ClashOfTopologies(std::int32_t count1, const EntityId* topologies1,
                              const EntityId* transforms1, std::int32_t count2,
                              const EntityId* topologies2, const EntityId* transforms2,
                              const ClashOptions* options, std::int32_t* clashCount,
                              ClashRecord** clashes) override {
    return Call(&KernelOperationInterface::clashOfTopologies, count1, topologies1, transforms1,
                count2, topologies2, transforms2, In(options), clashCount,
                OutArray(clashes, clashCount));
  }

  ErrorCode CheckBody(EntityId body, const CheckBodyOptions* options, std::int32_t* count,
                      CheckFaultRecord** faults) override {
    return Call(&KernelOperationInterface::checkBody, body, In(options), count,
                OutArray(faults, count));
  }

  ErrorCode PositionVectorInBody(EntityId body, const Vector* position,
                                 PositionClassification* classification,
                                 EntityId* topology) override {
    return Call(&KernelOperationInterface::positionVectorInBody, body, position,
                Out(classification), topology);
  }

  ErrorCode CurveComputeDegenerates(EntityId curve, const CurveDegeneracyOptions* options,
                                    CurveDegeneracyList* degeneracies) override {
    return Call(&KernelGeometryInterface::curveComputeDegenerates, curve, In(options),
                Out(degeneracies));
  }

  ErrorCode BoxNonAlignedOfCurve(EntityId curve, const Interval* interval, NonAlignedBox* box,
                                 std::int32_t* dimension) override {
    return Call(&KernelOperationInterface::boxNonAlignedOfCurve, curve, interval, Out(box),
                dimension);
  }

  ErrorCode CurveComputeSelfIntersections(EntityId curve,
                                          const CurveSelfIntersectionOptions* options,
                                          CurveSelfIntersectionList* intersections) override {
    return Call(&KernelGeometryInterface::curveComputeSelfIntersections, curve, In(options),
                Out(intersections));
  }

  ErrorCode CheckEdge(EntityId edge, const CheckEdgeOptions* options, std::int32_t* count,
                      CheckFaultRecord** faults) override {
    return Call(&KernelOperationInterface::checkEdge, edge, In(options), count,
                OutArray(faults, count));
  }

  ErrorCode PositionVectorInEdge(EntityId edge, const Vector* position,
                                 EntityId* topology) override {
    return Call(&KernelOperationInterface::positionVectorInEdge, edge, position, topology);
  }

  ErrorCode RangeEntities(std::int32_t count1, const EntityId* entities1,
                          const EntityId* transforms1, std::int32_t count2,
                          const EntityId* entities2, const EntityId* transforms2,
                          const RangeEntitiesOptions* options,
                          RangeEntitiesResult* result) override {
    return Call(&KernelOperationInterface::rangeEntities, count1, entities1, transforms1, count2,
                entities2, transforms2, In(options), Out(result));
  }

  ErrorCode RangeEntitiesToVectors(std::int32_t entityCount, const EntityId* entities,
                                   const EntityId* transforms, std::int32_t positionCount,
                                   const Vector* positions,
                                   const RangeEntitiesToVectorsOptions* options,
                                   RangeEntitiesToVectorsResult* result) override {
    return Call(&KernelOperationInterface::rangeEntitiesToVectors, entityCount, entities,
                transforms, positionCount, positions, In(options), Out(result));
  }

  ErrorCode CheckFace(EntityId face, const CheckFaceOptions* options, std::int32_t* count,
                      CheckFaultRecord** faults) override {
    return Call(&KernelOperationInterface::checkFace, face, In(options), count,
                OutArray(faults, count));
  }

  ErrorCode PositionVectorsInFace(EntityId face, const PositionVectorsInFaceInput* input,
                                  PositionVectorsInFaceResult* result) override {
    return Call(&KernelOperationInterface::positionVectorsInFace, face, In(input), Out(result));
  }

  ErrorCode CheckGeometry(EntityId geometry, const CheckGeometryOptions* options,
                          std::int32_t* count, CheckFaultRecord** faults) override {
    return Call(&KernelOperationInterface::checkGeometry, geometry, In(options), count,
                OutArray(faults, count));
  }

  ErrorCode CoincidentGeometries(EntityId geometry1, EntityId geometry2,
                                 Flag* coincident) override {
    return Call(&KernelOperationInterface::coincidentGeometries, geometry1, geometry2, coincident);
  }

  ErrorCode RangeGeometry(EntityId geometry1, EntityId geometry2,
                          const RangeGeometryOptions* options, RangeResultKind* kind,
                          RangeResult* result) override {
    return Call(&KernelOperationInterface::rangeGeometry, geometry1, geometry2, In(options),
                Out(kind), Out(result));
  }

  ErrorCode RangeGeometries(std::int32_t count1, const EntityId* geometries1, std::int32_t count2,
                            const EntityId* geometries2, const RangeGeometriesOptions* options,
                            RangeResultKind* kind, RangeResult* result) override {
    return Call(&KernelOperationInterface::rangeGeometries, count1, geometries1, count2,
                geometries2, In(options), Out(kind), Out(result));
  }

  ErrorCode RangeGeometriesToVector(std::int32_t count, const EntityId* geometries,
                                    const Vector* position,
                                    const RangeGeometriesToVectorOptions* options,
                                    RangeResultKind* kind, RangeToVectorResult* result) override {
    return Call(&KernelOperationInterface::rangeGeomsToVector, count, geometries, position,
                In(options), Out(kind), Out(result));
  }

  ErrorCode RangeGeometryToVector(EntityId geometry, const Vector* position,
                                  const RangeGeometryToVectorOptions* options,
                                  RangeResultKind* kind, RangeToVectorResult* result) override {
    return Call(&KernelOperationInterface::rangeGeomToVector, geometry, position, In(options),
                Out(kind), Out(result));
  }

  ErrorCode RangeGeometryToVectors(EntityId geometry, std::int32_t count, const Vector* positions,
                                   const RangeGeometryToVectorsOptions* options,
                                   RangeResultKind* kinds, RangeToVectorResult* results) override {
    return Call(&KernelOperationInterface::rangeGeomToVectors, geometry, count, positions,
                In(options), OutBuffer(kinds, count), OutBuffer(results, count));
  }

  ErrorCode SurfaceComputeDegenerates(EntityId surface, const SurfaceDegeneracyOptions* options,
                                      SurfaceDegeneracyList* degeneracies) override {
    return Call(&KernelGeometryInterface::surfComputeDegenerates, surface, In(options),
                Out(degeneracies));
  }

  ErrorCode BoxNonAlignedOfSurface(EntityId surface, const ParameterBox* parameterBox,
                                   NonAlignedBox* box, std::int32_t* dimension) override {
    return Call(&KernelOperationInterface::boxNonAlignedOfSurface, surface, parameterBox, Out(box),
                dimension);
  }

  ErrorCode SurfaceComputeSelfIntersections(EntityId surface,
                                            const SurfaceSelfIntersectionOptions* options,
                                            SurfaceSelfIntersectionList* intersections) override {
    return Call(&KernelGeometryInterface::surfComputeSelfIntersections, surface, In(options),
                Out(intersections));
  }

  ErrorCode RangeTopology(EntityId topology1, EntityId topology2,
                          const RangeTopologyOptions* options, RangeResultKind* kind,
                          RangeResult* result) override {
    return Call(&KernelOperationInterface::rangeTopology, topology1, topology2, In(options),
                Out(kind), Out(result));
  }

  ErrorCode RangeTopologies(std::int32_t count1, const EntityId* topologies1, std::int32_t count2,
                            const EntityId* topologies2, const RangeTopologiesOptions* options,
                            RangeResultKind* kind, RangeResult* result) override {
    return Call(&KernelOperationInterface::rangeTopologies, count1, topologies1, count2,
                topologies2, In(options), Out(kind), Out(result));
  }

  ErrorCode RangeTopologiesToVector(std::int32_t count, const EntityId* topologies,
                                    const Vector* position,
                                    const RangeTopologiesToVectorOptions* options,
                                    RangeResultKind* kind, RangeToVectorResult* result) override {
    return Call(&KernelOperationInterface::rangeToposToVector, count, topologies, position,
                In(options), Out(kind), Out(result));
  }

  ErrorCode RangeTopologyToGeometry(EntityId topology, EntityId geometry,
                                    const RangeTopologyToGeometryOptions* options,
                                    RangeResultKind* kind, RangeResult* result) override {
    return Call(&KernelOperationInterface::rangeTopoToGeometry, topology, geometry, In(options),
                Out(kind), Out(result));
  }

  ErrorCode RangeTopologiesToGeometries(std::int32_t topologyCount, const EntityId* topologies,
                                        std::int32_t geometryCount, const EntityId* geometries,
                                        const RangeTopologiesToGeometriesOptions* options,
                                        RangeResultKind* kind, RangeResult* result) override {
    return Call(&KernelOperationInterface::rangeToposToGeometries, topologyCount, topologies,
                geometryCount, geometries, In(options), Out(kind), Out(result));
  }

  ErrorCode RangeTopologyToVector(EntityId topology, const Vector* position,
                                  const RangeTopologyToVectorOptions* options,
                                  RangeResultKind* kind, RangeToVectorResult* result) override {
    return Call(&KernelOperationInterface::rangeTopoToVector, topology, position, In(options),
                Out(kind), Out(result));
  }

  ErrorCode BodyComputeExtreme(EntityId body, const Vector* direction1, const Vector* direction2,
                               const Vector* direction3, const BodyExtremeOptions* options,
                               Vector* position, EntityId* topology) override {
    return Call(&KernelOperationInterface::bodyComputeExtreme, body, direction1, direction2,
                direction3, In(options), position, topology);
  }

  ErrorCode UnsupportedOperation1() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation2() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation3() override { return kNotImplemented; }

  ErrorCode EdgeFindExtreme(EntityId edge, const Vector* direction1, const Vector* direction2,
                            const Vector* direction3, Vector* position,
                            EntityId* topology) override {
    return Call(&KernelTopologyInterface::edgeComputeExtreme, edge, In(direction1), In(direction2),
                In(direction3), position, topology);
  }

  ErrorCode UnsupportedOperation4() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation5() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation6() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation7() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation8() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation9() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation10() override { return kNotImplemented; }

  ErrorCode RangeGeometryLocal(EntityId geometry1, EntityId geometry2,
                               const RangeGeometryLocalOptions* options, std::int32_t* count,
                               RangeResult** results) override {
    return Call(&KernelOperationInterface::rangeGeomLocal, geometry1, geometry2, In(options), count,
                OutArray(results, count));
  }

  ErrorCode RangeGeometryLocalVector(EntityId geometry, const Vector* position,
                                     const RangeGeometryLocalVectorOptions* options,
                                     std::int32_t* count, RangeToVectorResult** results) override {
    return Call(&KernelOperationInterface::rangeGeomLocalVector, geometry, position, In(options),
                count, OutArray(results, count));
  }

  ErrorCode UnsupportedOperation11() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation12() override { return kNotImplemented; }

  ErrorCode BoxNonAlignedOfTopology(std::int32_t count, const EntityId* topologies,
                                    const EntityId* transforms,
                                    const TopologyNonAlignedBoxOptions* options,
                                    TopologyNonAlignedBox* box) override {
    return Call(&KernelOperationInterface::boxNonAlignedOfTopology, count, topologies, transforms,
                In(options), Out(box));
  }

  ErrorCode CurveFindMinRadius(EntityId curve, const Interval* interval, Flag* found,
                               double* radius, Vector* position, double* parameter) override {
    return Call(&KernelGeometryInterface::curveComputeMinRadius, curve, interval, found, radius,
                position, parameter);
  }

  ErrorCode FaceFindExtreme(EntityId face, const Vector* direction1, const Vector* direction2,
                            const Vector* direction3, Vector* position,
                            EntityId* topology) override {
    return Call(&KernelTopologyInterface::faceComputeExtreme, face, direction1, direction2,
                direction3, position, topology);
  }
};

}  // namespace

std::unique_ptr<ApiAnalysis> MakeApiAnalysis(const KernelServices* session) {
  return std::make_unique<ApiAnalysisImpl>(session);
}

}  // namespace vxapi
