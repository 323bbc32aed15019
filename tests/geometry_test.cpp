#include "support/families.h"
#include "support/sweep.h"
#include "support/tables.h"

#include "impl/geometry_mappings.h"

namespace vxapi::test {
namespace {

using Reals = std::vector<double>;

class GeometryTest : public SweepTest {
 protected:
  using Api = ApiGeometry;
  Api* api_ = Get(&ApiSession::GetApiGeometry);
};

void FreeStatus(ApiSystem* system, BCurveFittingResult* result) {
  system->FreeMemory(result->status);
}

TEST_F(GeometryTest, Sweep) {
  // clang-format off
  Sweep(api_, 135, {
    Row(&Api::GetPoint, "getPoint"),
    Row(&Api::PointGetModel, "pointGetModel"),
    Row(&Api::PointGetVertex, "pointGetVertex"),
    Row(&Api::GeometryGetCategory, "geomGetCategory", {In(1), Out(2)}),
    Row(&Api::GeometryGetDependents, "geomGetDependents"),
    Row(&Api::GeometryGetGeometryOwners, "geomGetGeomOwners"),
    Row(&Api::GetSPCurve, "getSPCurve", {Out(1)}),
    Row(&Api::GetOffsetSurface, "getOffsetSurface", {Out(1)}),
    Row(&Api::GetSpinSurface, "getSpinSurface", {Out(1)}),
    Row(&Api::GetExtrudeSurface, "getExtrudeSurface", {Out(1)}),
    Row(&Api::GetCircle, "getCircle", {Out(1)}),
    Row(&Api::GetEllipse, "getEllipse", {Out(1)}),
    Row(&Api::GetLine, "getLine", {Out(1)}),
    Row(&Api::GetPolyline, "getPolyline", {Out(1, &ApiSystem::FreeNestedArrayRecord10)}),
    Row(&Api::GetBCurve, "getBCurve", {Out(1, &ApiSystem::FreeBCurveData)}),
    Row(&Api::BCurveComputeG1Discontinuity, "bcurveComputeG1Discontinuity"),
    Row(&Api::BCurveGetKnots, "bcurveGetKnots", {In(1)}),
    Row(&Api::CurveComputeDiscontinuity, "curveComputeDiscontinuity", {In(1), OutArray(4, 2)}),
    Row(&Api::CurveComputeLength, "curveComputeLength"),
    Row(&Api::CurveComputeVectorInterval, "curveComputeVectorInterval"),
    Row(&Api::CurveEvaluate, "curveEvaluate"),
    Row(&Api::CurveEvalHanded, "curveEvalHanded"),
    Row(&Api::CurveEvalWithTangent, "curveEvalWithTangent"),
    Row(&Api::CurveEvalWithTanHanded, "curveEvalWithTanHanded"),
    Row(&Api::CurveGetCoedge, "curveGetCoedge"),
    Row(&Api::CurveGetCommonSurfaces, "curveGetCommonSurfaces"),
    Row(&Api::CurveGetEdges, "curveGetEdges"),
    Row(&Api::CurveGetInterval, "curveGetInterval"),
    Row(&Api::CurveGetModel, "curveGetModel"),
    Row(&Api::CurveGetParameter, "curveGetParameter", {Out(1)}),
    Row(&Api::CurveIsIsoparametric, "curveIsIsoparametric", {In(3), Out(4), Out(6), Out(8)}),
    Row(&Api::GetCylindricalSurface, "getCylinder", {Out(1)}),
    Row(&Api::GetConicalSurface, "getCone", {Out(1)}),
    Row(&Api::GetPlane, "getPlane", {Out(1)}),
    Row(&Api::GetSphericalSurface, "getSphere", {Out(1)}),
    Row(&Api::GetToroidalSurface, "getTorus", {Out(1)}),
    Row(&Api::GetBSurface, "getBSurface", {Out(1, &ApiSystem::FreeBSurfaceData)}),
    Row(&Api::BSurfaceComputeG1Discontinuity, "bsurfComputeG1Discontinuity"),
    Row(&Api::BSurfaceGetKnots, "bsurfGetKnots", {In(2)}),
    Row(&Api::SurfaceComputeDiscontinuity, "surfComputeDiscontinuity",
        {In(1), OutArray(4, 2), OutArray(5, 2)}),
    Row(&Api::SurfaceEval, "surfEval"),
    Row(&Api::SurfaceEvalCurvature, "surfEvalCurvature"),
    Row(&Api::SurfaceEvalGrid, "surfEvalGrid"),
    Row(&Api::SurfaceEvalWithNormal, "surfEvalWithNormal"),
    Row(&Api::SurfaceGetCommonCurves, "surfGetCommonCurves"),
    Row(&Api::SurfaceGetFaces, "surfGetFaces"),
    Row(&Api::SurfaceGetModel, "surfGetModel"),
    Row(&Api::SurfaceGetParameters, "surfGetParameters", {OutFixed(1, 2)}),
    Row(&Api::GetTransform, "getTransform", {Out(1)}),
    Row(&Api::ClassifyTransform, "classifyTransform", {In(1), Out(2)}),
    Row(&Api::TransformIsEqual, "transformIsEqual"),
    Row(&Api::CheckTransform, "checkTransform", {In(1), OutArray(3, 2)}),
    Row(&Api::VectorGetPerpendicular, "vectorGetPerpendicular"),
    Row(&Api::VectorIsEqual, "vectorIsEqual"),
    Row(&Api::VectorIsParallel, "vectorIsParallel"),
    Row(&Api::VectorIsZero, "vectorIsZero"),
    Row(&Api::VectorNormalize, "vectorNormalize"),
    Row(&Api::TransformVector, "transformVector", {KernelOrder({1, 0, 2})}),
    Row(&Api::CreatePoint, "createPoint"),
    Row(&Api::CreateLine, "createLine", {In(0)}),
    Row(&Api::CreateCircle, "createCircle", {In(0)}),
    Row(&Api::CreateEllipse, "createEllipse", {In(0)}),
    Row(&Api::CreatePolyline, "createPolyline", {In(0)}),
    Row(&Api::CreateBCurve, "createBCurve", {In(0)}),
    Row(&Api::CreateBCurveByCurve, "createBCurveByCurve", {In(2), Out(3), Out(6)}),
    Row(&Api::CreateBCurveBySpline, "createBCurveBySpline",
        {In(2), Out(3, &ApiSystem::FreeNestedArrayRecord9)}),
    Row(&Api::CreateBCurveByFitCurve, "createBCurveByFitCurve", {In(0), Out(2)}),
    Row(&Api::CreateBCurveByPiecewise, "createBCurveByPiecewise", {In(0)}),
    Row(&Api::CurveMakeCurveReversed, "curveMakeCurveReversed"),
    Row(&Api::CreateSPCurve, "createSPCurve", {In(0)}),
    Row(&Api::CurveMakeSPCurve, "curveMakeSPCurve", {In(4)}),
    Row(&Api::SurfaceMakeIsoparameterCurve, "surfMakeIsoparamCurve", {In(3)}),
    Row(&Api::CreatePlane, "createPlane", {In(0)}),
    Row(&Api::CreateConicalSurface, "createCone", {In(0)}),
    Row(&Api::CreateCylindricalSurface, "createCylinder", {In(0)}),
    Row(&Api::CreateSphericalSurface, "createSphere", {In(0)}),
    Row(&Api::CreateToroidalSurface, "createTorus", {In(0)}),
    Row(&Api::CreateBSurface, "createBSurface", {In(0)}),
    Row(&Api::CreateBSurfaceByFitSurface, "createBSurfByFitSurface", {In(0), Out(2)}),
    Row(&Api::CreateBSurfaceBySurface, "createBSurfBySurface", {In(2), Out(3), Out(6)}),
    Row(&Api::CreateOffsetSurface, "createOffsetSurface", {In(0)}),
    Row(&Api::CreateSpinSurface, "createSpinSurface", {In(0)}),
    Row(&Api::CreateExtrudeSurface, "createExtrudeSurface", {In(0)}),
    Row(&Api::CreateTransform, "createTransform", {In(0)}),
    Row(&Api::CreateTranslationTransform, "createTranslationTransform"),
    Row(&Api::CreateEqualScaleTransform, "createEqualScaleTransform"),
    Row(&Api::CreateMirrorTransform, "createMirrorTransform"),
    Row(&Api::CreateViewTransform, "createViewTransform", {In(1)}),
    Row(&Api::CopyGeometry, "copyGeometry", {In(2), Out(3, &ApiSystem::FreeCopyGeometryResult)}),
    Row(&Api::DeleteGeometry, "deleteGeometry"),
    Row(&Api::BCurveAddKnot, "bcurveAddKnot"),
    Row(&Api::BCurveClampKnots, "bcurveClampKnots", {In(1)}),
    Row(&Api::BCurveRaiseDegree, "bcurveRaiseDegree", {In(2)}),
    Row(&Api::BSurfaceAddUKnot, "bsurfAddUKnot"),
    Row(&Api::BSurfaceAddVKnot, "bsurfAddVKnot"),
    Row(&Api::BSurfaceClampKnots, "bsurfClampKnots", {In(1)}),
    Row(&Api::BSurfaceRaiseDegree, "bsurfRaiseDegree", {In(3)}),
    Row(&Api::TransformTransform, "transformTransform", {In(2), Irregular(3)}),
    Row(&Api::BCurveSplitAtParameter, "bcurveSplitAtParam"),
    Row(&Api::BSurfaceSplitAtParameter, "bsurfSplitAtParam"),
    Row(&Api::CreateMeshBySurface, "createMeshBySurface"),
    Row(&Api::BCurveGetPiecewise, "bcurveGetPiecewise",
        {Out(2, &ApiSystem::FreeBCurvePiecewiseData)}),
    Row(&Api::BCurveGetSplinewise, "bcurveGetSplinewise",
        {Out(1, &ApiSystem::FreeBCurveSplinewiseData)}),
    Row(&Api::CreateBCurveByFitting, "createBCurveByFitting", {In(0), Out(2, FreeStatus)}),
    Row(&Api::CreateBCurveBySplinewise, "createBCurveBySplinewise", {In(0)}),
    Row(&Api::BCurveLowerDegree, "bcurveLowerDegree", {In(2)}),
    Row(&Api::BCurveMakeMatched, "bcurveMakeMatched", {In(2)}),
    Row(&Api::BCurveRemoveKnots, "bcurveRemoveKnots", {In(1)}),
    Row(&Api::ReparameterizeBCurve, "reparameterizeBCurve", {In(2)}),
    Row(&Api::GetBlendSurface, "getBlendSurface", {Out(1)}),
    Row(&Api::BSurfaceGetPiecewise, "bsurfGetPiecewise",
        {Out(2, &ApiSystem::FreeBSurfacePiecewiseData)}),
    Row(&Api::BSurfaceGetSplinewise, "bsurfGetSplinewise",
        {Out(1, &ApiSystem::FreeBSurfaceSplinewiseData)}),
    Row(&Api::CreateBSurfaceByPiecewise, "createBSurfByPiecewise", {In(0)}),
    Row(&Api::CreateBSurfaceBySplinewise, "createBSurfBySplinewise", {In(0)}),
    Row(&Api::BSurfaceLowerDegree, "bsurfLowerDegree", {In(3)}),
    Row(&Api::BSurfaceRemoveKnots, "bsurfRemoveKnots", {In(2)}),
    Row(&Api::ReparameterizeBSurface, "reparameterizeBSurface"),
    Row(&Api::CurveEmbedInSurface, "curveEmbedInSurface",
        {In(3), Out(4, &ApiSystem::FreeCurveEmbedInSurfaceResult)}),
    Row(&Api::DiscreteCurve, "discreteCurve", {In(2)}),
    Row(&Api::FitSurfaceToFace, "fitSurfToFace",
        {In(3), Out(4, &ApiSystem::FreeGeometryResultList)}),
    Row(&Api::CreateRotationTransform, "createRotationTransform"),
    Row(&Api::CreateLsqPlaneByVector, "createLsqPlaneByVector", {In(2)}),
    Reserved(&Api::UnsupportedOperation1),
    Reserved(&Api::UnsupportedOperation2),
    Reserved(&Api::UnsupportedOperation3),
    Reserved(&Api::UnsupportedOperation4),
    Reserved(&Api::UnsupportedOperation5),
    Reserved(&Api::UnsupportedOperation6),
    Reserved(&Api::UnsupportedOperation7),
    Reserved(&Api::UnsupportedOperation8),
    Reserved(&Api::UnsupportedOperation9),
    Reserved(&Api::UnsupportedOperation10),
    Reserved(&Api::UnsupportedOperation11),
    Row(&Api::CreateBSurfacesBySurfaces, "createBSurfsBySurfaces", {In(3), OutBuffer(4, 0)}),
    Row(&Api::SurfaceEvalHanded, "surfEvalHanded"),
  });
  // clang-format on
}

TEST_F(GeometryTest, TheThirdSplineOptionIsRenumbered) {
  ExpectTable<BCurveBySplineEnum3>({0, 2, 1});
}

TEST_F(GeometryTest, AConesRadiusAndAngleChangePlacesBothWays) {
  kernel_.On(&KernelGeometryInterface::createCone, [](tarn::ConicalSurfaceData* data, auto) {
    double values[11];
    std::memcpy(values, data, sizeof values);
    EXPECT_EQ((Reals{values[9], values[10]}), (Reals{0.5, 2}));
  });
  kernel_.On(&KernelGeometryInterface::getCone,
             [](auto, tarn::ConicalSurfaceData* data) { *data = {{}, 0.25, 3}; });
  ConicalSurfaceData cone{{}, 2, 0.5};
  EXPECT_EQ(api_->CreateConicalSurface(&cone, nullptr), 0);
  EXPECT_EQ(api_->GetConicalSurface(1, &cone), 0);
  EXPECT_EQ((Reals{cone.radius, cone.semiAngle}), (Reals{3, 0.25}));
}

/// The kernel fails every call and writes nothing.
class GeometryPresets : public GeometryTest {
 protected:
  GeometryPresets() {
    kernel_.otherwise = [](auto) { return tarn::Status{300}; };
  }

  template <class Record>
  static Record Rubbish() {
    Record record;
    std::memset(static_cast<void*>(&record), 0x55, sizeof record);
    return record;
  }

  template <class Record, class... More>
  Record Read(ErrorCode (Api::*operation)(EntityId, Record*, More*...)) {
    auto record = Rubbish<Record>();
    EXPECT_EQ((api_->*operation)(1, &record, static_cast<More*>(nullptr)...), 300);
    return record;
  }

  template <class Record>
  static Reals RealsOf(const Record& record) {
    Reals reals(sizeof record / sizeof(double));
    std::memcpy(reals.data(), &record, sizeof record);
    return reals;
  }
};

TEST_F(GeometryPresets, OfAnalyticGeometry) {
  EXPECT_EQ(RealsOf(Read(&Api::GetLine)), (Reals{0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(RealsOf(Read(&Api::GetCircle)), (Reals{0, 0, 0, 0, 0, 1, 1, 0, 0, 1}));
  EXPECT_EQ(RealsOf(Read(&Api::GetEllipse)), (Reals{0, 0, 0, 0, 0, 1, 1, 0, 0, 2, 1}));
  EXPECT_EQ(RealsOf(Read(&Api::GetCylindricalSurface)), (Reals{0, 0, 0, 0, 0, 1, 1, 0, 0, 0}));
  EXPECT_EQ(RealsOf(Read(&Api::GetSphericalSurface)), (Reals{0, 0, 0, 0, 0, 1, 1, 0, 0, 0}));
  EXPECT_EQ(RealsOf(Read(&Api::GetToroidalSurface)), (Reals{0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(RealsOf(Read(&Api::GetConicalSurface)), (Reals{0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(RealsOf(Read(&Api::GetSpinSurface).direction), (Reals{1, 0, 0}));
  EXPECT_EQ(RealsOf(Read(&Api::GetExtrudeSurface).direction), (Reals{1, 0, 0}));
}

TEST_F(GeometryPresets, OfTransforms) {
  EXPECT_EQ(RealsOf(Read(&Api::GetTransform)),
            (Reals{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}));

  const ClassifyTransformOptions options;
  auto classification = Rubbish<TransformClassification>();
  EXPECT_EQ(api_->ClassifyTransform(1, &options, &classification), 300);
  EXPECT_EQ(Number(classification.kind), 4);
  EXPECT_EQ((Reals{classification.realValue, classification.factor}), (Reals{0, 1}));
}

TEST_F(GeometryPresets, OfBCurves) {
  const auto data = Read(&Api::GetBCurve);
  EXPECT_EQ(
      NumbersOf(data.degree, data.vertexCount, data.vertexDimension, data.knotCount, data.knotType),
      (Numbers{1, 2, 3, 2, 0}));
  const auto spline = Read(&Api::BCurveGetSplinewise);
  EXPECT_EQ(NumbersOf(spline.value1, spline.value2), (Numbers{0, 3}));
  BCurvePiecewiseData pieces;
  EXPECT_EQ(api_->BCurveGetPiecewise(1, {}, &pieces), 300);
  EXPECT_EQ(NumbersOf(pieces.value1, pieces.value2, pieces.value3), (Numbers{1, 1, 3}));

  const BCurveFittingOptions options;
  BCurveFittingResult fit;
  EXPECT_EQ(api_->CreateBCurveByFitting(&options, nullptr, &fit), 300);
  EXPECT_EQ(fit.flag, 1);
}

TEST_F(GeometryPresets, OfBSurfaces) {
  const auto data = Read(&Api::GetBSurface);
  EXPECT_EQ(NumbersOf(data.uDegree, data.vDegree, data.uVertexCount, data.vVertexCount,
                      data.vertexDimension, data.uKnotCount, data.vKnotCount, data.uKnotType,
                      data.vKnotType),
            (Numbers{1, 1, 2, 2, 3, 2, 2, 3, 3}));
  const auto spline = Read(&Api::BSurfaceGetSplinewise);
  EXPECT_EQ(NumbersOf(spline.value1, spline.value2, spline.value3, spline.value4),
            (Numbers{0, 0, 3, 3}));
  BSurfacePiecewiseData pieces;
  EXPECT_EQ(api_->BSurfaceGetPiecewise(1, {}, &pieces), 300);
  EXPECT_EQ(NumbersOf(pieces.value1, pieces.value2, pieces.value3, pieces.value4, pieces.value5),
            (Numbers{1, 1, 1, 1, 3}));

  const BSurfacesBySurfacesOptions options;
  BSurfaceConversionResult results[3];
  EXPECT_EQ(api_->CreateBSurfacesBySurfaces(3, nullptr, nullptr, &options, results, nullptr), 300);
  for (const BSurfaceConversionResult& result : results) {
    EXPECT_EQ(NumbersOf(result.result1, result.value, result.result2), (Numbers{1, 0, 1}));
    EXPECT_EQ(result.realValue, 1e-8);
  }
  EXPECT_EQ(kernel_.memory.Requests(), 0);
}

TEST_F(GeometryTest, TransformTransformAlwaysAsksForABareIdentifierAndSparesTheReservedField) {
  kernel_.On(&KernelGeometryInterface::transformTransform, [](auto, auto, auto, EntityId* product) {
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(*product, 0);
    *product = 42;
  });
  const TransformTransformOptions options;
  TransformTransformResult result{77, 78};
  EXPECT_EQ(api_->TransformTransform(1, 2, &options, &result), 0);
  EXPECT_EQ(NumbersOf(result.reserved, result.transform), (Numbers{77, 42}));
  EXPECT_EQ(api_->TransformTransform(1, 2, &options, nullptr), 0);
}

}  // namespace
}  // namespace vxapi::test
