#include "vxapi/geometry.h"

#include <cstdint>
#include <memory>

#include "frame/call.h"
#include "impl/factories.h"
#include "impl/geometry_mappings.h"

namespace vxapi {
namespace {

class ApiGeometryImpl final : public frame::Implementation<ApiGeometry> {
 public:
  using Implementation::Implementation;

  ErrorCode GetPoint(EntityId point, PointData* data) override {
    return Call(&KernelGeometryInterface::getPoint, point, data);
  }

  ErrorCode PointGetModel(EntityId point, EntityId* model) override {
    return Call(&KernelGeometryInterface::pointGetModel, point, model);
  }

  ErrorCode PointGetVertex(EntityId point, EntityId* vertex) override {
    return Call(&KernelGeometryInterface::pointGetVertex, point, vertex);
  }

  ErrorCode GeometryGetCategory(EntityId geometry, const GeometryCategoryOptions* options,
                                GeometryCategory* category) override {
    return Call(&KernelGeometryInterface::geomGetCategory, geometry, In(options), Out(category));
  }

  ErrorCode GeometryGetDependents(EntityId geometry, std::int32_t* count,
                                  EntityId** dependents) override {
    return Call(&KernelGeometryInterface::geomGetDependents, geometry, count, dependents);
  }

  ErrorCode GeometryGetGeometryOwners(EntityId geometry, std::int32_t* count,
                                      EntityId** owners) override {
    return Call(&KernelGeometryInterface::geomGetGeomOwners, geometry, count, owners);
  }

  ErrorCode GetSPCurve(EntityId curve, SPCurveData* data) override {
    return Call(&KernelGeometryInterface::getSPCurve, curve, Out(data));
  }

  ErrorCode GetOffsetSurface(EntityId surface, OffsetSurfaceData* data) override {
    return Call(&KernelGeometryInterface::getOffsetSurface, surface, Out(data));
  }

  ErrorCode GetSpinSurface(EntityId surface, SpinSurfaceData* data) override {
    return Call(&KernelGeometryInterface::getSpinSurface, surface, Out(data));
  }

  ErrorCode GetExtrudeSurface(EntityId surface, ExtrudeSurfaceData* data) override {
    return Call(&KernelGeometryInterface::getExtrudeSurface, surface, Out(data));
  }

  ErrorCode GetCircle(EntityId circle, CircleData* data) override {
    return Call(&KernelGeometryInterface::getCircle, circle, Out(data));
  }

  ErrorCode GetEllipse(EntityId ellipse, EllipseData* data) override {
    return Call(&KernelGeometryInterface::getEllipse, ellipse, Out(data));
  }

  ErrorCode GetLine(EntityId line, LineData* data) override {
    return Call(&KernelGeometryInterface::getLine, line, Out(data));
  }

  ErrorCode GetPolyline(EntityId polyline, PolylineData* data) override {
    return Call(&KernelGeometryInterface::getPolyline, polyline, Out(data));
  }

  ErrorCode GetBCurve(EntityId curve, BCurveData* data) override {
    return Call(&KernelGeometryInterface::getBCurve, curve, Out(data));
  }

  ErrorCode BCurveComputeG1Discontinuity(EntityId curve, std::int32_t* count,
                                         double** parameters) override {
    return Call(&KernelGeometryInterface::bcurveComputeG1Discontinuity, curve, count, parameters);
  }

  ErrorCode BCurveGetKnots(EntityId curve, const BCurveKnotOptions* options, std::int32_t* count,
                           double** knots, std::int32_t** multiplicities) override {
    return Call(&KernelGeometryInterface::bcurveGetKnots, curve, In(options), count, knots,
                multiplicities);
  }

  ErrorCode CurveComputeDiscontinuity(EntityId curve, const CurveDiscontinuityOptions* options,
                                      std::int32_t* count, double** parameters,
                                      ContinuityOrder** orders) override {
    return Call(&KernelGeometryInterface::curveComputeDiscontinuity, curve, In(options), count,
                parameters, OutArray(orders, count));
  }

  ErrorCode CurveComputeLength(EntityId curve, const Interval* interval, double* length,
                               Interval* lengthBounds) override {
    return Call(&KernelGeometryInterface::curveComputeLength, curve, interval, length,
                lengthBounds);
  }

  ErrorCode CurveComputeVectorInterval(EntityId curve, const Vector* start, const Vector* end,
                                       Interval* interval) override {
    return Call(&KernelGeometryInterface::curveComputeVectorInterval, curve, start, end, interval);
  }

  ErrorCode CurveEvaluate(EntityId curve, double parameter, std::int32_t derivativeCount,
                          Vector* values) override {
    return Call(&KernelGeometryInterface::curveEvaluate, curve, parameter, derivativeCount, values);
  }

  ErrorCode CurveEvalHanded(EntityId curve, double parameter, std::int32_t derivativeCount,
                            Handedness handedness, Vector* values) override {
    return Call(&KernelGeometryInterface::curveEvalHanded, curve, parameter, derivativeCount,
                In(handedness), values);
  }

  ErrorCode CurveEvalWithTangent(EntityId curve, double parameter, std::int32_t derivativeCount,
                                 Vector* values, Vector* tangent) override {
    return Call(&KernelGeometryInterface::curveEvalWithTangent, curve, parameter, derivativeCount,
                values, tangent);
  }

  ErrorCode CurveEvalWithTanHanded(EntityId curve, double parameter, std::int32_t derivativeCount,
                                   Handedness handedness, Vector* values,
                                   Vector* tangent) override {
    return Call(&KernelGeometryInterface::curveEvalWithTanHanded, curve, parameter, derivativeCount,
                In(handedness), values, tangent);
  }

  ErrorCode CurveGetCoedge(EntityId curve, EntityId* coedge) override {
    return Call(&KernelGeometryInterface::curveGetCoedge, curve, coedge);
  }

  ErrorCode CurveGetCommonSurfaces(EntityId curve, std::int32_t* count,
                                   EntityId** surfaces) override {
    return Call(&KernelGeometryInterface::curveGetCommonSurfaces, curve, count, surfaces);
  }

  ErrorCode CurveGetEdges(EntityId curve, std::int32_t* count, EntityId** edges) override {
    return Call(&KernelGeometryInterface::curveGetEdges, curve, count, edges);
  }

  ErrorCode CurveGetInterval(EntityId curve, Interval* interval) override {
    return Call(&KernelGeometryInterface::curveGetInterval, curve, interval);
  }

  ErrorCode CurveGetModel(EntityId curve, EntityId* model) override {
    return Call(&KernelGeometryInterface::curveGetModel, curve, model);
  }

  ErrorCode CurveGetParameter(EntityId curve, ParameterData* data) override {
    return Call(&KernelGeometryInterface::curveGetParameter, curve, Out(data));
  }

  ErrorCode CurveIsIsoparametric(EntityId curve, const Interval* interval, EntityId surface,
                                 const IsoparametricOptions* options, IsoparametricResult1* result1,
                                 double* parameter, ParameterDirection* direction,
                                 Interval* surfaceInterval,
                                 IsoparametricResult2* result2) override {
    return Call(&KernelGeometryInterface::curveIsIsoparametric, curve, interval, surface,
                In(options), Out(result1), parameter, Out(direction), surfaceInterval,
                Out(result2));
  }

  ErrorCode GetCylindricalSurface(EntityId surface, CylindricalSurfaceData* data) override {
    return Call(&KernelGeometryInterface::getCylinder, surface, Out(data));
  }

  ErrorCode GetConicalSurface(EntityId surface, ConicalSurfaceData* data) override {
    return Call(&KernelGeometryInterface::getCone, surface, Out(data));
  }

  ErrorCode GetPlane(EntityId surface, PlaneData* data) override {
    return Call(&KernelGeometryInterface::getPlane, surface, Out(data));
  }

  ErrorCode GetSphericalSurface(EntityId surface, SphericalSurfaceData* data) override {
    return Call(&KernelGeometryInterface::getSphere, surface, Out(data));
  }

  ErrorCode GetToroidalSurface(EntityId surface, ToroidalSurfaceData* data) override {
    return Call(&KernelGeometryInterface::getTorus, surface, Out(data));
  }

  ErrorCode GetBSurface(EntityId surface, BSurfaceData* data) override {
    return Call(&KernelGeometryInterface::getBSurface, surface, Out(data));
  }

  ErrorCode BSurfaceComputeG1Discontinuity(EntityId surface, std::int32_t* uCount,
                                           double** uParameters, std::int32_t* vCount,
                                           double** vParameters) override {
    return Call(&KernelGeometryInterface::bsurfComputeG1Discontinuity, surface, uCount, uParameters,
                vCount, vParameters);
  }

  ErrorCode BSurfaceGetKnots(EntityId surface, ParameterDirection direction,
                             const BSurfaceKnotOptions* options, std::int32_t* count,
                             double** knots, std::int32_t** multiplicities) override {
    return Call(&KernelGeometryInterface::bsurfGetKnots, surface, In(direction), In(options), count,
                knots, multiplicities);
  }

  ErrorCode SurfaceComputeDiscontinuity(EntityId surface,
                                        const SurfaceDiscontinuityOptions* options,
                                        std::int32_t* count, double** parameters,
                                        ParameterDirection** directions,
                                        ContinuityOrder** orders) override {
    return Call(&KernelGeometryInterface::surfComputeDiscontinuity, surface, In(options), count,
                parameters, OutArray(directions, count), OutArray(orders, count));
  }

  ErrorCode SurfaceEval(EntityId surface, const ParameterPair* parameters,
                        std::int32_t uDerivativeCount, std::int32_t vDerivativeCount,
                        Flag triangular, Vector* values) override {
    return Call(&KernelGeometryInterface::surfEval, surface, parameters, uDerivativeCount,
                vDerivativeCount, triangular, values);
  }

  ErrorCode SurfaceEvalCurvature(EntityId surface, const ParameterPair* parameters, Vector* normal,
                                 Vector* direction1, Vector* direction2, double* curvature1,
                                 double* curvature2) override {
    return Call(&KernelGeometryInterface::surfEvalCurvature, surface, parameters, normal,
                direction1, direction2, curvature1, curvature2);
  }

  ErrorCode SurfaceEvalGrid(EntityId surface, std::int32_t uCount, const double* uParameters,
                            std::int32_t vCount, const double* vParameters,
                            std::int32_t uDerivativeCount, std::int32_t vDerivativeCount,
                            Flag triangular, Vector* values) override {
    return Call(&KernelGeometryInterface::surfEvalGrid, surface, uCount, uParameters, vCount,
                vParameters, uDerivativeCount, vDerivativeCount, triangular, values);
  }

  ErrorCode SurfaceEvalWithNormal(EntityId surface, const ParameterPair* parameters,
                                  std::int32_t uDerivativeCount, std::int32_t vDerivativeCount,
                                  Flag triangular, Vector* values, Vector* normal) override {
    return Call(&KernelGeometryInterface::surfEvalWithNormal, surface, parameters, uDerivativeCount,
                vDerivativeCount, triangular, values, normal);
  }

  ErrorCode SurfaceGetCommonCurves(EntityId surface, EntityId otherSurface, std::int32_t* count,
                                   EntityId** curves) override {
    return Call(&KernelGeometryInterface::surfGetCommonCurves, surface, otherSurface, count,
                curves);
  }

  ErrorCode SurfaceGetFaces(EntityId surface, std::int32_t* count, EntityId** faces) override {
    return Call(&KernelGeometryInterface::surfGetFaces, surface, count, faces);
  }

  ErrorCode SurfaceGetModel(EntityId surface, EntityId* model) override {
    return Call(&KernelGeometryInterface::surfGetModel, surface, model);
  }

  ErrorCode SurfaceGetParameters(EntityId surface, ParameterData* data) override {
    return Call(&KernelGeometryInterface::surfGetParameters, surface, OutBuffer(data, 2));
  }

  ErrorCode GetTransform(EntityId transform, TransformData* data) override {
    return Call(&KernelGeometryInterface::getTransform, transform, Out(data));
  }

  ErrorCode ClassifyTransform(EntityId transform, const ClassifyTransformOptions* options,
                              TransformClassification* classification) override {
    return Call(&KernelGeometryInterface::classifyTransform, transform, In(options),
                Out(classification));
  }

  ErrorCode TransformIsEqual(EntityId first, EntityId second, Flag* equal) override {
    return Call(&KernelGeometryInterface::transformIsEqual, first, second, equal);
  }

  ErrorCode CheckTransform(EntityId transform, const CheckTransformOptions* options,
                           std::int32_t* count, CheckFaultRecord** faults) override {
    return Call(&KernelOperationInterface::checkTransform, transform, In(options), count,
                OutArray(faults, count));
  }

  ErrorCode VectorGetPerpendicular(const Vector* first, const Vector* second,
                                   Vector* perpendicular) override {
    return Call(&KernelGeometryInterface::vectorGetPerpendicular, first, second, perpendicular);
  }

  ErrorCode VectorIsEqual(const Vector* first, const Vector* second, Flag* equal) override {
    return Call(&KernelGeometryInterface::vectorIsEqual, first, second, equal);
  }

  ErrorCode VectorIsParallel(const Vector* first, const Vector* second, Flag* parallel) override {
    return Call(&KernelGeometryInterface::vectorIsParallel, first, second, parallel);
  }

  ErrorCode VectorIsZero(const Vector* vector, Flag* zero) override {
    return Call(&KernelGeometryInterface::vectorIsZero, vector, zero);
  }

  ErrorCode VectorNormalize(const Vector* vector, Vector* unit) override {
    return Call(&KernelGeometryInterface::vectorNormalize, vector, unit);
  }

  ErrorCode TransformVector(const Vector* vector, EntityId transform,
                            Vector* transformed) override {
    // The kernel takes the transform first.
    return Call(&KernelOperationInterface::transformVector, transform, vector, transformed);
  }

  ErrorCode CreatePoint(const PointData* data, EntityId* point) override {
    return Call(&KernelGeometryInterface::createPoint, data, point);
  }

  ErrorCode CreateLine(const LineData* data, EntityId* line) override {
    return Call(&KernelGeometryInterface::createLine, In(data), line);
  }

  ErrorCode CreateCircle(const CircleData* data, EntityId* circle) override {
    return Call(&KernelGeometryInterface::createCircle, In(data), circle);
  }

  ErrorCode CreateEllipse(const EllipseData* data, EntityId* ellipse) override {
    return Call(&KernelGeometryInterface::createEllipse, In(data), ellipse);
  }

  ErrorCode CreatePolyline(const PolylineData* data, EntityId* polyline) override {
    return Call(&KernelGeometryInterface::createPolyline, In(data), polyline);
  }

  ErrorCode CreateBCurve(const BCurveData* data, EntityId* curve) override {
    return Call(&KernelGeometryInterface::createBCurve, In(data), curve);
  }

  ErrorCode CreateBCurveByCurve(EntityId curve, const Interval* interval,
                                const BCurveByCurveOptions* options,
                                BSplineConversionResult1* result1, EntityId* bCurve,
                                double* deviation, BSplineConversionResult2* result2) override {
    return Call(&KernelGeometryInterface::createBCurveByCurve, curve, interval, In(options),
                Out(result1), bCurve, deviation, Out(result2));
  }

  ErrorCode CreateBCurveBySpline(std::int32_t count, const Vector* positions,
                                 const BCurveBySplineOptions* options,
                                 BCurveBySplineResult* result) override {
    return Call(&KernelGeometryInterface::createBCurveBySpline, count, positions, In(options),
                Out(result));
  }

  ErrorCode CreateBCurveByFitCurve(const FitCurveOptions* options, EntityId* curve,
                                   FitCurveResult* result) override {
    return Call(&KernelGeometryInterface::createBCurveByFitCurve, In(options), curve, Out(result));
  }

  ErrorCode CreateBCurveByPiecewise(const BCurvePiecewiseData* data, EntityId* curve) override {
    return Call(&KernelGeometryInterface::createBCurveByPiecewise, In(data), curve);
  }

  ErrorCode CurveMakeCurveReversed(EntityId curve, EntityId* reversed) override {
    return Call(&KernelGeometryInterface::curveMakeCurveReversed, curve, reversed);
  }

  ErrorCode CreateSPCurve(const SPCurveData* data, EntityId* curve) override {
    return Call(&KernelGeometryInterface::createSPCurve, In(data), curve);
  }

  ErrorCode CurveMakeSPCurve(EntityId curve, const Interval* interval, EntityId surface,
                             double tolerance, const SPCurveOptions* options, std::int32_t* count,
                             EntityId** spCurves) override {
    return Call(&KernelGeometryInterface::curveMakeSPCurve, curve, interval, surface, tolerance,
                In(options), count, spCurves);
  }

  ErrorCode SurfaceMakeIsoparameterCurve(EntityId surface, double parameter,
                                         ParameterDirection direction,
                                         const IsoparameterCurveOptions* options, EntityId* curve,
                                         Interval* interval) override {
    return Call(&KernelGeometryInterface::surfMakeIsoparamCurve, surface, parameter, In(direction),
                In(options), curve, interval);
  }

  ErrorCode CreatePlane(const PlaneData* data, EntityId* surface) override {
    return Call(&KernelGeometryInterface::createPlane, In(data), surface);
  }

  ErrorCode CreateConicalSurface(const ConicalSurfaceData* data, EntityId* surface) override {
    return Call(&KernelGeometryInterface::createCone, In(data), surface);
  }

  ErrorCode CreateCylindricalSurface(const CylindricalSurfaceData* data,
                                     EntityId* surface) override {
    return Call(&KernelGeometryInterface::createCylinder, In(data), surface);
  }

  ErrorCode CreateSphericalSurface(const SphericalSurfaceData* data, EntityId* surface) override {
    return Call(&KernelGeometryInterface::createSphere, In(data), surface);
  }

  ErrorCode CreateToroidalSurface(const ToroidalSurfaceData* data, EntityId* surface) override {
    return Call(&KernelGeometryInterface::createTorus, In(data), surface);
  }

  ErrorCode CreateBSurface(const BSurfaceData* data, EntityId* surface) override {
    return Call(&KernelGeometryInterface::createBSurface, In(data), surface);
  }

  ErrorCode CreateBSurfaceByFitSurface(const FitSurfaceOptions* options, EntityId* surface,
                                       FitSurfaceResult* result) override {
    return Call(&KernelGeometryInterface::createBSurfByFitSurface, In(options), surface,
                Out(result));
  }

  ErrorCode CreateBSurfaceBySurface(EntityId surface, const ParameterBox* box,
                                    const BSurfaceBySurfaceOptions* options,
                                    BSplineConversionResult3* result1, EntityId* bSurface,
                                    double* deviation, BSplineConversionResult2* result2) override {
    return Call(&KernelGeometryInterface::createBSurfBySurface, surface, box, In(options),
                Out(result1), bSurface, deviation, Out(result2));
  }

  ErrorCode CreateOffsetSurface(const OffsetSurfaceData* data, EntityId* surface,
                                Flag* valid) override {
    return Call(&KernelGeometryInterface::createOffsetSurface, In(data), surface, valid);
  }

  ErrorCode CreateSpinSurface(const SpinSurfaceData* data, EntityId* surface,
                              Flag* valid) override {
    return Call(&KernelGeometryInterface::createSpinSurface, In(data), surface, valid);
  }

  ErrorCode CreateExtrudeSurface(const ExtrudeSurfaceData* data, EntityId* surface,
                                 Flag* valid) override {
    return Call(&KernelGeometryInterface::createExtrudeSurface, In(data), surface, valid);
  }

  ErrorCode CreateTransform(const TransformData* data, EntityId* transform, Flag* valid) override {
    return Call(&KernelGeometryInterface::createTransform, In(data), transform, valid);
  }

  ErrorCode CreateTranslationTransform(const Vector* direction, double distance,
                                       EntityId* transform) override {
    return Call(&KernelGeometryInterface::createTranslationTransform, direction, distance,
                transform);
  }

  ErrorCode CreateEqualScaleTransform(double factor, const Vector* centre,
                                      EntityId* transform) override {
    return Call(&KernelGeometryInterface::createEqualScaleTransform, factor, centre, transform);
  }

  ErrorCode CreateMirrorTransform(const Vector* position, const Vector* normal,
                                  EntityId* transform) override {
    return Call(&KernelGeometryInterface::createMirrorTransform, position, normal, transform);
  }

  ErrorCode CreateViewTransform(const Vector* direction, const ViewTransformData* data,
                                EntityId* transform) override {
    return Call(&KernelGeometryInterface::createViewTransform, direction, In(data), transform);
  }

  ErrorCode CopyGeometry(EntityId geometry, EntityId* copy, const GeometryCopyOptions* options,
                         GeometryCopyResult* result) override {
    return Call(&KernelGeometryInterface::copyGeometry, geometry, copy, In(options), Out(result));
  }

  ErrorCode DeleteGeometry(std::int32_t count, const EntityId* geometries,
                           std::int32_t* deletedCount) override {
    return Call(&KernelGeometryInterface::deleteGeometry, count, geometries, deletedCount);
  }

  ErrorCode BCurveAddKnot(EntityId curve, double knot, std::int32_t multiplicity) override {
    return Call(&KernelGeometryInterface::bcurveAddKnot, curve, knot, multiplicity);
  }

  ErrorCode BCurveClampKnots(EntityId curve, const BCurveClampKnotsOptions* options,
                             Flag* changed) override {
    return Call(&KernelGeometryInterface::bcurveClampKnots, curve, In(options), changed);
  }

  ErrorCode BCurveRaiseDegree(EntityId curve, std::int32_t increment,
                              const BCurveRaiseDegreeOptions* options) override {
    return Call(&KernelGeometryInterface::bcurveRaiseDegree, curve, increment, In(options));
  }

  ErrorCode BSurfaceAddUKnot(EntityId surface, double knot, std::int32_t multiplicity) override {
    return Call(&KernelGeometryInterface::bsurfAddUKnot, surface, knot, multiplicity);
  }

  ErrorCode BSurfaceAddVKnot(EntityId surface, double knot, std::int32_t multiplicity) override {
    return Call(&KernelGeometryInterface::bsurfAddVKnot, surface, knot, multiplicity);
  }

  ErrorCode BSurfaceClampKnots(EntityId surface, const BSurfaceClampKnotsOptions* options,
                               Flag* changed) override {
    return Call(&KernelGeometryInterface::bsurfClampKnots, surface, In(options), changed);
  }

  ErrorCode BSurfaceRaiseDegree(EntityId surface, ParameterDirection direction,
                                std::int32_t increment,
                                const BSurfaceRaiseDegreeOptions* options) override {
    return Call(&KernelGeometryInterface::bsurfRaiseDegree, surface, In(direction), increment,
                In(options));
  }

  ErrorCode TransformTransform(EntityId first, EntityId second,
                               const TransformTransformOptions* options,
                               TransformTransformResult* result) override {
    // The kernel gives a bare identifier, whether or not it is wanted.
    return Call(&KernelGeometryInterface::transformTransform, first, second, In(options),
                OutAlways(result ? &result->transform : nullptr));
  }

  ErrorCode BCurveSplitAtParameter(EntityId curve, double parameter, EntityId* lower,
                                   EntityId* upper) override {
    return Call(&KernelGeometryInterface::bcurveSplitAtParam, curve, parameter, lower, upper);
  }

  ErrorCode BSurfaceSplitAtParameter(EntityId surface, double parameter,
                                     ParameterDirection direction, EntityId* lower,
                                     EntityId* upper) override {
    return Call(&KernelGeometryInterface::bsurfSplitAtParam, surface, parameter, In(direction),
                lower, upper);
  }

  ErrorCode CreateMeshBySurface(EntityId surface, const ParameterBox* box,
                                EntityId* mesh) override {
    return Call(&KernelPrimitiveInterface::createMeshBySurface, surface, box, mesh);
  }

  ErrorCode BCurveGetPiecewise(EntityId curve, PiecewiseDataEnum form,
                               BCurvePiecewiseData* data) override {
    return Call(&KernelGeometryInterface::bcurveGetPiecewise, curve, In(form), Out(data));
  }

  ErrorCode BCurveGetSplinewise(EntityId curve, BCurveSplinewiseData* data, Flag* exact) override {
    return Call(&KernelGeometryInterface::bcurveGetSplinewise, curve, Out(data), exact);
  }

  ErrorCode CreateBCurveByFitting(const BCurveFittingOptions* options, EntityId* curve,
                                  BCurveFittingResult* result) override {
    return Call(&KernelGeometryInterface::createBCurveByFitting, In(options), curve, Out(result));
  }

  ErrorCode CreateBCurveBySplinewise(const BCurveSplinewiseData* data, EntityId* curve) override {
    return Call(&KernelGeometryInterface::createBCurveBySplinewise, In(data), curve);
  }

  ErrorCode BCurveLowerDegree(EntityId curve, std::int32_t decrement,
                              const BCurveLowerDegreeOptions* options) override {
    return Call(&KernelGeometryInterface::bcurveLowerDegree, curve, decrement, In(options));
  }

  ErrorCode BCurveMakeMatched(std::int32_t count, const EntityId* curves,
                              const BCurveMakeMatchedOptions* options, EntityId* matched) override {
    return Call(&KernelGeometryInterface::bcurveMakeMatched, count, curves, In(options), matched);
  }

  ErrorCode BCurveRemoveKnots(EntityId curve, const BCurveRemoveKnotsOptions* options,
                              std::int32_t* count, double** knots,
                              std::int32_t** multiplicities) override {
    return Call(&KernelGeometryInterface::bcurveRemoveKnots, curve, In(options), count, knots,
                multiplicities);
  }

  ErrorCode ReparameterizeBCurve(EntityId curve, const Interval* interval,
                                 const BCurveReparameterizeOptions* options) override {
    return Call(&KernelGeometryInterface::reparameterizeBCurve, curve, interval, In(options));
  }

  ErrorCode GetBlendSurface(EntityId surface, BlendSurfaceData* data, Interval* extent) override {
    return Call(&KernelGeometryInterface::getBlendSurface, surface, Out(data), extent);
  }

  ErrorCode BSurfaceGetPiecewise(EntityId surface, PiecewiseDataEnum form,
                                 BSurfacePiecewiseData* data) override {
    return Call(&KernelGeometryInterface::bsurfGetPiecewise, surface, In(form), Out(data));
  }

  ErrorCode BSurfaceGetSplinewise(EntityId surface, BSurfaceSplinewiseData* data,
                                  Flag* exact) override {
    return Call(&KernelGeometryInterface::bsurfGetSplinewise, surface, Out(data), exact);
  }

  ErrorCode CreateBSurfaceByPiecewise(const BSurfacePiecewiseData* data,
                                      EntityId* surface) override {
    return Call(&KernelGeometryInterface::createBSurfByPiecewise, In(data), surface);
  }

  ErrorCode CreateBSurfaceBySplinewise(const BSurfaceSplinewiseData* data,
                                       EntityId* surface) override {
    return Call(&KernelGeometryInterface::createBSurfBySplinewise, In(data), surface);
  }

  ErrorCode BSurfaceLowerDegree(EntityId surface, ParameterDirection direction,
                                std::int32_t decrement,
                                const BSurfaceLowerDegreeOptions* options) override {
    return Call(&KernelGeometryInterface::bsurfLowerDegree, surface, In(direction), decrement,
                In(options));
  }

  ErrorCode BSurfaceRemoveKnots(EntityId surface, ParameterDirection direction,
                                const BSurfaceRemoveKnotsOptions* options, std::int32_t* count,
                                double** knots, std::int32_t** multiplicities) override {
    return Call(&KernelGeometryInterface::bsurfRemoveKnots, surface, In(direction), In(options),
                count, knots, multiplicities);
  }

  ErrorCode ReparameterizeBSurface(EntityId surface, const Interval* uInterval,
                                   const Interval* vInterval, Flag transpose, Flag reverseU,
                                   Flag reverseV) override {
    return Call(&KernelGeometryInterface::reparameterizeBSurface, surface, uInterval, vInterval,
                transpose, reverseU, reverseV);
  }

  ErrorCode CurveEmbedInSurface(EntityId curve, const EntityId* surface, double tolerance,
                                const EmbedOptions* options, EmbedResult* result) override {
    return Call(&KernelGeometryInterface::curveEmbedInSurface, curve, surface, tolerance,
                In(options), Out(result));
  }

  ErrorCode DiscreteCurve(EntityId curve, const Interval* interval, const Vector* tolerances,
                          std::int32_t* count, Vector** positions, double** parameters) override {
    return Call(&KernelGraphicsInterface::discreteCurve, curve, interval, In(tolerances), count,
                positions, parameters);
  }

  ErrorCode FitSurfaceToFace(std::int32_t count, const EntityId* faces, double tolerance,
                             const FaceFitOptions* options, GeometryResultList* results) override {
    return Call(&KernelGeometryInterface::fitSurfToFace, count, faces, tolerance, In(options),
                Out(results));
  }

  ErrorCode CreateRotationTransform(const Vector* position, const Vector* axis, double angle,
                                    EntityId* transform) override {
    return Call(&KernelGeometryInterface::createRotationTransform, position, axis, angle,
                transform);
  }

  ErrorCode CreateLsqPlaneByVector(std::int32_t count, const Vector* positions,
                                   const LsqPlaneOptions* options, EntityId* plane) override {
    return Call(&KernelGeometryInterface::createLsqPlaneByVector, count, positions, In(options),
                plane);
  }

  ErrorCode UnsupportedOperation1() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation2() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation3() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation4() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation5() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation6() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation7() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation8() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation9() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation10() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation11() override { return kNotImplemented; }

  ErrorCode CreateBSurfacesBySurfaces(std::int32_t count, const EntityId* surfaces,
                                      const ParameterBox* boxes,
                                      const BSurfacesBySurfacesOptions* options,
                                      BSurfaceConversionResult* results,
                                      EntityId* bSurfaces) override {
    return Call(&KernelGeometryInterface::createBSurfsBySurfaces, count, surfaces, boxes,
                In(options), OutBuffer(results, count), bSurfaces);
  }

  ErrorCode SurfaceEvalHanded(EntityId surface, const ParameterPair* parameters,
                              std::int32_t uDerivativeCount, std::int32_t vDerivativeCount,
                              Flag triangular, Handedness uHandedness, Handedness vHandedness,
                              Vector* values) override {
    return Call(&KernelGeometryInterface::surfEvalHanded, surface, parameters, uDerivativeCount,
                vDerivativeCount, triangular, In(uHandedness), In(vHandedness), values);
  }
};

}  // namespace

std::unique_ptr<ApiGeometry> MakeApiGeometry(const KernelServices* session) {
  return std::make_unique<ApiGeometryImpl>(session);
}

}  // namespace vxapi
