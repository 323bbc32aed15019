#pragma once

#include <cstdint>

#include "vxapi/advanced_geometry_types.h"
#include "vxapi/basic_types.h"
#include "vxapi/defect_fix_types.h"
#include "vxapi/defect_types.h"
#include "vxapi/export.h"
#include "vxapi/intersection_types.h"
#include "vxapi/parameter_types.h"

namespace vxapi {

/// Intersects, extends, joins, fairs and fixes curves and surfaces.
class VXAPI_EXPORT ApiAdvancedGeometry {
 public:
  ApiAdvancedGeometry();
  ApiAdvancedGeometry(const ApiAdvancedGeometry&);
  ApiAdvancedGeometry& operator=(const ApiAdvancedGeometry&);
  virtual ~ApiAdvancedGeometry();

  /// The parameter of a position on a curve.
  virtual ErrorCode CurveParameteriseVector(EntityId curve, const Vector* position,
                                            double* parameter) = 0;

  /// The parameters of a position on a surface.
  virtual ErrorCode SurfaceParameteriseVector(EntityId surface, const Vector* position,
                                              ParameterPair* parameters) = 0;

  /// Joins B-curves into one, and gives the parameters at which they meet. Release `joints` with
  /// `FreeMemory`.
  virtual ErrorCode JoinBCurve(std::int32_t count, const EntityId* bcurves,
                               const JoinBCurveOptions* options, EntityId* joined,
                               std::int32_t* jointCount, double** joints) = 0;

  /// Extends a B-curve at either end or both. `result` may be null.
  virtual ErrorCode ExtendBCurve(EntityId bcurve, const ExtendBCurveOptions* options,
                                 ExtendBCurveResult* result) = 0;

  /// Extends a surface. `outcome` may be null.
  virtual ErrorCode ExtendSurface(EntityId surface, const ExtendSurfaceOptions* options,
                                  ExtendSurfaceResultKind* outcome) = 0;

  /// The points at which an interval of a curve meets a face, with the topology that each lies on.
  /// `kinds` may be null. Release all five arrays with `FreeMemory`.
  virtual ErrorCode IntersectFaceWithCurve(EntityId face, EntityId curve, const Interval* interval,
                                           std::int32_t* count, Vector** points,
                                           ParameterPair** faceParameters, double** curveParameters,
                                           EntityId** topologies,
                                           FaceCurveIntersectionKind** kinds) = 0;

  /// The points and curves in which two faces meet. `kinds`, one for each curve, may be null.
  /// Release all four arrays with `FreeMemory`.
  virtual ErrorCode IntersectFaces(EntityId face1, EntityId face2,
                                   const IntersectFacesOptions* options, std::int32_t* pointCount,
                                   Vector** points, std::int32_t* curveCount, EntityId** curves,
                                   Interval** intervals, IntersectionResultKind** kinds) = 0;

  /// Makes a surface that spans the gap between two B-surfaces. `side1` and `side2` point to one
  /// value each, and are required.
  virtual ErrorCode BridgeBSurfaces(EntityId bsurface1, EntityId bsurface2,
                                    const BridgeBSurfacesOption1* side1,
                                    const BridgeBSurfacesOption1* side2,
                                    const BridgeBSurfacesOptions* options, EntityId* bridge) = 0;

  /// Joins B-surfaces into one, and gives the parameters at which they meet. `joinOptions`, one for
  /// each surface, may be null. `value` is required; the kernel gets a copy of it. Release `joints`
  /// with `FreeMemory`.
  virtual ErrorCode BSurfaceJoin(std::int32_t count, const EntityId* bsurfaces,
                                 const BSurfaceJoinOption* joinOptions, const std::int32_t* value,
                                 EntityId* joined, std::int32_t* jointCount, double** joints) = 0;

  /// Smooths a B-curve.
  virtual ErrorCode FairBCurve(EntityId bcurve, const FairBCurveOptions* options,
                               EntityId* faired) = 0;

  /// Smooths a B-surface.
  virtual ErrorCode FairBSurface(EntityId bsurface, const FairBSurfaceOptions* options,
                                 EntityId* faired) = 0;

  /// Lets the topologies of a body share geometry that is alike, and gives what is now shared.
  /// Release `geometries` with `FreeMemory`.
  virtual ErrorCode BodyShareGeometry(EntityId body, std::int32_t* count,
                                      EntityId** geometries) = 0;

  /// Replaces the geometry of a body by simpler kinds where it can, and gives the new geometry.
  /// Release `geometries` with `FreeMemory`.
  virtual ErrorCode SimplifyBodyGeometry(EntityId body, Flag allowPartial, std::int32_t* count,
                                         EntityId** geometries) = 0;

  /// Evaluates the curvature of a curve.
  virtual ErrorCode CurveEvalCurvature(EntityId curve, const CurveEvalCurvatureOptions* options,
                                       double* curvature) = 0;

  /// Computes `count` positions along a curve, with their parameters. Release `positions` and
  /// `parameters` with `FreeMemory`.
  virtual ErrorCode CurveComputeVectors(EntityId curve, std::int32_t count,
                                        const CurveComputeVectorsOptions* options,
                                        Vector** positions, double** parameters) = 0;

  /// Fixes degeneracies that `ApiAnalysis` found in a curve. `degeneracies` is required. `fixes`
  /// may be null; release it with `FreeNestedArrayRecord18`.
  virtual ErrorCode CurveFixDegenerates(EntityId curve, const CurveDegeneracyList* degeneracies,
                                        const CurveFixDegeneratesOptions* options,
                                        CurveDegeneracyFixList* fixes) = 0;

  /// Fixes self-intersections that `ApiAnalysis` found in a curve. `intersections` is required.
  /// `fixes` may be null; release it with `FreeNestedArrayRecord19`.
  virtual ErrorCode CurveFixSelfIntersections(EntityId curve,
                                              const CurveSelfIntersectionList* intersections,
                                              const CurveFixSelfIntersectionsOptions* options,
                                              CurveSelfIntersectionFixList* fixes) = 0;

  /// The points at which intervals of two curves meet. `kinds` may be null. Release all four arrays
  /// with `FreeMemory`.
  virtual ErrorCode IntersectCurves(EntityId curve1, const Interval* interval1, EntityId curve2,
                                    const Interval* interval2,
                                    const IntersectCurvesOptions* options, std::int32_t* count,
                                    Vector** points, double** parameters1, double** parameters2,
                                    IntersectionPointKind** kinds) = 0;

  /// Makes a curve that approximates an interval of another, and says how far it deviates.
  virtual ErrorCode CurveMakeApproximation(EntityId curve, const Interval* interval,
                                           const CurveMakeApproximationOptions* options,
                                           EntityId* approximation, Interval* newInterval,
                                           double* deviation) = 0;

  /// Makes a B-curve from an interval of each curve. `results` and `bcurves` are your own arrays of
  /// `count` elements; `results` may be null.
  virtual ErrorCode CreateBCurvesByCurves(std::int32_t count, const EntityId* curves,
                                          const Interval* intervals,
                                          const CreateBCurvesByCurvesOptions* options,
                                          CreateBCurvesByCurvesResult* results,
                                          EntityId* bcurves) = 0;

  /// The points and curves in which a face meets a surface. `kinds`, one for each curve, may be
  /// null. Release all four arrays with `FreeMemory`.
  virtual ErrorCode IntersectFaceWithSurface(EntityId face, EntityId surface,
                                             const IntersectFaceWithSurfaceOptions* options,
                                             std::int32_t* pointCount, Vector** points,
                                             std::int32_t* curveCount, EntityId** curves,
                                             Interval** intervals,
                                             IntersectionResultKind** kinds) = 0;

  /// Gives the surfaces of faces a new parameterisation. `result` may be null; release it with
  /// `FreeNestedArrayRecord11`.
  virtual ErrorCode FaceReparameterizeSurface(std::int32_t count, const EntityId* faces,
                                              const FaceReparameterizeSurfaceOptions* options,
                                              FaceReparameterizeSurfaceResult* result) = 0;

  /// Replaces the geometry of faces by simpler kinds where it can, and gives the new geometry.
  /// Release `geometries` with `FreeMemory`.
  virtual ErrorCode SimplifyFaceGeometries(std::int32_t count, const EntityId* faces,
                                           const SimplifyFaceGeometriesOptions* options,
                                           std::int32_t* geometryCount, EntityId** geometries) = 0;

  /// Applies a transform to geometry, and says whether the result is exact. `range` bounds the
  /// parameters of the part that matters.
  virtual ErrorCode TransformGeometry(EntityId geometry, const ParameterBox* range,
                                      EntityId transform, const TransformGeometryOptions* options,
                                      EntityId* transformed, Flag* exact) = 0;

  /// Makes a blend surface between two surfaces, each taken at an offset.
  virtual ErrorCode BlendCreateSurface(EntityId surface1, double offset1, EntityId surface2,
                                       double offset2, const Vector* start, const Vector* end,
                                       const BlendCreateSurfaceOptions* options,
                                       EntityId* blend) = 0;

  /// The points at which an interval of a curve meets a surface. `kinds` may be null. Release all
  /// four arrays with `FreeMemory`.
  virtual ErrorCode IntersectSurfaceWithCurve(EntityId surface, EntityId curve,
                                              const Interval* interval,
                                              const IntersectSurfaceWithCurveOptions* options,
                                              std::int32_t* count, Vector** points,
                                              ParameterPair** surfaceParameters,
                                              double** curveParameters,
                                              IntersectionPointKind** kinds) = 0;

  /// The points and curves in which two surfaces meet. `kinds`, one for each curve, may be null.
  /// Release all four arrays with `FreeMemory`.
  virtual ErrorCode IntersectSurfaces(EntityId surface1, EntityId surface2,
                                      const IntersectSurfacesOptions* options,
                                      std::int32_t* pointCount, Vector** points,
                                      std::int32_t* curveCount, EntityId** curves,
                                      Interval** intervals, IntersectionResultKind** kinds) = 0;

  /// Applies a transform to a direction.
  virtual ErrorCode TransformDirection(const Vector* direction, EntityId transform,
                                       Vector* transformed) = 0;

  /// Describes a face as a surface and the curves that trim it. `result` may be null; release it
  /// with `FreeNestedArrayRecord1`.
  virtual ErrorCode FaceOutputTrimmedSurface(EntityId face,
                                             const FaceOutputTrimmedSurfaceOptions* options,
                                             EntityId* surface, Flag* orientation,
                                             FaceOutputTrimmedSurfaceResult* result) = 0;

  /// Reserved: returns `kNotImplemented`.
  virtual ErrorCode UnsupportedOperation1() = 0;

  /// Makes the curve that a point traces as it winds about an axis. `axis` is required; a null
  /// `turns` stands for two zeros.
  virtual ErrorCode CreateHelicalCurveByPoint(EntityId point, const Axis* axis,
                                              Handedness handedness, const Interval* turns,
                                              double pitch, double radialPitch, double tolerance,
                                              EntityId* curve) = 0;

  /// Makes the surface that an interval of a curve traces as it winds about an axis. `axis` is
  /// required.
  virtual ErrorCode CreateHelicalSurfaceFromCurve(EntityId curve, const Interval* interval,
                                                  const Axis* axis, Handedness handedness,
                                                  const Interval* turns, double pitch,
                                                  double radialPitch, double tolerance,
                                                  EntityId* surface) = 0;

  /// Makes a surface through an interval of a curve that keeps a constant angle to a direction.
  /// `extent` says how far it reaches from the curve.
  virtual ErrorCode CreateIsoclineSurfaceFromCurve(EntityId curve, const Interval* interval,
                                                   const Vector* direction, double angle,
                                                   Handedness handedness, const Interval* extent,
                                                   double tolerance, EntityId* surface) = 0;
};

}  // namespace vxapi
