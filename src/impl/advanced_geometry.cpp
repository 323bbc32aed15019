#include "vxapi/advanced_geometry.h"

#include <cstdint>
#include <memory>

#include "frame/call.h"
#include "impl/advanced_geometry_mappings.h"
#include "impl/factories.h"

namespace vxapi {
namespace {

class ApiAdvancedGeometryImpl final : public frame::Implementation<ApiAdvancedGeometry> {
 public:
  using Implementation::Implementation;

  ErrorCode CurveParameteriseVector(EntityId curve, const Vector* position,
                                    double* parameter) override {
    return Call(&KernelGeometryInterface::curveParameteriseVector, curve, position, parameter);
  }

  ErrorCode SurfaceParameteriseVector(EntityId surface, const Vector* position,
                                      ParameterPair* parameters) override {
    return Call(&KernelGeometryInterface::surfParameteriseVector, surface, position, parameters);
  }

  ErrorCode JoinBCurve(std::int32_t count, const EntityId* bcurves,
                       const JoinBCurveOptions* options, EntityId* joined, std::int32_t* jointCount,
                       double** joints) override {
    return Call(&KernelGeometryInterface::bcurveJoin, count, bcurves, In(options), joined,
                jointCount, joints);
  }

  ErrorCode ExtendBCurve(EntityId bcurve, const ExtendBCurveOptions* options,
                         ExtendBCurveResult* result) override {
    return Call(&KernelOperationInterface::extendBCurve, bcurve, In(options), Out(result));
  }

  ErrorCode ExtendSurface(EntityId surface, const ExtendSurfaceOptions* options,
                          ExtendSurfaceResultKind* outcome) override {
    return Call(&KernelOperationInterface::extendSurface, surface, In(options), Out(outcome));
  }

  ErrorCode IntersectFaceWithCurve(EntityId face, EntityId curve, const Interval* interval,
                                   std::int32_t* count, Vector** points,
                                   ParameterPair** faceParameters, double** curveParameters,
                                   EntityId** topologies,
                                   FaceCurveIntersectionKind** kinds) override {
    return Call(&KernelOperationInterface::intersectFaceWithCurve, face, curve, interval, count,
                points, faceParameters, curveParameters, topologies, OutArray(kinds, count));
  }

  ErrorCode IntersectFaces(EntityId face1, EntityId face2, const IntersectFacesOptions* options,
                           std::int32_t* pointCount, Vector** points, std::int32_t* curveCount,
                           EntityId** curves, Interval** intervals,
                           IntersectionResultKind** kinds) override {
    return Call(&KernelOperationInterface::intersectFaces, face1, face2, In(options), pointCount,
                points, curveCount, curves, intervals, OutArray(kinds, curveCount));
  }

  ErrorCode BridgeBSurfaces(EntityId bsurface1, EntityId bsurface2,
                            const BridgeBSurfacesOption1* side1,
                            const BridgeBSurfacesOption1* side2,
                            const BridgeBSurfacesOptions* options, EntityId* bridge) override {
    return Call(&KernelOperationInterface::bridgeBSurfaces, bsurface1, bsurface2, In(side1),
                In(side2), In(options), bridge);
  }

  ErrorCode BSurfaceJoin(std::int32_t count, const EntityId* bsurfaces,
                         const BSurfaceJoinOption* joinOptions, const std::int32_t* value,
                         EntityId* joined, std::int32_t* jointCount, double** joints) override {
    return Call(&KernelGeometryInterface::bsurfJoin, count, bsurfaces, InBuffer(joinOptions, count),
                In(value), joined, jointCount, joints);
  }

  ErrorCode FairBCurve(EntityId bcurve, const FairBCurveOptions* options,
                       EntityId* faired) override {
    return Call(&KernelOperationInterface::fairBCurve, bcurve, In(options), faired);
  }

  ErrorCode FairBSurface(EntityId bsurface, const FairBSurfaceOptions* options,
                         EntityId* faired) override {
    return Call(&KernelOperationInterface::fairBSurface, bsurface, In(options), faired);
  }

  ErrorCode BodyShareGeometry(EntityId body, std::int32_t* count, EntityId** geometries) override {
    return Call(&KernelGeometryInterface::bodyShareGeometry, body, count, geometries);
  }

  ErrorCode SimplifyBodyGeometry(EntityId body, Flag allowPartial, std::int32_t* count,
                                 EntityId** geometries) override {
    return Call(&KernelOperationInterface::simplifyBodyGeometry, body, allowPartial, count,
                geometries);
  }

  ErrorCode CurveEvalCurvature(EntityId curve, const CurveEvalCurvatureOptions* options,
                               double* curvature) override {
    return Call(&KernelGeometryInterface::curveEvalCurvature, curve, In(options), curvature);
  }

  ErrorCode CurveComputeVectors(EntityId curve, std::int32_t count,
                                const CurveComputeVectorsOptions* options, Vector** positions,
                                double** parameters) override {
    return Call(&KernelGeometryInterface::curveComputeVectors, curve, count, In(options), positions,
                parameters);
  }

  ErrorCode CurveFixDegenerates(EntityId curve, const CurveDegeneracyList* degeneracies,
                                const CurveFixDegeneratesOptions* options,
                                CurveDegeneracyFixList* fixes) override {
    return Call(&KernelGeometryInterface::curveFixDegenerates, curve, In(degeneracies), In(options),
                Out(fixes));
  }

  ErrorCode CurveFixSelfIntersections(EntityId curve,
                                      const CurveSelfIntersectionList* intersections,
                                      const CurveFixSelfIntersectionsOptions* options,
                                      CurveSelfIntersectionFixList* fixes) override {
    return Call(&KernelGeometryInterface::curveFixSelfIntersections, curve, In(intersections),
                In(options), Out(fixes));
  }

  ErrorCode IntersectCurves(EntityId curve1, const Interval* interval1, EntityId curve2,
                            const Interval* interval2, const IntersectCurvesOptions* options,
                            std::int32_t* count, Vector** points, double** parameters1,
                            double** parameters2, IntersectionPointKind** kinds) override {
    return Call(&KernelOperationInterface::intersectCurves, curve1, interval1, curve2, interval2,
                In(options), count, points, parameters1, parameters2, OutArray(kinds, count));
  }

  ErrorCode CurveMakeApproximation(EntityId curve, const Interval* interval,
                                   const CurveMakeApproximationOptions* options,
                                   EntityId* approximation, Interval* newInterval,
                                   double* deviation) override {
    return Call(&KernelGeometryInterface::curveMakeApproximation, curve, interval, In(options),
                approximation, newInterval, deviation);
  }

  ErrorCode CreateBCurvesByCurves(std::int32_t count, const EntityId* curves,
                                  const Interval* intervals,
                                  const CreateBCurvesByCurvesOptions* options,
                                  CreateBCurvesByCurvesResult* results,
                                  EntityId* bcurves) override {
    return Call(&KernelGeometryInterface::createBCurvesByCurves, count, curves, intervals,
                In(options), OutBuffer(results, count), bcurves);
  }

  ErrorCode IntersectFaceWithSurface(EntityId face, EntityId surface,
                                     const IntersectFaceWithSurfaceOptions* options,
                                     std::int32_t* pointCount, Vector** points,
                                     std::int32_t* curveCount, EntityId** curves,
                                     Interval** intervals,
                                     IntersectionResultKind** kinds) override {
    return Call(&KernelOperationInterface::intersectFaceWithSurface, face, surface, In(options),
                pointCount, points, curveCount, curves, intervals, OutArray(kinds, curveCount));
  }

  ErrorCode FaceReparameterizeSurface(std::int32_t count, const EntityId* faces,
                                      const FaceReparameterizeSurfaceOptions* options,
                                      FaceReparameterizeSurfaceResult* result) override {
    return Call(&KernelTopologyInterface::faceReparameterizeSurface, count, faces, In(options),
                Out(result));
  }

  ErrorCode SimplifyFaceGeometries(std::int32_t count, const EntityId* faces,
                                   const SimplifyFaceGeometriesOptions* options,
                                   std::int32_t* geometryCount, EntityId** geometries) override {
    return Call(&KernelOperationInterface::simplifyFaceGeometries, count, faces, In(options),
                geometryCount, geometries);
  }

  ErrorCode TransformGeometry(EntityId geometry, const ParameterBox* range, EntityId transform,
                              const TransformGeometryOptions* options, EntityId* transformed,
                              Flag* exact) override {
    return Call(&KernelOperationInterface::transformGeometry, geometry, range, transform,
                In(options), transformed, exact);
  }

  ErrorCode BlendCreateSurface(EntityId surface1, double offset1, EntityId surface2, double offset2,
                               const Vector* start, const Vector* end,
                               const BlendCreateSurfaceOptions* options, EntityId* blend) override {
    return Call(&KernelOperationInterface::blendCreateSurface, surface1, offset1, surface2, offset2,
                start, end, In(options), blend);
  }

  ErrorCode IntersectSurfaceWithCurve(EntityId surface, EntityId curve, const Interval* interval,
                                      const IntersectSurfaceWithCurveOptions* options,
                                      std::int32_t* count, Vector** points,
                                      ParameterPair** surfaceParameters, double** curveParameters,
                                      IntersectionPointKind** kinds) override {
    return Call(&KernelOperationInterface::intersectSurfWithCurve, surface, curve, interval,
                In(options), count, points, surfaceParameters, curveParameters,
                OutArray(kinds, count));
  }

  ErrorCode IntersectSurfaces(EntityId surface1, EntityId surface2,
                              const IntersectSurfacesOptions* options, std::int32_t* pointCount,
                              Vector** points, std::int32_t* curveCount, EntityId** curves,
                              Interval** intervals, IntersectionResultKind** kinds) override {
    return Call(&KernelOperationInterface::intersectSurfaces, surface1, surface2, In(options),
                pointCount, points, curveCount, curves, intervals, OutArray(kinds, curveCount));
  }

  ErrorCode TransformDirection(const Vector* direction, EntityId transform,
                               Vector* transformed) override {
    // The kernel takes the transform first.
    return Call(&KernelOperationInterface::transformDirection, transform, direction, transformed);
  }

  ErrorCode FaceOutputTrimmedSurface(EntityId face, const FaceOutputTrimmedSurfaceOptions* options,
                                     EntityId* surface, Flag* orientation,
                                     FaceOutputTrimmedSurfaceResult* result) override {
    return Call(&KernelTopologyInterface::faceOutputTrimmedSurface, face, In(options), surface,
                orientation, Out(result));
  }

  ErrorCode UnsupportedOperation1() override { return kNotImplemented; }

  ErrorCode CreateHelicalCurveByPoint(EntityId point, const Axis* axis, Handedness handedness,
                                      const Interval* turns, double pitch, double radialPitch,
                                      double tolerance, EntityId* curve) override {
    return Call(&KernelGeometryInterface::createHelicalCurveByPoint, point, In(axis),
                In(handedness), InOrDefault(turns), pitch, radialPitch, tolerance, curve);
  }

  ErrorCode CreateHelicalSurfaceFromCurve(EntityId curve, const Interval* interval,
                                          const Axis* axis, Handedness handedness,
                                          const Interval* turns, double pitch, double radialPitch,
                                          double tolerance, EntityId* surface) override {
    return Call(&KernelGeometryInterface::createHelicalSurfaceByCurve, curve, interval, In(axis),
                In(handedness), turns, pitch, radialPitch, tolerance, surface);
  }

  ErrorCode CreateIsoclineSurfaceFromCurve(EntityId curve, const Interval* interval,
                                           const Vector* direction, double angle,
                                           Handedness handedness, const Interval* extent,
                                           double tolerance, EntityId* surface) override {
    return Call(&KernelGeometryInterface::curveMakeIsoclineSurface, curve, interval, direction,
                angle, In(handedness), extent, tolerance, surface);
  }
};

}  // namespace

std::unique_ptr<ApiAdvancedGeometry> MakeApiAdvancedGeometry(const KernelServices* session) {
  return std::make_unique<ApiAdvancedGeometryImpl>(session);
}

}  // namespace vxapi
