#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"
#include "vxapi/bspline_types.h"
#include "vxapi/check_types.h"
#include "vxapi/curve_types.h"
#include "vxapi/export.h"
#include "vxapi/fitting_types.h"
#include "vxapi/geometry_types.h"
#include "vxapi/parameter_types.h"
#include "vxapi/result_types.h"
#include "vxapi/surface_types.h"
#include "vxapi/transform_types.h"

namespace vxapi {

/// Makes, reads, evaluates and changes points, curves, surfaces and transforms.
///
/// The `data` from which something is made is required, and the arrays that it points to stay
/// yours. Where the kernel leaves a field of a definition unwritten, as it may when it fails, you
/// get the value with which the kernel's record starts: a circle of radius 1, say, or the identity.
/// Points are the exception to both rules: see `GetPoint` and `CreatePoint`.
class VXAPI_EXPORT ApiGeometry {
 public:
  ApiGeometry();
  ApiGeometry(const ApiGeometry&);
  ApiGeometry& operator=(const ApiGeometry&);
  virtual ~ApiGeometry();

  /// The position of a point. Unlike the other definitions, `data` goes to the kernel as it is,
  /// even if null, and what the kernel leaves unwritten stays as it was.
  virtual ErrorCode GetPoint(EntityId point, PointData* data) = 0;

  /// The model that a point belongs to.
  virtual ErrorCode PointGetModel(EntityId point, EntityId* model) = 0;

  /// The vertex that a point is attached to.
  virtual ErrorCode PointGetVertex(EntityId point, EntityId* vertex) = 0;

  /// The category of a piece of geometry. `category` may be null.
  virtual ErrorCode GeometryGetCategory(EntityId geometry, const GeometryCategoryOptions* options,
                                        GeometryCategory* category) = 0;

  /// The dependents of a piece of geometry. Release `dependents` with `FreeMemory`.
  virtual ErrorCode GeometryGetDependents(EntityId geometry, std::int32_t* count,
                                          EntityId** dependents) = 0;

  /// The geometry that owns a piece of geometry. Release `owners` with `FreeMemory`.
  virtual ErrorCode GeometryGetGeometryOwners(EntityId geometry, std::int32_t* count,
                                              EntityId** owners) = 0;

  /// The definition of an SP-curve. `data` may be null.
  virtual ErrorCode GetSPCurve(EntityId curve, SPCurveData* data) = 0;

  /// The definition of an offset surface. `data` may be null.
  virtual ErrorCode GetOffsetSurface(EntityId surface, OffsetSurfaceData* data) = 0;

  /// The definition of a spin surface. `data` may be null.
  virtual ErrorCode GetSpinSurface(EntityId surface, SpinSurfaceData* data) = 0;

  /// The definition of an extrude surface. `data` may be null.
  virtual ErrorCode GetExtrudeSurface(EntityId surface, ExtrudeSurfaceData* data) = 0;

  /// The definition of a circle. `data` may be null.
  virtual ErrorCode GetCircle(EntityId circle, CircleData* data) = 0;

  /// The definition of an ellipse. `data` may be null.
  virtual ErrorCode GetEllipse(EntityId ellipse, EllipseData* data) = 0;

  /// The definition of a line. `data` may be null.
  virtual ErrorCode GetLine(EntityId line, LineData* data) = 0;

  /// The definition of a polyline. `data` may be null; release it with `FreeNestedArrayRecord10`.
  virtual ErrorCode GetPolyline(EntityId polyline, PolylineData* data) = 0;

  /// The definition of a B-curve. `data` may be null; release it with `FreeBCurveData`.
  virtual ErrorCode GetBCurve(EntityId curve, BCurveData* data) = 0;

  /// The parameters at which the tangent of a B-curve jumps. Release `parameters` with
  /// `FreeMemory`.
  virtual ErrorCode BCurveComputeG1Discontinuity(EntityId curve, std::int32_t* count,
                                                 double** parameters) = 0;

  /// The knots of a B-curve. Release `knots` and `multiplicities` with `FreeMemory`.
  virtual ErrorCode BCurveGetKnots(EntityId curve, const BCurveKnotOptions* options,
                                   std::int32_t* count, double** knots,
                                   std::int32_t** multiplicities) = 0;

  /// The discontinuities of a curve, with the order of each. `orders` may be null. Release
  /// `parameters` and `orders` with `FreeMemory`.
  virtual ErrorCode CurveComputeDiscontinuity(EntityId curve,
                                              const CurveDiscontinuityOptions* options,
                                              std::int32_t* count, double** parameters,
                                              ContinuityOrder** orders) = 0;

  /// The length of an interval of a curve, and the bounds within which the true length lies.
  virtual ErrorCode CurveComputeLength(EntityId curve, const Interval* interval, double* length,
                                       Interval* lengthBounds) = 0;

  /// The parameter interval between two positions on a curve.
  virtual ErrorCode CurveComputeVectorInterval(EntityId curve, const Vector* start,
                                               const Vector* end, Interval* interval) = 0;

  /// Evaluates a curve. `values` has room for the position and each derivative.
  virtual ErrorCode CurveEvaluate(EntityId curve, double parameter, std::int32_t derivativeCount,
                                  Vector* values) = 0;

  /// As `CurveEvaluate`, approaching the parameter from one side.
  virtual ErrorCode CurveEvalHanded(EntityId curve, double parameter, std::int32_t derivativeCount,
                                    Handedness handedness, Vector* values) = 0;

  /// As `CurveEvaluate`, and gives the tangent too.
  virtual ErrorCode CurveEvalWithTangent(EntityId curve, double parameter,
                                         std::int32_t derivativeCount, Vector* values,
                                         Vector* tangent) = 0;

  /// As `CurveEvalWithTangent`, approaching the parameter from one side.
  virtual ErrorCode CurveEvalWithTanHanded(EntityId curve, double parameter,
                                           std::int32_t derivativeCount, Handedness handedness,
                                           Vector* values, Vector* tangent) = 0;

  /// The coedge that a curve is attached to.
  virtual ErrorCode CurveGetCoedge(EntityId curve, EntityId* coedge) = 0;

  /// The surfaces that have a curve in common. Release `surfaces` with `FreeMemory`.
  virtual ErrorCode CurveGetCommonSurfaces(EntityId curve, std::int32_t* count,
                                           EntityId** surfaces) = 0;

  /// The edges that a curve is attached to. Release `edges` with `FreeMemory`.
  virtual ErrorCode CurveGetEdges(EntityId curve, std::int32_t* count, EntityId** edges) = 0;

  /// The parameter interval of a curve.
  virtual ErrorCode CurveGetInterval(EntityId curve, Interval* interval) = 0;

  /// The model that a curve belongs to.
  virtual ErrorCode CurveGetModel(EntityId curve, EntityId* model) = 0;

  /// How a curve is parameterised. `data` may be null.
  virtual ErrorCode CurveGetParameter(EntityId curve, ParameterData* data) = 0;

  /// Whether an interval of a curve follows a constant parameter of a surface, and which.
  /// `result1`, `direction` and `result2` may be null.
  virtual ErrorCode CurveIsIsoparametric(EntityId curve, const Interval* interval, EntityId surface,
                                         const IsoparametricOptions* options,
                                         IsoparametricResult1* result1, double* parameter,
                                         ParameterDirection* direction, Interval* surfaceInterval,
                                         IsoparametricResult2* result2) = 0;

  /// The definition of a cylinder. `data` may be null.
  virtual ErrorCode GetCylindricalSurface(EntityId surface, CylindricalSurfaceData* data) = 0;

  /// The definition of a cone. `data` may be null.
  virtual ErrorCode GetConicalSurface(EntityId surface, ConicalSurfaceData* data) = 0;

  /// The definition of a plane. `data` may be null.
  virtual ErrorCode GetPlane(EntityId surface, PlaneData* data) = 0;

  /// The definition of a sphere. `data` may be null.
  virtual ErrorCode GetSphericalSurface(EntityId surface, SphericalSurfaceData* data) = 0;

  /// The definition of a torus. `data` may be null.
  virtual ErrorCode GetToroidalSurface(EntityId surface, ToroidalSurfaceData* data) = 0;

  /// The definition of a B-surface. `data` may be null; release it with `FreeBSurfaceData`.
  virtual ErrorCode GetBSurface(EntityId surface, BSurfaceData* data) = 0;

  /// The parameters at which the tangent plane of a B-surface jumps. Release `uParameters` and
  /// `vParameters` with `FreeMemory`.
  virtual ErrorCode BSurfaceComputeG1Discontinuity(EntityId surface, std::int32_t* uCount,
                                                   double** uParameters, std::int32_t* vCount,
                                                   double** vParameters) = 0;

  /// The knots of a B-surface in one direction. Release `knots` and `multiplicities` with
  /// `FreeMemory`.
  virtual ErrorCode BSurfaceGetKnots(EntityId surface, ParameterDirection direction,
                                     const BSurfaceKnotOptions* options, std::int32_t* count,
                                     double** knots, std::int32_t** multiplicities) = 0;

  /// The discontinuities of a surface, with the direction and the order of each. `directions` and
  /// `orders` may be null. Release all three arrays with `FreeMemory`.
  virtual ErrorCode SurfaceComputeDiscontinuity(EntityId surface,
                                                const SurfaceDiscontinuityOptions* options,
                                                std::int32_t* count, double** parameters,
                                                ParameterDirection** directions,
                                                ContinuityOrder** orders) = 0;

  /// Evaluates a surface. `values` has room for the position and each derivative; `triangular`
  /// leaves out the mixed derivatives of higher order.
  virtual ErrorCode SurfaceEval(EntityId surface, const ParameterPair* parameters,
                                std::int32_t uDerivativeCount, std::int32_t vDerivativeCount,
                                Flag triangular, Vector* values) = 0;

  /// The normal of a surface, with its principal directions and curvatures.
  virtual ErrorCode SurfaceEvalCurvature(EntityId surface, const ParameterPair* parameters,
                                         Vector* normal, Vector* direction1, Vector* direction2,
                                         double* curvature1, double* curvature2) = 0;

  /// As `SurfaceEval`, at every point of a grid of parameters.
  virtual ErrorCode SurfaceEvalGrid(EntityId surface, std::int32_t uCount,
                                    const double* uParameters, std::int32_t vCount,
                                    const double* vParameters, std::int32_t uDerivativeCount,
                                    std::int32_t vDerivativeCount, Flag triangular,
                                    Vector* values) = 0;

  /// As `SurfaceEval`, and gives the normal too.
  virtual ErrorCode SurfaceEvalWithNormal(EntityId surface, const ParameterPair* parameters,
                                          std::int32_t uDerivativeCount,
                                          std::int32_t vDerivativeCount, Flag triangular,
                                          Vector* values, Vector* normal) = 0;

  /// The curves that two surfaces have in common. Release `curves` with `FreeMemory`.
  virtual ErrorCode SurfaceGetCommonCurves(EntityId surface, EntityId otherSurface,
                                           std::int32_t* count, EntityId** curves) = 0;

  /// The faces that a surface is attached to. Release `faces` with `FreeMemory`.
  virtual ErrorCode SurfaceGetFaces(EntityId surface, std::int32_t* count, EntityId** faces) = 0;

  /// The model that a surface belongs to.
  virtual ErrorCode SurfaceGetModel(EntityId surface, EntityId* model) = 0;

  /// How a surface is parameterised. `data` has room for two records, one for each direction, or is
  /// null.
  virtual ErrorCode SurfaceGetParameters(EntityId surface, ParameterData* data) = 0;

  /// The matrix of a transform. `data` may be null.
  virtual ErrorCode GetTransform(EntityId transform, TransformData* data) = 0;

  /// What kind of transform this is. `classification` may be null.
  virtual ErrorCode ClassifyTransform(EntityId transform, const ClassifyTransformOptions* options,
                                      TransformClassification* classification) = 0;

  /// Whether two transforms are equal.
  virtual ErrorCode TransformIsEqual(EntityId first, EntityId second, Flag* equal) = 0;

  /// The faults of a transform. `faults` may be null; release it with `FreeMemory`.
  virtual ErrorCode CheckTransform(EntityId transform, const CheckTransformOptions* options,
                                   std::int32_t* count, CheckFaultRecord** faults) = 0;

  /// A vector that is perpendicular to two others.
  virtual ErrorCode VectorGetPerpendicular(const Vector* first, const Vector* second,
                                           Vector* perpendicular) = 0;

  /// Whether two vectors are equal.
  virtual ErrorCode VectorIsEqual(const Vector* first, const Vector* second, Flag* equal) = 0;

  /// Whether two vectors are parallel.
  virtual ErrorCode VectorIsParallel(const Vector* first, const Vector* second, Flag* parallel) = 0;

  /// Whether a vector is zero.
  virtual ErrorCode VectorIsZero(const Vector* vector, Flag* zero) = 0;

  /// The unit vector in the direction of a vector.
  virtual ErrorCode VectorNormalize(const Vector* vector, Vector* unit) = 0;

  /// Applies a transform to a vector.
  virtual ErrorCode TransformVector(const Vector* vector, EntityId transform,
                                    Vector* transformed) = 0;

  /// Makes a point. Unlike the other definitions, `data` goes to the kernel as it is, even if null.
  virtual ErrorCode CreatePoint(const PointData* data, EntityId* point) = 0;

  /// Makes a line.
  virtual ErrorCode CreateLine(const LineData* data, EntityId* line) = 0;

  /// Makes a circle.
  virtual ErrorCode CreateCircle(const CircleData* data, EntityId* circle) = 0;

  /// Makes an ellipse.
  virtual ErrorCode CreateEllipse(const EllipseData* data, EntityId* ellipse) = 0;

  /// Makes a polyline.
  virtual ErrorCode CreatePolyline(const PolylineData* data, EntityId* polyline) = 0;

  /// Makes a B-curve from its vertices and knots.
  virtual ErrorCode CreateBCurve(const BCurveData* data, EntityId* curve) = 0;

  /// Makes a B-curve from an interval of any curve. `result1` and `result2` may be null.
  virtual ErrorCode CreateBCurveByCurve(EntityId curve, const Interval* interval,
                                        const BCurveByCurveOptions* options,
                                        BSplineConversionResult1* result1, EntityId* bCurve,
                                        double* deviation, BSplineConversionResult2* result2) = 0;

  /// Makes a spline through positions. `result` may be null; release it with
  /// `FreeNestedArrayRecord9`.
  virtual ErrorCode CreateBCurveBySpline(std::int32_t count, const Vector* positions,
                                         const BCurveBySplineOptions* options,
                                         BCurveBySplineResult* result) = 0;

  /// Fits a B-curve to a curve, which a function of yours may describe. `result` may be null. Only
  /// one such call may run in the process at a time.
  virtual ErrorCode CreateBCurveByFitCurve(const FitCurveOptions* options, EntityId* curve,
                                           FitCurveResult* result) = 0;

  /// Makes a B-curve from its piecewise form.
  virtual ErrorCode CreateBCurveByPiecewise(const BCurvePiecewiseData* data, EntityId* curve) = 0;

  /// Makes a curve that runs the other way.
  virtual ErrorCode CurveMakeCurveReversed(EntityId curve, EntityId* reversed) = 0;

  /// Makes an SP-curve: a curve in the parameters of a surface.
  virtual ErrorCode CreateSPCurve(const SPCurveData* data, EntityId* curve) = 0;

  /// Makes SP-curves on a surface that follow an interval of a curve. Release `spCurves` with
  /// `FreeMemory`.
  virtual ErrorCode CurveMakeSPCurve(EntityId curve, const Interval* interval, EntityId surface,
                                     double tolerance, const SPCurveOptions* options,
                                     std::int32_t* count, EntityId** spCurves) = 0;

  /// Makes the curve along which one parameter of a surface is constant.
  virtual ErrorCode SurfaceMakeIsoparameterCurve(EntityId surface, double parameter,
                                                 ParameterDirection direction,
                                                 const IsoparameterCurveOptions* options,
                                                 EntityId* curve, Interval* interval) = 0;

  /// Makes a plane.
  virtual ErrorCode CreatePlane(const PlaneData* data, EntityId* surface) = 0;

  /// Makes a cone.
  virtual ErrorCode CreateConicalSurface(const ConicalSurfaceData* data, EntityId* surface) = 0;

  /// Makes a cylinder.
  virtual ErrorCode CreateCylindricalSurface(const CylindricalSurfaceData* data,
                                             EntityId* surface) = 0;

  /// Makes a sphere.
  virtual ErrorCode CreateSphericalSurface(const SphericalSurfaceData* data, EntityId* surface) = 0;

  /// Makes a torus.
  virtual ErrorCode CreateToroidalSurface(const ToroidalSurfaceData* data, EntityId* surface) = 0;

  /// Makes a B-surface from its vertices and knots.
  virtual ErrorCode CreateBSurface(const BSurfaceData* data, EntityId* surface) = 0;

  /// Fits a B-surface to a surface, which a function of yours may describe. `result` may be null,
  /// and holds nothing to release. Only one such call may run in the process at a time.
  virtual ErrorCode CreateBSurfaceByFitSurface(const FitSurfaceOptions* options, EntityId* surface,
                                               FitSurfaceResult* result) = 0;

  /// Makes a B-surface from a rectangle of any surface. `result1` and `result2` may be null.
  virtual ErrorCode CreateBSurfaceBySurface(EntityId surface, const ParameterBox* box,
                                            const BSurfaceBySurfaceOptions* options,
                                            BSplineConversionResult3* result1, EntityId* bSurface,
                                            double* deviation,
                                            BSplineConversionResult2* result2) = 0;

  /// Makes a surface at a distance from another, and says whether it is valid.
  virtual ErrorCode CreateOffsetSurface(const OffsetSurfaceData* data, EntityId* surface,
                                        Flag* valid) = 0;

  /// Makes a surface by spinning a curve about an axis, and says whether it is valid.
  virtual ErrorCode CreateSpinSurface(const SpinSurfaceData* data, EntityId* surface,
                                      Flag* valid) = 0;

  /// Makes a surface by moving a curve along a direction, and says whether it is valid.
  virtual ErrorCode CreateExtrudeSurface(const ExtrudeSurfaceData* data, EntityId* surface,
                                         Flag* valid) = 0;

  /// Makes a transform from its matrix, and says whether it is valid.
  virtual ErrorCode CreateTransform(const TransformData* data, EntityId* transform,
                                    Flag* valid) = 0;

  /// Makes a translation.
  virtual ErrorCode CreateTranslationTransform(const Vector* direction, double distance,
                                               EntityId* transform) = 0;

  /// Makes a scaling about a centre, the same in every direction.
  virtual ErrorCode CreateEqualScaleTransform(double factor, const Vector* centre,
                                              EntityId* transform) = 0;

  /// Makes a reflection in a plane.
  virtual ErrorCode CreateMirrorTransform(const Vector* position, const Vector* normal,
                                          EntityId* transform) = 0;

  /// Makes the transform for a view along a direction.
  virtual ErrorCode CreateViewTransform(const Vector* direction, const ViewTransformData* data,
                                        EntityId* transform) = 0;

  /// Copies a piece of geometry. `result` may be null; release it with `FreeCopyGeometryResult`.
  virtual ErrorCode CopyGeometry(EntityId geometry, EntityId* copy,
                                 const GeometryCopyOptions* options,
                                 GeometryCopyResult* result) = 0;

  /// Deletes geometry.
  virtual ErrorCode DeleteGeometry(std::int32_t count, const EntityId* geometries,
                                   std::int32_t* deletedCount) = 0;

  /// Adds a knot to a B-curve.
  virtual ErrorCode BCurveAddKnot(EntityId curve, double knot, std::int32_t multiplicity) = 0;

  /// Clamps the knots at the ends of a B-curve.
  virtual ErrorCode BCurveClampKnots(EntityId curve, const BCurveClampKnotsOptions* options,
                                     Flag* changed) = 0;

  /// Raises the degree of a B-curve.
  virtual ErrorCode BCurveRaiseDegree(EntityId curve, std::int32_t increment,
                                      const BCurveRaiseDegreeOptions* options) = 0;

  /// Adds a knot to a B-surface in the u direction.
  virtual ErrorCode BSurfaceAddUKnot(EntityId surface, double knot, std::int32_t multiplicity) = 0;

  /// Adds a knot to a B-surface in the v direction.
  virtual ErrorCode BSurfaceAddVKnot(EntityId surface, double knot, std::int32_t multiplicity) = 0;

  /// Clamps the knots at the boundaries of a B-surface.
  virtual ErrorCode BSurfaceClampKnots(EntityId surface, const BSurfaceClampKnotsOptions* options,
                                       Flag* changed) = 0;

  /// Raises the degree of a B-surface in one direction.
  virtual ErrorCode BSurfaceRaiseDegree(EntityId surface, ParameterDirection direction,
                                        std::int32_t increment,
                                        const BSurfaceRaiseDegreeOptions* options) = 0;

  /// Combines two transforms. `result` may be null.
  virtual ErrorCode TransformTransform(EntityId first, EntityId second,
                                       const TransformTransformOptions* options,
                                       TransformTransformResult* result) = 0;

  /// Splits a B-curve in two at a parameter.
  virtual ErrorCode BCurveSplitAtParameter(EntityId curve, double parameter, EntityId* lower,
                                           EntityId* upper) = 0;

  /// Splits a B-surface in two at a parameter in one direction.
  virtual ErrorCode BSurfaceSplitAtParameter(EntityId surface, double parameter,
                                             ParameterDirection direction, EntityId* lower,
                                             EntityId* upper) = 0;

  /// Makes a mesh from a rectangle of a surface.
  virtual ErrorCode CreateMeshBySurface(EntityId surface, const ParameterBox* box,
                                        EntityId* mesh) = 0;

  /// A B-curve in a piecewise form. `data` may be null; release it with `FreeBCurvePiecewiseData`.
  virtual ErrorCode BCurveGetPiecewise(EntityId curve, PiecewiseDataEnum form,
                                       BCurvePiecewiseData* data) = 0;

  /// A B-curve in its splinewise form. `data` may be null; release it with
  /// `FreeBCurveSplinewiseData`.
  virtual ErrorCode BCurveGetSplinewise(EntityId curve, BCurveSplinewiseData* data,
                                        Flag* exact) = 0;

  /// Fits a B-curve to functions of yours. With more than `kMaxBCurveFittingFunctions` (64)
  /// distinct ones it returns 1 and the kernel is not called. `result` may be null; release its
  /// `status` with `FreeMemory`. Only one such call may run in the process at a time.
  virtual ErrorCode CreateBCurveByFitting(const BCurveFittingOptions* options, EntityId* curve,
                                          BCurveFittingResult* result) = 0;

  /// Makes a B-curve from its splinewise form.
  virtual ErrorCode CreateBCurveBySplinewise(const BCurveSplinewiseData* data, EntityId* curve) = 0;

  /// Lowers the degree of a B-curve.
  virtual ErrorCode BCurveLowerDegree(EntityId curve, std::int32_t decrement,
                                      const BCurveLowerDegreeOptions* options) = 0;

  /// Makes copies of B-curves that agree in degree and knots. `matched` has room for `count`.
  virtual ErrorCode BCurveMakeMatched(std::int32_t count, const EntityId* curves,
                                      const BCurveMakeMatchedOptions* options,
                                      EntityId* matched) = 0;

  /// Removes knots from a B-curve, and says which. Release `knots` and `multiplicities` with
  /// `FreeMemory`.
  virtual ErrorCode BCurveRemoveKnots(EntityId curve, const BCurveRemoveKnotsOptions* options,
                                      std::int32_t* count, double** knots,
                                      std::int32_t** multiplicities) = 0;

  /// Gives a B-curve a new parameter interval.
  virtual ErrorCode ReparameterizeBCurve(EntityId curve, const Interval* interval,
                                         const BCurveReparameterizeOptions* options) = 0;

  /// The definition of a blend surface, and its extent. `data` may be null.
  virtual ErrorCode GetBlendSurface(EntityId surface, BlendSurfaceData* data, Interval* extent) = 0;

  /// A B-surface in a piecewise form. `data` may be null; release it with
  /// `FreeBSurfacePiecewiseData`.
  virtual ErrorCode BSurfaceGetPiecewise(EntityId surface, PiecewiseDataEnum form,
                                         BSurfacePiecewiseData* data) = 0;

  /// A B-surface in its splinewise form. `data` may be null; release it with
  /// `FreeBSurfaceSplinewiseData`.
  virtual ErrorCode BSurfaceGetSplinewise(EntityId surface, BSurfaceSplinewiseData* data,
                                          Flag* exact) = 0;

  /// Makes a B-surface from its piecewise form.
  virtual ErrorCode CreateBSurfaceByPiecewise(const BSurfacePiecewiseData* data,
                                              EntityId* surface) = 0;

  /// Makes a B-surface from its splinewise form.
  virtual ErrorCode CreateBSurfaceBySplinewise(const BSurfaceSplinewiseData* data,
                                               EntityId* surface) = 0;

  /// Lowers the degree of a B-surface in one direction.
  virtual ErrorCode BSurfaceLowerDegree(EntityId surface, ParameterDirection direction,
                                        std::int32_t decrement,
                                        const BSurfaceLowerDegreeOptions* options) = 0;

  /// Removes knots from a B-surface in one direction, and says which. Release `knots` and
  /// `multiplicities` with `FreeMemory`.
  virtual ErrorCode BSurfaceRemoveKnots(EntityId surface, ParameterDirection direction,
                                        const BSurfaceRemoveKnotsOptions* options,
                                        std::int32_t* count, double** knots,
                                        std::int32_t** multiplicities) = 0;

  /// Gives a B-surface new parameter intervals, and exchanges or reverses its directions.
  virtual ErrorCode ReparameterizeBSurface(EntityId surface, const Interval* uInterval,
                                           const Interval* vInterval, Flag transpose, Flag reverseU,
                                           Flag reverseV) = 0;

  /// Embeds a curve in the one surface whose identifier `surface` points to. `result` may be null;
  /// release it with `FreeCurveEmbedInSurfaceResult`.
  virtual ErrorCode CurveEmbedInSurface(EntityId curve, const EntityId* surface, double tolerance,
                                        const EmbedOptions* options, EmbedResult* result) = 0;

  /// Approximates an interval of a curve by positions along it. The three `tolerances` are
  /// required. Release `positions` and `parameters` with `FreeMemory`.
  virtual ErrorCode DiscreteCurve(EntityId curve, const Interval* interval,
                                  const Vector* tolerances, std::int32_t* count, Vector** positions,
                                  double** parameters) = 0;

  /// Fits a surface to faces. `results` may be null; release it with `FreeGeometryResultList`.
  virtual ErrorCode FitSurfaceToFace(std::int32_t count, const EntityId* faces, double tolerance,
                                     const FaceFitOptions* options,
                                     GeometryResultList* results) = 0;

  /// Makes a rotation about an axis through a position.
  virtual ErrorCode CreateRotationTransform(const Vector* position, const Vector* axis,
                                            double angle, EntityId* transform) = 0;

  /// Makes the plane that fits positions best, by least squares.
  virtual ErrorCode CreateLsqPlaneByVector(std::int32_t count, const Vector* positions,
                                           const LsqPlaneOptions* options, EntityId* plane) = 0;

  /// Reserved: each returns `kNotImplemented`.
  virtual ErrorCode UnsupportedOperation1() = 0;
  virtual ErrorCode UnsupportedOperation2() = 0;
  virtual ErrorCode UnsupportedOperation3() = 0;
  virtual ErrorCode UnsupportedOperation4() = 0;
  virtual ErrorCode UnsupportedOperation5() = 0;
  virtual ErrorCode UnsupportedOperation6() = 0;
  virtual ErrorCode UnsupportedOperation7() = 0;
  virtual ErrorCode UnsupportedOperation8() = 0;
  virtual ErrorCode UnsupportedOperation9() = 0;
  virtual ErrorCode UnsupportedOperation10() = 0;
  virtual ErrorCode UnsupportedOperation11() = 0;

  /// Makes a B-surface from a rectangle of each surface. `results` and `bSurfaces` have room for
  /// `count` elements; `results` may be null.
  virtual ErrorCode CreateBSurfacesBySurfaces(std::int32_t count, const EntityId* surfaces,
                                              const ParameterBox* boxes,
                                              const BSurfacesBySurfacesOptions* options,
                                              BSurfaceConversionResult* results,
                                              EntityId* bSurfaces) = 0;

  /// As `SurfaceEval`, approaching each parameter from one side.
  virtual ErrorCode SurfaceEvalHanded(EntityId surface, const ParameterPair* parameters,
                                      std::int32_t uDerivativeCount, std::int32_t vDerivativeCount,
                                      Flag triangular, Handedness uHandedness,
                                      Handedness vHandedness, Vector* values) = 0;
};

}  // namespace vxapi
