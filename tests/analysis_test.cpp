#include "support/families.h"
#include "support/sweep.h"
#include "support/tables.h"

#include <array>
#include <bit>

#include "impl/analysis_mappings.h"

namespace vxapi::test {
namespace {

class AnalysisTest : public SweepTest {
 protected:
  using Api = ApiAnalysis;
  Api* api_ = Get(&ApiSession::GetApiAnalysis);
};

TEST_F(AnalysisTest, Sweep) {
  // clang-format off
  Sweep(api_, 54, {
    Row(&Api::UVBoxOfCoedge, "uvBoxOfCoedge"),
    Row(&Api::UVBoxOfFace, "uvBoxOfFace"),
    Row(&Api::BoxOfTopology, "boxOfTopology", {In(3), Out(4, &ApiSystem::FreeBoxOfTopologyResult)}),
    Row(&Api::MassPropertiesOfTopologies, "massPropsOfTopologies", {In(3)}),
    Row(&Api::BoxOfCurve, "boxOfCurve", {In(1), Out(2)}),
    Row(&Api::SurfaceGetUVBox, "surfGetUVBox"),
    Row(&Api::BoxOfSurface, "boxOfSurface", {In(1), Out(2)}),
    Row(&Api::ClashOfTopologies, "clashOfTopologies", {In(6), OutArray(8, 7)}),
    Row(&Api::CheckBody, "checkBody", {In(1), OutArray(3, 2)}),
    Row(&Api::PositionVectorInBody, "positionVectorInBody", {Out(2)}),
    Row(&Api::CurveComputeDegenerates, "curveComputeDegenerates",
        {In(1), Out(2, &ApiSystem::FreeNestedArrayRecord21)}),
    Row(&Api::BoxNonAlignedOfCurve, "boxNonAlignedOfCurve", {Out(2)}),
    Row(&Api::CurveComputeSelfIntersections, "curveComputeSelfIntersections",
        {In(1), Out(2, &ApiSystem::FreeCurveSelfIntersectionList)}),
    Row(&Api::CheckEdge, "checkEdge", {In(1), OutArray(3, 2)}),
    Row(&Api::PositionVectorInEdge, "positionVectorInEdge"),
    Row(&Api::RangeEntities, "rangeEntities", {In(6), Out(7, &ApiSystem::FreeRangeEntitiesResult)}),
    Row(&Api::RangeEntitiesToVectors, "rangeEntitiesToVectors",
        {In(5), Out(6, &ApiSystem::FreeRangeEntitiesToVectorsResult)}),
    Row(&Api::CheckFace, "checkFace", {In(1), OutArray(3, 2)}),
    Row(&Api::PositionVectorsInFace, "positionVectorsInFace",
        {In(1), Out(2, &ApiSystem::FreeNestedArrayRecord20)}),
    Row(&Api::CheckGeometry, "checkGeometry", {In(1), OutArray(3, 2)}),
    Row(&Api::CoincidentGeometries, "coincidentGeometries"),
    Row(&Api::RangeGeometry, "rangeGeometry", {In(2), Out(3), Out(4)}),
    Row(&Api::RangeGeometries, "rangeGeometries", {In(4), Out(5), Out(6)}),
    Row(&Api::RangeGeometriesToVector, "rangeGeomsToVector", {In(3), Out(4), Out(5)}),
    Row(&Api::RangeGeometryToVector, "rangeGeomToVector", {In(2), Out(3), Out(4)}),
    Row(&Api::RangeGeometryToVectors, "rangeGeomToVectors",
        {In(3), OutBuffer(4, 1), OutBuffer(5, 1)}),
    Row(&Api::SurfaceComputeDegenerates, "surfComputeDegenerates",
        {In(1), Out(2, &ApiSystem::FreeNestedArrayRecord22)}),
    Row(&Api::BoxNonAlignedOfSurface, "boxNonAlignedOfSurface", {Out(2)}),
    Row(&Api::SurfaceComputeSelfIntersections, "surfComputeSelfIntersections",
        {In(1), Out(2, &ApiSystem::FreeSurfaceSelfIntersectionList)}),
    Row(&Api::RangeTopology, "rangeTopology", {In(2), Out(3), Out(4)}),
    Row(&Api::RangeTopologies, "rangeTopologies", {In(4), Out(5), Out(6)}),
    Row(&Api::RangeTopologiesToVector, "rangeToposToVector", {In(3), Out(4), Out(5)}),
    Row(&Api::RangeTopologyToGeometry, "rangeTopoToGeometry", {In(2), Out(3), Out(4)}),
    Row(&Api::RangeTopologiesToGeometries, "rangeToposToGeometries", {In(4), Out(5), Out(6)}),
    Row(&Api::RangeTopologyToVector, "rangeTopoToVector", {In(2), Out(3), Out(4)}),
    Row(&Api::BodyComputeExtreme, "bodyComputeExtreme", {In(4)}),
    Reserved(&Api::UnsupportedOperation1),
    Reserved(&Api::UnsupportedOperation2),
    Reserved(&Api::UnsupportedOperation3),
    Row(&Api::EdgeFindExtreme, "edgeComputeExtreme", {In(1), In(2), In(3)}),
    Reserved(&Api::UnsupportedOperation4),
    Reserved(&Api::UnsupportedOperation5),
    Reserved(&Api::UnsupportedOperation6),
    Reserved(&Api::UnsupportedOperation7),
    Reserved(&Api::UnsupportedOperation8),
    Reserved(&Api::UnsupportedOperation9),
    Reserved(&Api::UnsupportedOperation10),
    Row(&Api::RangeGeometryLocal, "rangeGeomLocal", {In(2), OutArray(4, 3)}),
    Row(&Api::RangeGeometryLocalVector, "rangeGeomLocalVector", {In(2), OutArray(4, 3)}),
    Reserved(&Api::UnsupportedOperation11),
    Reserved(&Api::UnsupportedOperation12),
    Row(&Api::BoxNonAlignedOfTopology, "boxNonAlignedOfTopology", {In(3), Out(4)}),
    Row(&Api::CurveFindMinRadius, "curveComputeMinRadius"),
    Row(&Api::FaceFindExtreme, "faceComputeExtreme"),
  });
  // clang-format on
}

TEST_F(AnalysisTest, ClashKindsAreRenumbered) {
  ExpectTable<ClashRecordEnum>({0, 1, 2, 3, 4, kGap, kGap, 5});
}

TEST_F(AnalysisTest, CheckBodyExchangesTwoOptionsAndSkipsTheReservedField) {
  kernel_.On(
      &KernelOperationInterface::checkBody, [](auto, tarn::CheckBodyOptions* options, auto, auto) {
        const auto fields = std::bit_cast<std::array<std::int32_t, 11>>(*options);
        EXPECT_EQ(NumbersIn(fields.data(), 11), (Numbers{21, 22, 4, 0, 3, 0, 0, 0, 1, 1, 0}));
      });
  const auto options = std::bit_cast<CheckBodyOptions>(
      std::array<std::int32_t, 13>{21, 22, 4, 0, 1, 3, 0, 0, 1, 0, 1, 0, 1});
  EXPECT_EQ(api_->CheckBody(1, &options, nullptr, nullptr), 0);
}

TEST_F(AnalysisTest, NonAlignedBoxesThatTheKernelLeavesAloneArriveAsTheirPresets) {
  using Values = std::array<double, 15>;
  Values rubbish;
  rubbish.fill(7);

  auto box = std::bit_cast<NonAlignedBox>(rubbish);
  EXPECT_EQ(api_->BoxNonAlignedOfCurve(1, nullptr, &box, nullptr), 0);
  EXPECT_EQ(std::bit_cast<Values>(box), (Values{0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0}));

  const TopologyNonAlignedBoxOptions options;
  auto topologyBox = std::bit_cast<TopologyNonAlignedBox>(rubbish);
  EXPECT_EQ(api_->BoxNonAlignedOfTopology(0, nullptr, nullptr, &options, &topologyBox), 0);
  EXPECT_EQ(std::bit_cast<Values>(topologyBox),
            (Values{0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(AnalysisTest, ResultsThatTheKernelLeavesAloneBeginWithOne) {
  const TopologyBoxOptions boxOptions;
  const RangeEntitiesOptions rangeOptions;
  const RangeEntitiesToVectorsOptions vectorOptions;
  TopologyBoxResult boxes;
  RangeEntitiesResult ranges;
  RangeEntitiesToVectorsResult vectorRanges;
  api_->BoxOfTopology(0, nullptr, nullptr, &boxOptions, &boxes);
  api_->RangeEntities(0, nullptr, nullptr, 0, nullptr, nullptr, &rangeOptions, &ranges);
  api_->RangeEntitiesToVectors(0, nullptr, nullptr, 0, nullptr, &vectorOptions, &vectorRanges);
  EXPECT_EQ(NumbersOf(boxes.value, ranges.value, vectorRanges.value), (Numbers{1, 1, 1}));
}

TEST_F(AnalysisTest, RangeEntitiesCountsEachListByItsOwnCountAndHandsOverTheDistances) {
  double* distances = kernel_.memory.Array({2.5});
  kernel_.On(&KernelOperationInterface::rangeEntities, [&](auto, auto, auto, auto, auto, auto,
                                                           tarn::RangeEntitiesOptions* options,
                                                           tarn::RangeEntitiesResult* result) {
    const Ledger& memory = kernel_.memory;
    EXPECT_EQ(NumbersOf(memory.SizeOf(options->vectors1), memory.SizeOf(options->vectors2),
                        memory.SizeOf(options->entities1), memory.SizeOf(options->entities2)),
              (Numbers{48, 96, 168, 224}));
    result->count = 1;
    result->distances = distances;
  });
  const RangeVector vectors[2];
  const RangeEntity entities[4];
  const RangeEntitiesOptions options{.vectorCount1 = -1,
                                     .vectors1 = vectors,
                                     .vectorCount2 = 2,
                                     .vectors2 = vectors,
                                     .entityCount1 = 3,
                                     .entities1 = entities,
                                     .entityCount2 = 4,
                                     .entities2 = entities};
  RangeEntitiesResult result;
  EXPECT_EQ(api_->RangeEntities(0, nullptr, nullptr, 0, nullptr, nullptr, &options, &result), 0);
  EXPECT_EQ(result.distances, distances);
  EXPECT_EQ(kernel_.memory.SizeOf(distances), 8U);
  system_->FreeRangeEntitiesResult(&result);
}

TEST_F(AnalysisTest, RangeGeometriesConvertsTheEntityOfEachSideThatHasOne) {
  kernel_.On(&KernelOperationInterface::rangeGeometries,
             [](auto, auto, auto, auto, tarn::RangeGeometriesOptions* options, auto, auto) {
               EXPECT_EQ(options->entity1, nullptr);
               ASSERT_NE(options->entity2, nullptr);
               EXPECT_EQ(Number(options->entity2->entityClass), 16);
             });
  const RangeEntity entity{.entityClass = EntityClass{12}};
  const RangeGeometriesOptions options{.entity2 = &entity};
  EXPECT_EQ(api_->RangeGeometries(0, nullptr, 0, nullptr, &options, nullptr, nullptr), 0);
}

TEST_F(AnalysisTest, RangeGeometryToVectorsKeepsItsBuffersOutOfTheKernelsMemory) {
  kernel_.On(
      &KernelOperationInterface::rangeGeomToVectors,
      [](auto, auto, auto, auto, tarn::RangeResultKind* kinds, tarn::RangeToVectorResult* results) {
        kinds[4] = tarn::RangeResultKind{3};
        results[4].distance = 2.5;
      });
  const RangeGeometryToVectorsOptions options;
  RangeToVectorResult results[5] = {{7}};
  EXPECT_EQ(api_->RangeGeometryToVectors(1, 5, nullptr, &options, nullptr, results), 0);
  EXPECT_EQ(results[0].distance, 0);
  EXPECT_EQ(results[4].distance, 2.5);
  EXPECT_EQ(kernel_.memory.Requests(), 0);
}

TEST_F(AnalysisTest, ARangeBringsNoStackContentsAlongWhetherTheKernelIsCalledOrNot) {
  const RangeGeometryOptions options;
  for (const RangeGeometryOptions* given : {&options, static_cast<decltype(&options)>(nullptr)}) {
    RangeResult result;
    SoilStack();
    api_->RangeGeometry(1, 2, given, nullptr, &result);
    EXPECT_EQ(BytesOf(&result, 0, 120), Numbers(120, 0));
  }
}

TEST_F(AnalysisTest, ReservedFieldsOfASelfIntersectionAreZero) {
  kernel_.On(&KernelGeometryInterface::curveComputeSelfIntersections,
             [&](auto, auto, tarn::CurveSelfIntersectionList* list) {
               *list = {-1, kernel_.memory.Array<tarn::CurveSelfIntersection>(
                                {{.words = {1, 2, 3}, .value = 4}})};
             });
  const CurveSelfIntersectionOptions options;
  CurveSelfIntersectionList list;
  ASSERT_EQ(api_->CurveComputeSelfIntersections(1, &options, &list), 0);
  const CurveSelfIntersection& item = list.items[0];
  EXPECT_EQ(NumbersOf(item.reserved1, item.value, item.reserved2[0], item.reserved2[1]),
            (Numbers{0, 4, 0, 0}));
  system_->FreeCurveSelfIntersectionList(&list);
}

}  // namespace
}  // namespace vxapi::test
