#pragma once

#include <cstdint>

#include "vxapi/analysis_types.h"
#include "vxapi/basic_types.h"
#include "vxapi/body_types.h"
#include "vxapi/box_types.h"
#include "vxapi/check_types.h"
#include "vxapi/defect_types.h"
#include "vxapi/export.h"
#include "vxapi/range_types.h"

namespace vxapi {

/// Checks and measures bodies and geometry. A range is a minimum distance.
class VXAPI_EXPORT ApiAnalysis {
 public:
  ApiAnalysis();
  ApiAnalysis(const ApiAnalysis&);
  ApiAnalysis& operator=(const ApiAnalysis&);
  virtual ~ApiAnalysis();

  /// The box of a coedge in the parameters of its face's surface.
  virtual ErrorCode UVBoxOfCoedge(EntityId coedge, ParameterBox* box) = 0;

  /// The box of a face in the parameters of its surface.
  virtual ErrorCode UVBoxOfFace(EntityId face, ParameterBox* box) = 0;

  /// The axis-aligned boxes of topologies, each placed by its transform. `result` may be null.
  /// Release it with `FreeBoxOfTopologyResult`.
  virtual ErrorCode BoxOfTopology(std::int32_t count, const EntityId* topologies,
                                  const EntityId* transforms, const TopologyBoxOptions* options,
                                  TopologyBoxResult* result) = 0;

  /// The mass properties of topologies taken together. `size` is their volume, area or length, and
  /// `inertia` has room for the nine values of a tensor.
  virtual ErrorCode MassPropertiesOfTopologies(std::int32_t count, const EntityId* topologies,
                                               double accuracy,
                                               const MassPropertiesOptions* options, double* size,
                                               double* mass, Vector* centroid, double* inertia,
                                               double* boundarySize) = 0;

  /// The axis-aligned box of a curve. `box` may be null.
  virtual ErrorCode BoxOfCurve(EntityId curve, const CurveBoxOptions* options, Box* box) = 0;

  /// The limits of a surface's parameters.
  virtual ErrorCode SurfaceGetUVBox(EntityId surface, ParameterBox* box) = 0;

  /// The axis-aligned box of a surface. `box` may be null.
  virtual ErrorCode BoxOfSurface(EntityId surface, const SurfaceBoxOptions* options, Box* box) = 0;

  /// The clashes between two sets of topologies, each placed by its transform. `clashes` may be
  /// null. Release `clashes` with `FreeMemory`.
  virtual ErrorCode ClashOfTopologies(std::int32_t count1, const EntityId* topologies1,
                                      const EntityId* transforms1, std::int32_t count2,
                                      const EntityId* topologies2, const EntityId* transforms2,
                                      const ClashOptions* options, std::int32_t* clashCount,
                                      ClashRecord** clashes) = 0;

  /// Checks a body and lists its faults. `faults` may be null. Release `faults` with `FreeMemory`.
  virtual ErrorCode CheckBody(EntityId body, const CheckBodyOptions* options, std::int32_t* count,
                              CheckFaultRecord** faults) = 0;

  /// Where a position lies relative to a body, and the topology that it lies on. `classification`
  /// may be null.
  virtual ErrorCode PositionVectorInBody(EntityId body, const Vector* position,
                                         PositionClassification* classification,
                                         EntityId* topology) = 0;

  /// The places where a curve is degenerate. `degeneracies` may be null. Release it with
  /// `FreeNestedArrayRecord21`.
  virtual ErrorCode CurveComputeDegenerates(EntityId curve, const CurveDegeneracyOptions* options,
                                            CurveDegeneracyList* degeneracies) = 0;

  /// The box of a part of a curve, in axes of its own, and along how many of them it extends.
  /// `box` may be null.
  virtual ErrorCode BoxNonAlignedOfCurve(EntityId curve, const Interval* interval,
                                         NonAlignedBox* box, std::int32_t* dimension) = 0;

  /// The places where a curve meets itself. `intersections` may be null. Release it with
  /// `FreeCurveSelfIntersectionList`.
  virtual ErrorCode CurveComputeSelfIntersections(EntityId curve,
                                                  const CurveSelfIntersectionOptions* options,
                                                  CurveSelfIntersectionList* intersections) = 0;

  /// Checks an edge and lists its faults. `faults` may be null. Release `faults` with `FreeMemory`.
  virtual ErrorCode CheckEdge(EntityId edge, const CheckEdgeOptions* options, std::int32_t* count,
                              CheckFaultRecord** faults) = 0;

  /// The topology of an edge that a position lies on: the edge itself, a vertex or none.
  virtual ErrorCode PositionVectorInEdge(EntityId edge, const Vector* position,
                                         EntityId* topology) = 0;

  /// The ranges between two sets of entities, each placed by its transform. `result` may be null.
  /// Release it with `FreeRangeEntitiesResult`.
  virtual ErrorCode RangeEntities(std::int32_t count1, const EntityId* entities1,
                                  const EntityId* transforms1, std::int32_t count2,
                                  const EntityId* entities2, const EntityId* transforms2,
                                  const RangeEntitiesOptions* options,
                                  RangeEntitiesResult* result) = 0;

  /// The ranges from a set of entities, each placed by its transform, to positions. `result` may be
  /// null. Release it with `FreeRangeEntitiesToVectorsResult`.
  virtual ErrorCode RangeEntitiesToVectors(std::int32_t entityCount, const EntityId* entities,
                                           const EntityId* transforms, std::int32_t positionCount,
                                           const Vector* positions,
                                           const RangeEntitiesToVectorsOptions* options,
                                           RangeEntitiesToVectorsResult* result) = 0;

  /// Checks a face and lists its faults. `faults` may be null. Release `faults` with `FreeMemory`.
  virtual ErrorCode CheckFace(EntityId face, const CheckFaceOptions* options, std::int32_t* count,
                              CheckFaultRecord** faults) = 0;

  /// Where positions lie relative to a face. `input` is required and `result` may be null. Release
  /// it with `FreeNestedArrayRecord20`.
  virtual ErrorCode PositionVectorsInFace(EntityId face, const PositionVectorsInFaceInput* input,
                                          PositionVectorsInFaceResult* result) = 0;

  /// Checks a curve or a surface and lists its faults. `faults` may be null. Release `faults` with
  /// `FreeMemory`.
  virtual ErrorCode CheckGeometry(EntityId geometry, const CheckGeometryOptions* options,
                                  std::int32_t* count, CheckFaultRecord** faults) = 0;

  /// Whether two geometries coincide.
  virtual ErrorCode CoincidentGeometries(EntityId geometry1, EntityId geometry2,
                                         Flag* coincident) = 0;

  /// The range between two geometries. `kind` and `result` may be null.
  virtual ErrorCode RangeGeometry(EntityId geometry1, EntityId geometry2,
                                  const RangeGeometryOptions* options, RangeResultKind* kind,
                                  RangeResult* result) = 0;

  /// The range between two sets of geometries. `kind` and `result` may be null.
  virtual ErrorCode RangeGeometries(std::int32_t count1, const EntityId* geometries1,
                                    std::int32_t count2, const EntityId* geometries2,
                                    const RangeGeometriesOptions* options, RangeResultKind* kind,
                                    RangeResult* result) = 0;

  /// The range from a set of geometries to a position. `kind` and `result` may be null.
  virtual ErrorCode RangeGeometriesToVector(std::int32_t count, const EntityId* geometries,
                                            const Vector* position,
                                            const RangeGeometriesToVectorOptions* options,
                                            RangeResultKind* kind, RangeToVectorResult* result) = 0;

  /// The range from a geometry to a position. `kind` and `result` may be null.
  virtual ErrorCode RangeGeometryToVector(EntityId geometry, const Vector* position,
                                          const RangeGeometryToVectorOptions* options,
                                          RangeResultKind* kind, RangeToVectorResult* result) = 0;

  /// The range from a geometry to each of `count` positions. `kinds` and `results` are arrays of
  /// your own with room for `count` elements; either may be null.
  virtual ErrorCode RangeGeometryToVectors(EntityId geometry, std::int32_t count,
                                           const Vector* positions,
                                           const RangeGeometryToVectorsOptions* options,
                                           RangeResultKind* kinds,
                                           RangeToVectorResult* results) = 0;

  /// The places where a surface is degenerate. `degeneracies` may be null. Release it with
  /// `FreeNestedArrayRecord22`.
  virtual ErrorCode SurfaceComputeDegenerates(EntityId surface,
                                              const SurfaceDegeneracyOptions* options,
                                              SurfaceDegeneracyList* degeneracies) = 0;

  /// The box of a part of a surface, in axes of its own, and along how many of them it extends.
  /// `box` may be null.
  virtual ErrorCode BoxNonAlignedOfSurface(EntityId surface, const ParameterBox* parameterBox,
                                           NonAlignedBox* box, std::int32_t* dimension) = 0;

  /// The places where a surface meets itself. `intersections` may be null. Release it with
  /// `FreeSurfaceSelfIntersectionList`.
  virtual ErrorCode SurfaceComputeSelfIntersections(EntityId surface,
                                                    const SurfaceSelfIntersectionOptions* options,
                                                    SurfaceSelfIntersectionList* intersections) = 0;

  /// The range between two topologies. `kind` and `result` may be null.
  virtual ErrorCode RangeTopology(EntityId topology1, EntityId topology2,
                                  const RangeTopologyOptions* options, RangeResultKind* kind,
                                  RangeResult* result) = 0;

  /// The range between two sets of topologies. `kind` and `result` may be null.
  virtual ErrorCode RangeTopologies(std::int32_t count1, const EntityId* topologies1,
                                    std::int32_t count2, const EntityId* topologies2,
                                    const RangeTopologiesOptions* options, RangeResultKind* kind,
                                    RangeResult* result) = 0;

  /// The range from a set of topologies to a position. `kind` and `result` may be null.
  virtual ErrorCode RangeTopologiesToVector(std::int32_t count, const EntityId* topologies,
                                            const Vector* position,
                                            const RangeTopologiesToVectorOptions* options,
                                            RangeResultKind* kind, RangeToVectorResult* result) = 0;

  /// The range from a topology to a geometry. `kind` and `result` may be null.
  virtual ErrorCode RangeTopologyToGeometry(EntityId topology, EntityId geometry,
                                            const RangeTopologyToGeometryOptions* options,
                                            RangeResultKind* kind, RangeResult* result) = 0;

  /// The range from a set of topologies to a set of geometries. `kind` and `result` may be null.
  virtual ErrorCode RangeTopologiesToGeometries(std::int32_t topologyCount,
                                                const EntityId* topologies,
                                                std::int32_t geometryCount,
                                                const EntityId* geometries,
                                                const RangeTopologiesToGeometriesOptions* options,
                                                RangeResultKind* kind, RangeResult* result) = 0;

  /// The range from a topology to a position. `kind` and `result` may be null.
  virtual ErrorCode RangeTopologyToVector(EntityId topology, const Vector* position,
                                          const RangeTopologyToVectorOptions* options,
                                          RangeResultKind* kind, RangeToVectorResult* result) = 0;

  /// The point of a body that lies furthest in `direction1`, and the topology that it lies on. The
  /// other directions settle ties.
  virtual ErrorCode BodyComputeExtreme(EntityId body, const Vector* direction1,
                                       const Vector* direction2, const Vector* direction3,
                                       const BodyExtremeOptions* options, Vector* position,
                                       EntityId* topology) = 0;

  /// Reserved: each returns `kNotImplemented`.
  virtual ErrorCode UnsupportedOperation1() = 0;
  virtual ErrorCode UnsupportedOperation2() = 0;
  virtual ErrorCode UnsupportedOperation3() = 0;

  /// As `BodyComputeExtreme`, for an edge. All three directions are required.
  virtual ErrorCode EdgeFindExtreme(EntityId edge, const Vector* direction1,
                                    const Vector* direction2, const Vector* direction3,
                                    Vector* position, EntityId* topology) = 0;

  /// Reserved: each returns `kNotImplemented`.
  virtual ErrorCode UnsupportedOperation4() = 0;
  virtual ErrorCode UnsupportedOperation5() = 0;
  virtual ErrorCode UnsupportedOperation6() = 0;
  virtual ErrorCode UnsupportedOperation7() = 0;
  virtual ErrorCode UnsupportedOperation8() = 0;
  virtual ErrorCode UnsupportedOperation9() = 0;
  virtual ErrorCode UnsupportedOperation10() = 0;

  /// The local ranges between two geometries. `results` may be null. Release `results` with
  /// `FreeMemory`.
  virtual ErrorCode RangeGeometryLocal(EntityId geometry1, EntityId geometry2,
                                       const RangeGeometryLocalOptions* options,
                                       std::int32_t* count, RangeResult** results) = 0;

  /// The local ranges from a geometry to a position. `results` may be null. Release `results` with
  /// `FreeMemory`.
  virtual ErrorCode RangeGeometryLocalVector(EntityId geometry, const Vector* position,
                                             const RangeGeometryLocalVectorOptions* options,
                                             std::int32_t* count,
                                             RangeToVectorResult** results) = 0;

  /// Reserved: each returns `kNotImplemented`.
  virtual ErrorCode UnsupportedOperation11() = 0;
  virtual ErrorCode UnsupportedOperation12() = 0;

  /// The box of topologies, each placed by its transform, in axes of its own. `box` may be null.
  virtual ErrorCode BoxNonAlignedOfTopology(std::int32_t count, const EntityId* topologies,
                                            const EntityId* transforms,
                                            const TopologyNonAlignedBoxOptions* options,
                                            TopologyNonAlignedBox* box) = 0;

  /// The smallest radius of curvature on a part of a curve, if it has one, and where that is.
  virtual ErrorCode CurveFindMinRadius(EntityId curve, const Interval* interval, Flag* found,
                                       double* radius, Vector* position, double* parameter) = 0;

  /// As `BodyComputeExtreme`, for a face.
  virtual ErrorCode FaceFindExtreme(EntityId face, const Vector* direction1,
                                    const Vector* direction2, const Vector* direction3,
                                    Vector* position, EntityId* topology) = 0;
};

}  // namespace vxapi
