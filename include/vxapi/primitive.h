#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"
#include "vxapi/check_types.h"
#include "vxapi/export.h"
#include "vxapi/primitive_types.h"
#include "vxapi/result_types.h"

namespace vxapi {

/// Makes bodies from nothing, or from geometry and topology that exist. Every `basis` is required.
class VXAPI_EXPORT ApiPrimitive {
 public:
  ApiPrimitive();
  ApiPrimitive(const ApiPrimitive&);
  ApiPrimitive& operator=(const ApiPrimitive&);
  virtual ~ApiPrimitive();

  /// Makes a general body from copies of topologies, one for each. Release `copies` with
  /// `FreeMemory`.
  virtual ErrorCode CreateGeneralBodyByTopology(std::int32_t count, const EntityId* topologies,
                                                EntityId* body, EntityId** copies) = 0;

  /// Replaces a topology by a new one.
  virtual ErrorCode TopologyMakeNew(EntityId topology, const TopologyMakeNewOptions* options,
                                    EntityId* newTopology) = 0;

  /// Makes a body that is a single vertex at a point.
  virtual ErrorCode CreateMinimumBodyByPoint(EntityId point, EntityId* body) = 0;

  /// Makes a wire body from an interval of each curve, and says which curve each edge came from.
  /// Release `edges` and `curveIndices` with `FreeMemory`.
  virtual ErrorCode CreateWireBodyByCurves(std::int32_t count, const EntityId* curves,
                                           const Interval* intervals,
                                           const WireBodyByCurvesOptions* options, EntityId* body,
                                           std::int32_t* edgeCount, EntityId** edges,
                                           std::int32_t** curveIndices) = 0;

  /// Makes a wire body from copies of edges. `results` may be null; release it with
  /// `FreeResultList`.
  virtual ErrorCode CreateWireBodyByEdges(std::int32_t count, const EntityId* edges,
                                          const WireBodyByEdgesOptions* options, EntityId* body,
                                          ResultList* results) = 0;

  /// Makes a sheet body from a parameter rectangle of a surface.
  virtual ErrorCode CreateSheetBodyBySurface(EntityId surface, const ParameterBox* bounds,
                                             EntityId* body) = 0;

  /// Makes a sheet body from a surface, trimmed as `data` says. `data` is required; `fault` may be
  /// null.
  virtual ErrorCode CreateTrimmedSheetBodyBySurface(EntityId surface,
                                                    const TrimmedSheetBodyData* data,
                                                    double precision,
                                                    const TrimmedSheetBodyOptions* options,
                                                    EntityId* body, CheckFault* fault) = 0;

  /// Makes sheet bodies from copies of faces. Release `bodies` with `FreeMemory`. `results` may be
  /// null; release it with `FreeResultList`.
  virtual ErrorCode CreateSheetBodiesByFaces(std::int32_t count, const EntityId* faces,
                                             const SheetBodiesByFacesOptions* options,
                                             std::int32_t* bodyCount, EntityId** bodies,
                                             ResultList* results) = 0;

  /// Spans faces across closed wires, each given by one of its edges. Release `faces` with
  /// `FreeMemory`.
  virtual ErrorCode CreateFacesByWireEdges(std::int32_t count, const EntityId* edges,
                                           const Flag* orientations, std::int32_t* faceCount,
                                           EntityId** faces) = 0;

  /// Makes a circular sheet.
  virtual ErrorCode CreateSheetCircle(double radius, const Basis* basis, EntityId* body) = 0;

  /// Makes a planar sheet with its boundary through positions. `data` is required.
  virtual ErrorCode CreateSheetPlanar(std::int32_t count, const Vector* positions,
                                      const SheetPlanarData* data, EntityId* body) = 0;

  /// Makes a sheet that is a regular polygon.
  virtual ErrorCode CreateSheetPolygon(double radius, std::int32_t sideCount, const Basis* basis,
                                       EntityId* body) = 0;

  /// Makes a rectangular sheet.
  virtual ErrorCode CreateSheetRectangle(double length, double width, const Basis* basis,
                                         EntityId* body) = 0;

  /// Makes a solid block.
  virtual ErrorCode CreateSolidBlock(double length, double width, double height, const Basis* basis,
                                     EntityId* body) = 0;

  /// Makes a solid cone.
  virtual ErrorCode CreateSolidCone(double radius, double height, double halfAngle,
                                    const Basis* basis, EntityId* body) = 0;

  /// Makes a solid cylinder.
  virtual ErrorCode CreateSolidCylinder(double radius, double height, const Basis* basis,
                                        EntityId* body) = 0;

  /// Makes a solid prism over a regular polygon.
  virtual ErrorCode CreateSolidPrism(double radius, double height, std::int32_t sideCount,
                                     const Basis* basis, EntityId* body) = 0;

  /// Makes a solid sphere.
  virtual ErrorCode CreateSolidSphere(double radius, const Basis* basis, EntityId* body) = 0;

  /// Makes a solid torus.
  virtual ErrorCode CreateSolidTorus(double majorRadius, double minorRadius, const Basis* basis,
                                     EntityId* body) = 0;

  /// Makes a solid from a conical surface, over an extent of its axis.
  virtual ErrorCode CreateSolidConeBySurface(EntityId surface, const Interval* extent,
                                             EntityId* body) = 0;

  /// Makes a solid from a cylindrical surface, over an extent of its axis.
  virtual ErrorCode CreateSolidCylinderBySurface(EntityId surface, const Interval* extent,
                                                 EntityId* body) = 0;

  /// Makes a solid from a spherical surface.
  virtual ErrorCode CreateSolidSphereBySurface(EntityId surface, EntityId* body) = 0;

  /// Makes a solid from a toroidal surface.
  virtual ErrorCode CreateSolidTorusBySurface(EntityId surface, EntityId* body) = 0;
};

}  // namespace vxapi
