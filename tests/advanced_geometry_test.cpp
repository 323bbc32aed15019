#include "support/families.h"
#include "support/sweep.h"
#include "support/tables.h"

#include "impl/advanced_geometry_mappings.h"

namespace vxapi::test {
namespace {

class AdvancedGeometryTest : public SweepTest {
 protected:
  using Api = ApiAdvancedGeometry;
  Api* api_ = Get(&ApiSession::GetApiAdvancedGeometry);
};

TEST_F(AdvancedGeometryTest, Sweep) {
  // clang-format off
  Sweep(api_, 33, {
    Row(&Api::CurveParameteriseVector, "curveParameteriseVector"),
    Row(&Api::SurfaceParameteriseVector, "surfParameteriseVector"),
    Row(&Api::JoinBCurve, "bcurveJoin", {In(2)}),
    Row(&Api::ExtendBCurve, "extendBCurve", {In(1), Out(2)}),
    Row(&Api::ExtendSurface, "extendSurface", {In(1), Out(2)}),
    Row(&Api::IntersectFaceWithCurve, "intersectFaceWithCurve", {OutArray(8, 3)}),
    Row(&Api::IntersectFaces, "intersectFaces", {In(2), OutArray(8, 5)}),
    Row(&Api::BridgeBSurfaces, "bridgeBSurfaces", {In(2), In(3), In(4)}),
    Row(&Api::BSurfaceJoin, "bsurfJoin", {InBuffer(2, 0), In(3)}),
    Row(&Api::FairBCurve, "fairBCurve", {In(1)}),
    Row(&Api::FairBSurface, "fairBSurface", {In(1)}),
    Row(&Api::BodyShareGeometry, "bodyShareGeometry"),
    Row(&Api::SimplifyBodyGeometry, "simplifyBodyGeometry"),
    Row(&Api::CurveEvalCurvature, "curveEvalCurvature", {In(1)}),
    Row(&Api::CurveComputeVectors, "curveComputeVectors", {In(2)}),
    Row(&Api::CurveFixDegenerates, "curveFixDegenerates",
        {In(1), In(2), Out(3, &ApiSystem::FreeNestedArrayRecord18)}),
    Row(&Api::CurveFixSelfIntersections, "curveFixSelfIntersections",
        {In(1), In(2), Out(3, &ApiSystem::FreeNestedArrayRecord19)}),
    Row(&Api::IntersectCurves, "intersectCurves", {In(4), OutArray(9, 5)}),
    Row(&Api::CurveMakeApproximation, "curveMakeApproximation", {In(2)}),
    Row(&Api::CreateBCurvesByCurves, "createBCurvesByCurves", {In(3), OutBuffer(4, 0)}),
    Row(&Api::IntersectFaceWithSurface, "intersectFaceWithSurface", {In(2), OutArray(8, 5)}),
    Row(&Api::FaceReparameterizeSurface, "faceReparameterizeSurface",
        {In(2), Out(3, &ApiSystem::FreeNestedArrayRecord11)}),
    Row(&Api::SimplifyFaceGeometries, "simplifyFaceGeometries", {In(2)}),
    Row(&Api::TransformGeometry, "transformGeometry", {In(3)}),
    Row(&Api::BlendCreateSurface, "blendCreateSurface", {In(6)}),
    Row(&Api::IntersectSurfaceWithCurve, "intersectSurfWithCurve", {In(3), OutArray(8, 4)}),
    Row(&Api::IntersectSurfaces, "intersectSurfaces", {In(2), OutArray(8, 5)}),
    Row(&Api::TransformDirection, "transformDirection", {KernelOrder({1, 0, 2})}),
    Row(&Api::FaceOutputTrimmedSurface, "faceOutputTrimmedSurface",
        {In(1), Out(4, &ApiSystem::FreeNestedArrayRecord1)}),
    Reserved(&Api::UnsupportedOperation1),
    Row(&Api::CreateHelicalCurveByPoint, "createHelicalCurveByPoint", {In(1), InOrDefault(3)}),
    Row(&Api::CreateHelicalSurfaceFromCurve, "createHelicalSurfaceByCurve", {In(2)}),
    Row(&Api::CreateIsoclineSurfaceFromCurve, "curveMakeIsoclineSurface"),
  });
  // clang-format on
}

TEST_F(AdvancedGeometryTest, RenumberedAndSparseTables) {
  ExpectTable<FaceCurveIntersectionKind>({0, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 2, 3, 13});
  ExpectTable<FaceOutputTrimmedSurfaceOption2>({0});
}

TEST_F(AdvancedGeometryTest, FailedExtendBCurveGivesZerosAndSparesTheReservedBytes) {
  kernel_.Returns(&KernelOperationInterface::extendBCurve, 300);
  const ExtendBCurveOptions options;
  ExtendBCurveResult result{ExtendBCurveResultKind{2}, 7, {77}};
  EXPECT_EQ(api_->ExtendBCurve(1, &options, &result), 300);
  EXPECT_EQ(NumbersOf(result.kind, result.value, result.reserved[0]), (Numbers{0, 0, 77}));
}

TEST_F(AdvancedGeometryTest, BSurfaceJoinLetsTheKernelWriteOnlyToCopies) {
  kernel_.On(&KernelGeometryInterface::bsurfJoin,
             [](auto, auto, tarn::BSurfaceJoinOption* joinOptions, std::int32_t* value, auto...) {
               EXPECT_EQ(NumbersIn(joinOptions, 3), (Numbers{1, 0, 1}));
               EXPECT_EQ(*value, 5);
               *value = 6;
             });
  using Option = BSurfaceJoinOption;
  const Option joinOptions[] = {Option{1}, Option{2}, Option{1}};
  std::int32_t value = 5;
  EXPECT_EQ(api_->BSurfaceJoin(3, nullptr, joinOptions, &value, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(value, 5);
  EXPECT_EQ(kernel_.memory.Requests(), 0);
}

TEST_F(AdvancedGeometryTest, CreateBCurvesByCurvesGivesThePresetForACurveThatWasNotReached) {
  kernel_.On(&KernelGeometryInterface::createBCurvesByCurves,
             [](auto, auto, auto, tarn::CreateBCurvesByCurvesOptions* options,
                tarn::CreateBCurvesByCurvesResult* results, auto) {
               EXPECT_EQ(Number(options->continuity), 3);
               results[0] = {tarn::BSplineConversionResult1{1}, 9, 0.5};
               return tarn::Status{300};
             });
  const CreateBCurvesByCurvesOptions options{.continuity = ContinuityOrder{6}};
  CreateBCurvesByCurvesResult results[2];
  EXPECT_EQ(api_->CreateBCurvesByCurves(2, nullptr, nullptr, &options, results, nullptr), 300);
  EXPECT_EQ(NumbersOf(results[0].result1, results[0].value), (Numbers{1, 9}));
  EXPECT_EQ(NumbersOf(results[1].result1, results[1].value, results[1].result2),
            (Numbers{5, 0, 0}));
  EXPECT_EQ(results[1].tolerance, 1e-8);
}

TEST_F(AdvancedGeometryTest, CurveFixSelfIntersectionsZeroesTheFieldsThatAreNotCarried) {
  kernel_.On(&KernelGeometryInterface::curveFixSelfIntersections,
             [](auto, tarn::CurveSelfIntersectionList* list, auto...) {
               EXPECT_EQ(list->items->value, 5);
               EXPECT_EQ(NumbersIn(list->items->words, 3), (Numbers{0, 0, 0}));
             });
  CurveSelfIntersection item{.reserved1 = 7, .value = 5, .reserved2 = {7, 7}};
  const CurveSelfIntersectionList intersections{-1, &item};
  const CurveFixSelfIntersectionsOptions options;
  EXPECT_EQ(api_->CurveFixSelfIntersections(1, &intersections, &options, nullptr), 0);
}

TEST_F(AdvancedGeometryTest, CreateHelicalCurveByPointTakesNullTurnsAsZeros) {
  kernel_.On(&KernelGeometryInterface::createHelicalCurveByPoint,
             [](auto, auto, auto, tarn::Interval* turns, auto...) {
               EXPECT_EQ(turns->start, 0);
               EXPECT_EQ(turns->end, 0);
             });
  const Axis axis;
  EXPECT_EQ(api_->CreateHelicalCurveByPoint(1, &axis, Handedness{}, nullptr, 1, 0, 1e-5, nullptr),
            0);
}

}  // namespace
}  // namespace vxapi::test
