#include "support/families.h"
#include "support/sweep.h"
#include "support/tables.h"

#include "impl/operation_mappings.h"

namespace vxapi::test {
namespace {

using Kernel = KernelOperationInterface;

class OperationTest : public SweepTest {
 protected:
  using Api = ApiOperation;
  Api* api_ = Get(&ApiSession::GetApiOperation);
};

TEST_F(OperationTest, Sweep) {
  // clang-format off
  Sweep(api_, 77, {
    Row(&Api::BlendSetConstantEdges, "blendSetConstantEdges", {In(3)}),
    Row(&Api::BlendApplyBody, "blendApplyBody", {In(1), OutArray(4, 2), Out(6)}),
    Row(&Api::BlendGetEdgeProperty, "blendGetEdgeProperty", {Out(1), Out(4), Out(5)}),
    Row(&Api::BlendResetEdge, "blendResetEdge"),
    Row(&Api::BlendSetChamferEdges, "blendSetChamferEdges", {In(5)}),
    Row(&Api::LoftBSurface, "loftBSurface", {In(2)}),
    Row(&Api::LoftProfileBody, "loftProfileBody",
        {In(3), Out(4, &ApiSystem::FreeLoftProfileBodyResult)}),
    Row(&Api::OffsetSurface, "offsetSurface"),
    Row(&Api::OffsetFaces, "offsetFaces",
        {In(4), Out(5, &ApiSystem::FreeResultList), Out(6), KernelOrder({0, 1, 2, 3, 4, 6, 5})}),
    Row(&Api::SpinVertex, "spinVertex", {In(1), Out(6)}),
    Row(&Api::SpinCurve, "spinCurve", {In(1), In(2)}),
    Row(&Api::SpinFaces, "spinFaces", {In(2), Out(8)}),
    Row(&Api::SpinBody, "spinBody", {In(1), Out(7)}),
    Row(&Api::ExtrudeCurve, "extrudeCurve"),
    Row(&Api::ExtrudeBody, "extrudeBody", {In(2), Out(4, &ApiSystem::FreeResultList), Out(5)}),
    Row(&Api::HollowBody, "hollowBody", {In(3), Out(4, &ApiSystem::FreeResultList), Out(5)}),
    Row(&Api::SweepProfileBodies, "sweepProfileBodies",
        {In(4), Out(5, &ApiSystem::FreeSweepProfileBodiesResult)}),
    Row(&Api::ExtrudeVertex, "extrudeVertex", {Out(5)}),
    Row(&Api::BooleanBodies, "booleanBodies",
        {In(3), Out(4, &ApiSystem::FreeResultList), Out(5, &ApiSystem::FreeBooleanResultReport),
         KernelOrder({0, 1, 2, 3, 5, 4})}),
    Row(&Api::ProjectCurves, "projectCurves",
        {In(5), Out(6, &ApiSystem::FreeNestedArrayRecord13),
         Out(7, &ApiSystem::FreeGeometryResultList)}),
    Row(&Api::ImprintBodyOnBody, "imprintBodyOnBody",
        {In(2), Out(3, &ApiSystem::FreeNestedArrayRecord16)}),
    Row(&Api::ImprintFacesOnFaces, "imprintFacesOnFaces",
        {In(4), Out(5, &ApiSystem::FreeNestedArrayRecord16), Out(6, &ApiSystem::FreeResultList)}),
    Row(&Api::TaperBody, "taperBody", {In(9), Out(10, &ApiSystem::FreeResultList), Out(11)}),
    Row(&Api::TaperFaces, "taperFaces",
        {In(6), Out(7, &ApiSystem::FreeResultList), Out(8),
         KernelOrder({0, 1, 2, 3, 4, 5, 6, 8, 7})}),
    Row(&Api::SectionBodyBySurface, "sectionBodyBySurface",
        {In(2), Out(3, &ApiSystem::FreeSectionResult)}),
    Reserved(&Api::UnsupportedOperation1),
    Row(&Api::ExtendBody, "extendBody",
        {In(3), Out(4, &ApiSystem::FreeResultList), Out(5), KernelOrder({0, 1, 2, 3, 5, 4})}),
    Row(&Api::ThickenBody, "thickenBody", {In(4), Out(5, &ApiSystem::FreeResultList), Out(6)}),
    Reserved(&Api::UnsupportedOperation2),
    Reserved(&Api::UnsupportedOperation3),
    Row(&Api::SpinBCurve, "spinBCurve", {In(1)}),
    Row(&Api::ExtrudeBCurve, "extrudeBCurve"),
    Row(&Api::OffsetBody, "offsetBody",
        {In(3), Out(4, &ApiSystem::FreeResultList), Out(5), KernelOrder({0, 1, 2, 3, 5, 4})}),
    Row(&Api::OffsetPlanarWireBody, "offsetPlanarWireBody",
        {In(4), Out(7, &ApiSystem::FreeResultList)}),
    Row(&Api::SectionBodyBySheet, "sectionBodyBySheet",
        {In(2), Out(3, &ApiSystem::FreeResultList), Out(4, &ApiSystem::FreeSectionResult),
         KernelOrder({0, 1, 2, 4, 3})}),
    Row(&Api::ExtrudeBodyLocally, "extrudeBodyLocally", {Out(6)}),
    Row(&Api::TransformBody, "transformBody", {In(3), Out(4, &ApiSystem::FreeResultList), Out(5)}),
    Row(&Api::TrimBody, "trimBody"),
    Row(&Api::BodyTrimNeutralSheets, "bodyTrimNeutralSheets",
        {InBuffer(2, 1), In(4), OutBuffer(6, 1),
         OutBuffer(7, 1, &ApiSystem::FreeNestedArrayRecord5), Out(8, &ApiSystem::FreeResultList)}),
    Row(&Api::ImprintPointOnEdge, "imprintPointOnEdge"),
    Row(&Api::HollowFaces, "hollowFaces", {In(4), Out(5, &ApiSystem::FreeResultList), Out(6)}),
    Row(&Api::ImprintCurvesOnFace, "imprintCurvesOnFace",
        {In(4), Out(5, &ApiSystem::FreeGeometryResultList)}),
    Row(&Api::ImprintPointOnFace, "imprintPointOnFace"),
    Row(&Api::FaceCreateNeutralSheets, "faceCreateNeutralSheets",
        {In(5), Out(6, &ApiSystem::FreeResultList)}),
    Row(&Api::PatternFaces, "patternFaces", {In(4), Out(5, &ApiSystem::FreePatternFacesResult)}),
    Row(&Api::ExtrudeFace, "extrudeFace", {Out(7)}),
    Row(&Api::TransformFace, "transformFace", {In(4), Out(5, &ApiSystem::FreeResultList), Out(6)}),
    Row(&Api::ImprintCurveOnBody, "imprintCurveOnBody"),
    Reserved(&Api::UnsupportedOperation4),
    Reserved(&Api::UnsupportedOperation5),
    Reserved(&Api::UnsupportedOperation6),
    Reserved(&Api::UnsupportedOperation7),
    Reserved(&Api::UnsupportedOperation8),
    Reserved(&Api::UnsupportedOperation9),
    Row(&Api::EdgeSetBlendChain, "blendSetChainEdges", {In(2)}),
    Reserved(&Api::UnsupportedOperation10),
    Reserved(&Api::UnsupportedOperation11),
    Reserved(&Api::UnsupportedOperation12),
    Row(&Api::RemoveFacesToSolidBodies, "removeFacesToSolidBodies",
        {OutArray(7, 5), OutArray(10, 8)}),
    Row(&Api::ReplaceFacesWithSurfaces, "replaceFacesWithSurfaces",
        {In(5), Out(6, &ApiSystem::FreeResultList), Out(7)}),
    Reserved(&Api::UnsupportedOperation13),
    Reserved(&Api::UnsupportedOperation14),
    Reserved(&Api::UnsupportedOperation15),
    Reserved(&Api::UnsupportedOperation16),
    Reserved(&Api::UnsupportedOperation17),
    Row(&Api::CreateSolidBodiesByFaces, "createSolidBodiesByFaces", {OutArray(6, 4)}),
    Reserved(&Api::UnsupportedOperation18),
    Reserved(&Api::UnsupportedOperation19),
    Reserved(&Api::UnsupportedOperation20),
    Reserved(&Api::UnsupportedOperation21),
    Row(&Api::OffsetEdgesOnBody, "offsetEdgesOnBody",
        {In(3), Out(4), Out(5, &ApiSystem::FreeResultList)}),
    Row(&Api::ImprintCurveOnLump, "imprintCurveOnLump"),
    Row(&Api::ImprintFacesOnBody, "imprintFacesOnBody",
        {In(3), Out(4, &ApiSystem::FreeNestedArrayRecord16), Out(5, &ApiSystem::FreeResultList)}),
    Row(&Api::ImprintIsoclineCurvesOnFaces, "imprintIsoclineCurvesOnFaces", {In(5)}),
    Row(&Api::ImprintPlaneOnBody, "imprintPlaneOnBody",
        {In(2), Out(3, &ApiSystem::FreeResultList)}),
    Row(&Api::ImprintPointOnLump, "imprintPointOnLump"),
    Row(&Api::ImprintShadowCurvesOnBodies, "imprintShadowCurvesOnBodies", {In(4)}),
  });
  // clang-format on
}

TEST_F(OperationTest, RenumberedTables) {
  ExpectTable<BlendItemKind>({0, 3, 4, 1, 2});
  ExpectTable<BlendApplyResult>({0,  1,  27, 28, 10, 29, 30,   31, 2,  3,  4,  5,  6,
                                 7,  8,  9,  11, 12, 13, 14,   15, 16, 17, 18, 19, 20,
                                 21, 22, 23, 24, 25, 26, kGap, 32, 33, 34, 35});
  ExpectTable<LoftConditionOption1>({kGap, 0});
  ExpectTable<LoftProfileBodyResult>({0, 1, 2, 4, 8, 5, 7, 6, 3, 9, 10, 11, 12, 13, 14, 15});
  ExpectTable<ExtrudeBoundOption1>({0, 4, 1, 2, 3, 5});
  ExpectTable<SweepOption5>({0, kGap, 1});
  ExpectTable<SweepProfileBodiesResult>(
      {0, 3, 4, 7, 14, 15, 20, 17, 19, 18, 8, 10, 11, 1, 5, 9, 13, 16, 2, 12, 21, 6});
  ExpectTable<TrimNeutralSheetsOption1>({1, 0});
  ExpectTable<NeutralSheetOption>({0, kGap, 1});
  ExpectTable<PatternFacesOption2>({0});
  ExpectTable<PatternResultKind>({0, kGap, 1});
}

TEST_F(OperationTest, HollowingAndThickeningPassTheirConstants) {
  kernel_.On(&Kernel::hollowBody, [](auto, auto, auto, tarn::HollowBodyOptions* options, auto...) {
    EXPECT_EQ(NumbersOf(options->value1, options->value2, options->word, options->value3,
                        options->value4),
              (Numbers{6, 7, 8, 2, 3}));
  });
  const HollowBodyOptions body{6, 7, 8, 9};
  api_->HollowBody(1, 0, 0, &body, nullptr, nullptr);

  kernel_.On(
      &Kernel::hollowFaces, [](auto, auto, auto, auto, tarn::HollowFacesOptions* options, auto...) {
        EXPECT_EQ(NumbersOf(options->value, options->value2, options->value3), (Numbers{6, 2, 3}));
      });
  const HollowFacesOptions faces{6, 9};
  api_->HollowFaces(0, nullptr, nullptr, 0, &faces, nullptr, nullptr);

  kernel_.On(&Kernel::thickenBody,
             [](auto, auto, auto, auto, tarn::ThickenBodyOptions* options, auto...) {
               const auto [x, y, z] = options->vector;
               EXPECT_EQ(NumbersOf(options->value, options->value2, x, y, z, options->value3),
                         (Numbers{6, 0, 1, 0, 0, 0}));
             });
  const ThickenBodyOptions thicken{6, 9};
  api_->ThickenBody(1, 0, 0, 0, &thicken, nullptr, nullptr);
}

TEST_F(OperationTest, FlagsThatOnlyTheKernelHasArriveFalse) {
  Numbers flags;
  kernel_.On(&Kernel::loftBSurface,
             [&](auto, auto, auto* options, auto) { flags.push_back(options->flag); });
  const LoftBSurfaceOptions surface{1, -1};
  api_->LoftBSurface(0, nullptr, &surface, nullptr);

  kernel_.On(&Kernel::loftProfileBody,
             [&](auto, auto, auto, auto* options, auto) { flags.push_back(options->flag3); });
  const LoftProfileBodyOptions loft{.flag1 = 1, .flag2 = 1};
  api_->LoftProfileBody(0, nullptr, nullptr, &loft, nullptr);

  kernel_.On(&Kernel::sweepProfileBodies,
             [&](auto, auto, auto, auto, auto* options, auto) { flags.push_back(options->flag3); });
  const SweepProfileBodiesOptions sweep{.flag1 = 1, .flag2 = 1};
  api_->SweepProfileBodies(0, nullptr, 0, nullptr, &sweep, nullptr);

  kernel_.On(&Kernel::booleanBodies,
             [&](auto, auto, auto, auto* options, auto...) { flags.push_back(options->flag3); });
  const BooleanBodiesOptions boolean{.flag1 = 1, .flag2 = 1};
  api_->BooleanBodies(1, 0, nullptr, &boolean, nullptr, nullptr);

  kernel_.On(&Kernel::faceCreateNeutralSheets, [&](auto, auto, auto, auto, auto, auto* options,
                                                   auto) { flags.push_back(options->flag2); });
  const NeutralSheetOptions neutral{.flag = 1};
  api_->FaceCreateNeutralSheets(0, nullptr, 0, nullptr, 0, &neutral, nullptr);

  kernel_.On(&Kernel::transformFace, [&](auto, auto, auto, auto, auto* options, auto...) {
    flags.push_back(options->flag2);
  });
  const TransformFaceOptions transform{.flag = 1};
  api_->TransformFace(0, nullptr, nullptr, 0, &transform, nullptr, nullptr);

  EXPECT_EQ(flags, Numbers(6, 0));
}

TEST_F(OperationTest, BlendGetEdgePropertyPresetsTheToleranceAndSparesTheRestOfItsRecord) {
  BlendEdgeTolerance tolerance{1, 2, 3, 4, 5};
  EXPECT_EQ(api_->BlendGetEdgeProperty(1, nullptr, nullptr, nullptr, nullptr, &tolerance), 0);
  EXPECT_EQ(
      NumbersOf(tolerance.reserved1, tolerance.reserved2, tolerance.reserved3, tolerance.reserved4),
      (Numbers{1, 2, 3, 4}));
  EXPECT_EQ(tolerance.tolerance, 1e-5);
}

TEST_F(OperationTest, BooleanBodiesPresetsTheLeadingValueOfItsReport) {
  kernel_.On(&Kernel::booleanBodies, [](auto, auto, auto, auto, tarn::BooleanResultReport* report,
                                        auto) { EXPECT_EQ(report->leadingValue, 1); });
  const BooleanBodiesOptions options;
  BooleanResultReport report;
  EXPECT_EQ(api_->BooleanBodies(1, 0, nullptr, &options, nullptr, &report), 0);
}

TEST_F(OperationTest, ExtendBodyCopiesItsNestedOptionsInPlace) {
  Numbers seen;
  kernel_.On(&Kernel::extendBody, [&](auto, auto, auto, tarn::ExtendBodyOptions* options, auto...) {
    const auto& nested = options->nested;
    seen = NumbersOf(nested.count, nested.word, nested.options ? Number(*nested.options) : -1);
  });
  ExtendBodyOptions options;
  EXPECT_EQ(api_->ExtendBody(1, 0, nullptr, &options, nullptr, nullptr), 0);
  EXPECT_EQ(seen, (Numbers{0, 0, -1}));

  const ExtendBodyOption3 option{2};
  const ExtendBodyNestedOptions nested{-1, 77, &option};
  options.nested = &nested;
  EXPECT_EQ(api_->ExtendBody(1, 0, nullptr, &options, nullptr, nullptr), 0);
  EXPECT_EQ(seen, (Numbers{-1, 77, 2}));

  kernel_.memory.RefuseAfter(0);
  EXPECT_EQ(api_->ExtendBody(1, 0, nullptr, &options, nullptr, nullptr), 1);
  EXPECT_EQ(kernel_.calls.size(), 2U);
}

TEST_F(OperationTest, ConvertersDoNotWriteThroughAPointerLeftInTheDestination) {
  const ImprintOptions imprint{.value = 5};
  const ImprintBodyOptions body{.imprintOptions = &imprint};
  tarn::ImprintOptions staleImprint{.value = 9};
  tarn::ImprintBodyOptions kernelBody{.imprintOptions = &staleImprint};
  ConvertImprintBodyOptionsToKernel(&services_, &body, &kernelBody);
  EXPECT_EQ(NumbersOf(staleImprint.value, kernelBody.imprintOptions->value), (Numbers{9, 5}));
  ReleaseImprintBodyOptions(services_.Memory(), &kernelBody);

  tarn::ExtendBodyOption3 option{2};
  const tarn::ExtendBodyOptions kernelExtend{.nested = {1, 77, &option}};
  ExtendBodyNestedOptions staleNested{.word = 9};
  ExtendBodyOptions extend{.nested = &staleNested};
  ConvertExtendBodyOptionsFromKernel(&services_, &kernelExtend, &extend);
  EXPECT_EQ(NumbersOf(staleNested.word, extend.nested->word, *extend.nested->options),
            (Numbers{9, 77, 2}));
  ReleaseExtendBodyOptions(services_.Memory(), &extend);
}

TEST_F(OperationTest, FailedBodyTrimNeutralSheetsLeavesEveryRecordEmpty) {
  kernel_.On(&Kernel::bodyTrimNeutralSheets, [&](auto, auto, auto, auto, auto, auto, auto,
                                                 tarn::TrimNeutralSheetsRecord* filled, auto) {
    for (int i = 0; i < 2; ++i)
      filled[i] = {1, kernel_.memory.Array({TrimNeutralSheetsRecordItem()})};
  });
  const TrimNeutralSheetsOptions options;
  TrimNeutralSheetsRecord records[2];
  kernel_.memory.RefuseAfter(1);
  EXPECT_EQ(
      api_->BodyTrimNeutralSheets(1, 2, nullptr, 0, &options, nullptr, nullptr, records, nullptr),
      1);
  for (const auto& record : records) {
    EXPECT_EQ(record.count, 0);
    EXPECT_EQ(record.items, nullptr);
  }
}

}  // namespace
}  // namespace vxapi::test
