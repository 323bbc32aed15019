#include "vxapi/primitive.h"

#include <cstdint>
#include <memory>

#include "frame/call.h"
#include "impl/factories.h"
#include "impl/primitive_mappings.h"

namespace vxapi {
namespace {

class ApiPrimitiveImpl final : public frame::Implementation<ApiPrimitive> {
 public:
  using Implementation::Implementation;

  ErrorCode CreateGeneralBodyByTopology(std::int32_t count, const EntityId* topologies,
                                        EntityId* body, EntityId** copies) override {
    return Call(&KernelTopologyInterface::createGeneralBodyByTopology, count, topologies, body,
                copies);
  }

  ErrorCode TopologyMakeNew(EntityId topology, const TopologyMakeNewOptions* options,
                            EntityId* newTopology) override {
    return Call(&KernelTopologyInterface::topoMakeNew, topology, In(options), newTopology);
  }

  ErrorCode CreateMinimumBodyByPoint(EntityId point, EntityId* body) override {
    return Call(&KernelTopologyInterface::createMinimumBodyByPoint, point, body);
  }

  ErrorCode CreateWireBodyByCurves(std::int32_t count, const EntityId* curves,
                                   const Interval* intervals,
                                   const WireBodyByCurvesOptions* options, EntityId* body,
                                   std::int32_t* edgeCount, EntityId** edges,
                                   std::int32_t** curveIndices) override {
    return Call(&KernelTopologyInterface::createWireBodyByCurves, count, curves, intervals,
                In(options), body, edgeCount, edges, curveIndices);
  }

  ErrorCode CreateWireBodyByEdges(std::int32_t count, const EntityId* edges,
                                  const WireBodyByEdgesOptions* options, EntityId* body,
                                  ResultList* results) override {
    return Call(&KernelTopologyInterface::createWireBodyByEdges, count, edges, In(options), body,
                Out(results));
  }

  ErrorCode CreateSheetBodyBySurface(EntityId surface, const ParameterBox* bounds,
                                     EntityId* body) override {
    return Call(&KernelTopologyInterface::createSheetBodyBySurface, surface, bounds, body);
  }

  ErrorCode CreateTrimmedSheetBodyBySurface(EntityId surface, const TrimmedSheetBodyData* data,
                                            double precision,
                                            const TrimmedSheetBodyOptions* options, EntityId* body,
                                            CheckFault* fault) override {
    return Call(&KernelTopologyInterface::createTrimmedSheetBodyBySurface, surface, In(data),
                precision, In(options), body, Out(fault));
  }

  ErrorCode CreateSheetBodiesByFaces(std::int32_t count, const EntityId* faces,
                                     const SheetBodiesByFacesOptions* options,
                                     std::int32_t* bodyCount, EntityId** bodies,
                                     ResultList* results) override {
    return Call(&KernelTopologyInterface::createSheetBodiesByFaces, count, faces, In(options),
                bodyCount, bodies, Out(results));
  }

  ErrorCode CreateFacesByWireEdges(std::int32_t count, const EntityId* edges,
                                   const Flag* orientations, std::int32_t* faceCount,
                                   EntityId** faces) override {
    return Call(&KernelTopologyInterface::createFacesByWireEdges, count, edges, orientations,
                faceCount, faces);
  }

  ErrorCode CreateSheetCircle(double radius, const Basis* basis, EntityId* body) override {
    return Call(&KernelPrimitiveInterface::createSheetCircle, radius, In(basis), body);
  }

  ErrorCode CreateSheetPlanar(std::int32_t count, const Vector* positions,
                              const SheetPlanarData* data, EntityId* body) override {
    return Call(&KernelPrimitiveInterface::createSheetPlanar, count, positions, In(data), body);
  }

  ErrorCode CreateSheetPolygon(double radius, std::int32_t sideCount, const Basis* basis,
                               EntityId* body) override {
    return Call(&KernelPrimitiveInterface::createSheetPolygon, radius, sideCount, In(basis), body);
  }

  ErrorCode CreateSheetRectangle(double length, double width, const Basis* basis,
                                 EntityId* body) override {
    return Call(&KernelPrimitiveInterface::createSheetRectangle, length, width, In(basis), body);
  }

  ErrorCode CreateSolidBlock(double length, double width, double height, const Basis* basis,
                             EntityId* body) override {
    return Call(&KernelPrimitiveInterface::createSolidBlock, length, width, height, In(basis),
                body);
  }

  ErrorCode CreateSolidCone(double radius, double height, double halfAngle, const Basis* basis,
                            EntityId* body) override {
    return Call(&KernelPrimitiveInterface::createSolidCone, radius, height, halfAngle, In(basis),
                body);
  }

  ErrorCode CreateSolidCylinder(double radius, double height, const Basis* basis,
                                EntityId* body) override {
    return Call(&KernelPrimitiveInterface::createSolidCylinder, radius, height, In(basis), body);
  }

  ErrorCode CreateSolidPrism(double radius, double height, std::int32_t sideCount,
                             const Basis* basis, EntityId* body) override {
    return Call(&KernelPrimitiveInterface::createSolidPrism, radius, height, sideCount, In(basis),
                body);
  }

  ErrorCode CreateSolidSphere(double radius, const Basis* basis, EntityId* body) override {
    return Call(&KernelPrimitiveInterface::createSolidSphere, radius, In(basis), body);
  }

  ErrorCode CreateSolidTorus(double majorRadius, double minorRadius, const Basis* basis,
                             EntityId* body) override {
    return Call(&KernelPrimitiveInterface::createSolidTorus, majorRadius, minorRadius, In(basis),
                body);
  }

  ErrorCode CreateSolidConeBySurface(EntityId surface, const Interval* extent,
                                     EntityId* body) override {
    return Call(&KernelPrimitiveInterface::createSolidConeBySurface, surface, extent, body);
  }

  ErrorCode CreateSolidCylinderBySurface(EntityId surface, const Interval* extent,
                                         EntityId* body) override {
    return Call(&KernelPrimitiveInterface::createSolidCylinderBySurface, surface, extent, body);
  }

  ErrorCode CreateSolidSphereBySurface(EntityId surface, EntityId* body) override {
    return Call(&KernelPrimitiveInterface::createSolidSphereBySurface, surface, body);
  }

  ErrorCode CreateSolidTorusBySurface(EntityId surface, EntityId* body) override {
    return Call(&KernelPrimitiveInterface::createSolidTorusBySurface, surface, body);
  }
};

}  // namespace

std::unique_ptr<ApiPrimitive> MakeApiPrimitive(const KernelServices* session) {
  return std::make_unique<ApiPrimitiveImpl>(session);
}

}  // namespace vxapi
