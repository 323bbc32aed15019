#include "support/families.h"
#include "support/sweep.h"
#include "support/tables.h"

#include "impl/repair_mappings.h"

namespace vxapi::test {
namespace {

class RepairTest : public SweepTest {
 protected:
  using Api = ApiRepair;
  Api* api_ = Get(&ApiSession::GetApiRepair);
};

TEST_F(RepairTest, Sweep) {
  // clang-format off
  Sweep(api_, 28, {
    Row(&Api::FaceDeleteFromSheet, "faceDeleteFromSheet", {In(2)}),
    Row(&Api::FaceDeleteFromGeneralBody, "faceDeleteFromGenBody"),
    Row(&Api::LoopDeleteFromSheetBody, "loopDeleteFromSheetBody"),
    Row(&Api::EdgeDeleteWireframes, "edgeDeleteWireframes"),
    Row(&Api::DeleteEdges, "deleteEdges", {In(2), Out(3, &ApiSystem::FreeResultList), Out(4)}),
    Row(&Api::VertexDeleteIsolated, "vertexDeleteIsolated"),
    Row(&Api::SewBodies, "sewBodies", {In(3), OutArray(9, 8)}),
    Row(&Api::KnitBodies, "knitBodies", {In(4), Out(5, &ApiSystem::FreeResultList)}),
    Row(&Api::BodyFillHole, "bodyFillHole", {In(4), Out(5, &ApiSystem::FreeResultList), Out(6)}),
    Row(&Api::RepairBody, "repairBody", {In(1), Out(2), Out(3, &ApiSystem::FreeResultList)}),
    Row(&Api::KnitApplyPattern, "knitApplyPattern", {In(1), In(2), Out(3)}),
    Row(&Api::RepairBodyShells, "repairBodyShells",
        {In(1), Out(2), Out(3, &ApiSystem::FreeResultList)}),
    Row(&Api::OptimiseEdge, "optimiseEdge", {In(1), Out(2)}),
    Row(&Api::RepairEdge, "repairEdge", {In(2), Out(3, &ApiSystem::FreeResultList)}),
    Row(&Api::EdgeResetPrecision, "edgeResetPrecision", {KernelOrder({0, kAdded})}),
    Row(&Api::DeleteFaces, "deleteFaces", {In(2), Out(3, &ApiSystem::FreeResultList)}),
    Row(&Api::RepairFace, "repairFace", {In(1), Out(2, &ApiSystem::FreeResultList)}),
    Row(&Api::SurfaceFixDegenerates, "surfFixDegenerates", {In(1), In(2), Out(3)}),
    Row(&Api::SurfaceFixSelfIntersections, "surfFixSelfIntersections",
        {In(1), In(2), Out(3, &ApiSystem::FreeNestedArrayRecord24)}),
    Row(&Api::DeleteRedundant, "deleteRedundant", {In(2), Out(3, &ApiSystem::FreeResultList)}),
    Row(&Api::IdentifyRedundant, "identifyRedundant", {In(2)}),
    Row(&Api::OptimiseVertex, "optimiseVertex", {In(1), Out(2)}),
    Reserved(&Api::UnsupportedOperation1),
    Reserved(&Api::UnsupportedOperation2),
    Reserved(&Api::UnsupportedOperation3),
    Reserved(&Api::UnsupportedOperation4),
    Reserved(&Api::UnsupportedOperation5),
    Row(&Api::FindKnitPatternFromBodies, "knitComputePattern",
        {In(2), Out(3, &ApiSystem::FreeNestedArrayRecord7)}),
  });
  // clang-format on
}

TEST_F(RepairTest, SparseTablesSendEveryOtherValueToZero) {
  ExpectTable<SewOption2>({0});
  ExpectTable<SewOption3>({0});
  ExpectTable<SewOption4>({kGap, 1});
  ExpectTable<SewOption5>({0});
  ExpectTable<FillHoleOption1>({kGap, kGap, 0});
  ExpectTable<FillHoleOption2>({0, kGap, kGap, 1});
}

TEST_F(RepairTest, BodyFillHoleRenumbersItsOptionsAndLendsTheCallersArrays) {
  const EntityId first[] = {1, 2};
  const EntityId second[] = {3};
  kernel_.On(&KernelOperationInterface::bodyFillHole,
             [&](auto, auto, auto, auto, tarn::FillHoleOptions* options, auto...) {
               EXPECT_EQ(NumbersOf(options->option1, options->flag, options->option2,
                                   options->continuity, options->count1, options->count2),
                         (Numbers{0, 0, 1, 4, 2, 1}));
               EXPECT_EQ(options->array1, first);
               EXPECT_EQ(options->array2, second);
             });
  const FillHoleOptions options{.option1 = FillHoleOption1{2},
                                .option2 = FillHoleOption2{3},
                                .continuity = ContinuityOrder{3},
                                .count1 = 2,
                                .array1 = first,
                                .count2 = 1,
                                .array2 = second};
  EXPECT_EQ(api_->BodyFillHole(1, 0, nullptr, 0, &options, nullptr, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(kernel_.memory.Requests(), 0);
}

TEST_F(RepairTest, RepairBodyPutsTheCallersFlagBetweenTwoThatAreFalse) {
  kernel_.On(&KernelOperationInterface::repairBody,
             [](auto, tarn::RepairBodyOptions* options, auto...) {
               EXPECT_EQ(NumbersOf(options->fixedFlag1, options->flag, options->fixedFlag2),
                         (Numbers{0, 1, 0}));
             });
  const RepairBodyOptions options{.flag = 1};
  EXPECT_EQ(api_->RepairBody(1, &options, nullptr, nullptr), 0);
}

TEST_F(RepairTest, AKnitPatternReturnsToTheKernelAsItCameAndOutlivesItsUse) {
  const KnitPattern found{2, kernel_.memory.Block(8), kernel_.memory.Block(8), 1,
                          kernel_.memory.Block(4)};
  kernel_.On(&KernelOperationInterface::knitComputePattern,
             [&](auto, auto, auto, tarn::KnitPattern* pattern, auto...) { *pattern = found; });
  kernel_.On(&KernelOperationInterface::knitApplyPattern,
             [&](auto, tarn::KnitPattern* pattern, auto...) {
               EXPECT_EQ(NumbersOf(pattern->value, pattern->value2), (Numbers{2, 1}));
               EXPECT_EQ(pattern->array1, found.array1);
               EXPECT_EQ(pattern->array2, found.array2);
               EXPECT_EQ(pattern->array3, found.array3);
             });
  const FindKnitPatternOptions findOptions;
  const KnitApplyOptions applyOptions;
  KnitPattern pattern;
  EXPECT_EQ(api_->FindKnitPatternFromBodies(0, nullptr, &findOptions, &pattern, nullptr, nullptr),
            0);
  EXPECT_EQ(api_->KnitApplyPattern(1, &pattern, &applyOptions, nullptr), 0);
  EXPECT_EQ(kernel_.memory.LiveBlocks(), 3U);
  system_->FreeNestedArrayRecord7(&pattern);
}

TEST_F(RepairTest, EdgeResetPrecisionGivesTheKernelAZeroToOverwrite) {
  kernel_.On(&KernelOperationInterface::edgeResetPrecision,
             [](auto, std::int32_t* result) { EXPECT_EQ(NumbersIn(result, 1), Numbers{0}); });
  EXPECT_EQ(api_->EdgeResetPrecision(1), 0);
}

TEST_F(RepairTest, FailedSurfaceFixDegeneratesGivesThePreset) {
  kernel_.Returns(&KernelGeometryInterface::surfFixDegenerates, 300);
  const SurfaceDegeneracyList degeneracies;
  const SurfaceFixDegeneratesOptions options;
  SurfaceDegeneracyFixResult result{7, FixResult{2}, 7, {7, 7}};
  EXPECT_EQ(api_->SurfaceFixDegenerates(1, &degeneracies, &options, &result), 300);
  EXPECT_EQ(NumbersOf(result.value, result.outcome, result.word, result.words[0], result.words[1]),
            (Numbers{0, 1, 0, 0, 0}));
}

TEST_F(RepairTest, SurfaceFixSelfIntersectionsZeroesTheFieldsThatAreNotCarried) {
  kernel_.On(&KernelGeometryInterface::surfFixSelfIntersections,
             [](auto, tarn::SurfaceSelfIntersectionList* list, auto...) {
               EXPECT_EQ(list->items->value, 5);
               EXPECT_EQ(NumbersIn(list->items->words, 3), (Numbers{0, 0, 0}));
             });
  SurfaceSelfIntersection item{.reserved1 = 7, .value = 5, .reserved2 = {7, 7}};
  const SurfaceSelfIntersectionList intersections{-1, &item};
  const SurfaceFixSelfIntersectionsOptions options;
  EXPECT_EQ(api_->SurfaceFixSelfIntersections(1, &intersections, &options, nullptr), 0);
}

}  // namespace
}  // namespace vxapi::test
