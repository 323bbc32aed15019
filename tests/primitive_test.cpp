#include "support/families.h"
#include "support/sweep.h"

#include "impl/primitive_mappings.h"

namespace vxapi::test {
namespace {

class PrimitiveTest : public SweepTest {
 protected:
  using Api = ApiPrimitive;
  Api* api_ = Get(&ApiSession::GetApiPrimitive);
};

TEST_F(PrimitiveTest, Sweep) {
  // clang-format off
  Sweep(api_, 23, {
    Row(&Api::CreateGeneralBodyByTopology, "createGeneralBodyByTopology"),
    Row(&Api::TopologyMakeNew, "topoMakeNew", {In(1)}),
    Row(&Api::CreateMinimumBodyByPoint, "createMinimumBodyByPoint"),
    Row(&Api::CreateWireBodyByCurves, "createWireBodyByCurves", {In(3)}),
    Row(&Api::CreateWireBodyByEdges, "createWireBodyByEdges",
        {In(2), Out(4, &ApiSystem::FreeResultList)}),
    Row(&Api::CreateSheetBodyBySurface, "createSheetBodyBySurface"),
    Row(&Api::CreateTrimmedSheetBodyBySurface, "createTrimmedSheetBodyBySurface",
        {In(1), In(3), Out(5)}),
    Row(&Api::CreateSheetBodiesByFaces, "createSheetBodiesByFaces",
        {In(2), Out(5, &ApiSystem::FreeResultList)}),
    Row(&Api::CreateFacesByWireEdges, "createFacesByWireEdges"),
    Row(&Api::CreateSheetCircle, "createSheetCircle", {In(1)}),
    Row(&Api::CreateSheetPlanar, "createSheetPlanar", {In(2)}),
    Row(&Api::CreateSheetPolygon, "createSheetPolygon", {In(2)}),
    Row(&Api::CreateSheetRectangle, "createSheetRectangle", {In(2)}),
    Row(&Api::CreateSolidBlock, "createSolidBlock", {In(3)}),
    Row(&Api::CreateSolidCone, "createSolidCone", {In(3)}),
    Row(&Api::CreateSolidCylinder, "createSolidCylinder", {In(2)}),
    Row(&Api::CreateSolidPrism, "createSolidPrism", {In(3)}),
    Row(&Api::CreateSolidSphere, "createSolidSphere", {In(1)}),
    Row(&Api::CreateSolidTorus, "createSolidTorus", {In(2)}),
    Row(&Api::CreateSolidConeBySurface, "createSolidConeBySurface"),
    Row(&Api::CreateSolidCylinderBySurface, "createSolidCylinderBySurface"),
    Row(&Api::CreateSolidSphereBySurface, "createSolidSphereBySurface"),
    Row(&Api::CreateSolidTorusBySurface, "createSolidTorusBySurface"),
  });
  // clang-format on
}

TEST_F(PrimitiveTest, CreateSheetBodiesByFacesExchangesTheValuesOfItsLastTwoOptions) {
  kernel_.On(
      &KernelTopologyInterface::createSheetBodiesByFaces,
      [](auto, auto, tarn::SheetBodiesByFacesOptions* options, auto...) {
        EXPECT_EQ(NumbersOf(options->option3, options->option4, options->option1, options->option2),
                  (Numbers{1, 0, 1, 0}));
      });
  const SheetBodiesByFacesOptions options{.option3 = SheetBodiesByFacesOption3{1},
                                          .option4 = SheetBodiesByFacesOption4{3},
                                          .option1 = SheetBodiesByFacesOption1{0},
                                          .option2 = SheetBodiesByFacesOption2{1}};
  EXPECT_EQ(api_->CreateSheetBodiesByFaces(0, nullptr, &options, nullptr, nullptr, nullptr), 0);
}

}  // namespace
}  // namespace vxapi::test
