#define FAMILIES_FROM "src/engine/"
#include "support/families.h"
#include "support/sweep.h"

#include "engine/system_mappings.h"

namespace vxapi::test {
namespace {

class SystemTest : public SweepTest {
 protected:
  using Api = ApiSystem;
};

TEST_F(SystemTest, Sweep) {
  // clang-format off
  Sweep(system_, 106, {
    TestedByHand(&Api::AllocMemory),
    FreeOperation(&Api::FreeGotoMarkResult),
    FreeOperation(&Api::FreeNestedArrayRecord1),
    FreeOperation(&Api::FreeAttributeDefinitionDescriptor),
    Reserved(&Api::UnsupportedFree1),
    Reserved(&Api::UnsupportedFree2),
    Reserved(&Api::UnsupportedFree3),
    Reserved(&Api::UnsupportedFree4),
    Reserved(&Api::UnsupportedFree5),
    FreeOperation(&Api::FreeLoftProfileBodyResult),
    Reserved(&Api::UnsupportedFree6),
    Reserved(&Api::UnsupportedFree7),
    Reserved(&Api::UnsupportedFree8),
    Reserved(&Api::UnsupportedFree9),
    Reserved(&Api::UnsupportedFree10),
    Reserved(&Api::UnsupportedFree11),
    Reserved(&Api::UnsupportedFree12),
    Reserved(&Api::UnsupportedFree13),
    Reserved(&Api::UnsupportedFree14),
    Reserved(&Api::UnsupportedFree15),
    Reserved(&Api::UnsupportedFree16),
    Reserved(&Api::UnsupportedFree17),
    Reserved(&Api::UnsupportedFree18),
    Reserved(&Api::UnsupportedFree19),
    TestedByHand(&Api::FreeNestedArrayRecord2),
    Reserved(&Api::UnsupportedFree20),
    Reserved(&Api::UnsupportedFree21),
    Reserved(&Api::UnsupportedFree22),
    FreeOperation(&Api::FreeNestedArrayRecord3),
    Reserved(&Api::UnsupportedFree23),
    TestedByHand(&Api::FreeFlatRecord1),
    Reserved(&Api::UnsupportedFree24),
    Reserved(&Api::UnsupportedFree25),
    Reserved(&Api::UnsupportedFree26),
    Reserved(&Api::UnsupportedFree27),
    Reserved(&Api::UnsupportedFree28),
    Reserved(&Api::UnsupportedFree29),
    Reserved(&Api::UnsupportedFree30),
    Reserved(&Api::UnsupportedFree31),
    Reserved(&Api::UnsupportedFree32),
    Reserved(&Api::UnsupportedFree33),
    TestedByHand(&Api::FreeFlatRecord2),
    Reserved(&Api::UnsupportedFree34),
    Reserved(&Api::UnsupportedFree35),
    Reserved(&Api::UnsupportedFree36),
    Reserved(&Api::UnsupportedFree37),
    Reserved(&Api::UnsupportedFree38),
    Reserved(&Api::UnsupportedFree39),
    Reserved(&Api::UnsupportedFree40),
    FreeOperation(&Api::FreeNestedArrayRecord4),
    Reserved(&Api::UnsupportedFree41),
    Reserved(&Api::UnsupportedFree42),
    Reserved(&Api::UnsupportedFree43),
    Reserved(&Api::UnsupportedFree44),
    Reserved(&Api::UnsupportedFree45),
    Reserved(&Api::UnsupportedFree46),
    FreeOperation(&Api::FreeBodyCreateTopologyResult),
    FreeOperation(&Api::FreeBCurvePiecewiseData),
    FreeOperation(&Api::FreeNestedArrayRecord5),
    FreeOperation(&Api::FreeNestedArrayRecord6),
    FreeOperation(&Api::FreeNestedArrayRecord7),
    TestedByHand(&Api::FreeNestedArrayRecord8),
    FreeOperation(&Api::FreeNestedArrayRecord9),
    FreeOperation(&Api::FreeNestedArrayRecord10),
    FreeOperation(&Api::FreeNestedArrayRecord11),
    FreeOperation(&Api::FreeDebugBodyCompareResult),
    FreeOperation(&Api::FreeGeometryResultList),
    FreeOperation(&Api::FreeCopyGeometryResult),
    FreeOperation(&Api::FreeNestedArrayRecord12),
    FreeOperation(&Api::FreeNestedArrayRecord13),
    FreeOperation(&Api::FreeDiscreteTopologyResult),
    FreeOperation(&Api::FreeNestedArrayRecord14),
    FreeOperation(&Api::FreeNestedArrayRecord15),
    FreeOperation(&Api::FreeBCurveData),
    FreeOperation(&Api::FreeBSurfaceSplinewiseData),
    FreeOperation(&Api::FreeResultList),
    FreeOperation(&Api::FreeSectionResult),
    FreeOperation(&Api::FreeRangeEntitiesResult),
    FreeOperation(&Api::FreeNestedArrayRecord16),
    FreeOperation(&Api::FreeBooleanResultReport),
    FreeOperation(&Api::FreeNestedArrayRecord17),
    FreeOperation(&Api::FreeCurveEmbedInSurfaceResult),
    FreeOperation(&Api::FreeNestedArrayRecord18),
    FreeOperation(&Api::FreeNestedArrayRecord19),
    FreeOperation(&Api::FreePatternFacesResult),
    FreeOperation(&Api::FreeBSurfacePiecewiseData),
    FreeOperation(&Api::FreeDebugCheckSessionFault),
    FreeOperation(&Api::FreeNestedArrayRecord20),
    FreeOperation(&Api::FreeNestedArrayRecord21),
    FreeOperation(&Api::FreeSweepProfileBodiesResult),
    FreeOperation(&Api::FreeCheckAssemblyResult),
    FreeOperation(&Api::FreeBodyPickTopologiesResult),
    FreeOperation(&Api::FreeSurfaceSelfIntersectionList),
    FreeOperation(&Api::FreeCurveSelfIntersectionList),
    FreeOperation(&Api::FreeBSurfaceData),
    FreeOperation(&Api::FreeNestedArrayRecord22),
    FreeOperation(&Api::FreeBCurveSplinewiseData),
    FreeOperation(&Api::FreeNestedArrayRecord23),
    FreeOperation(&Api::FreeRangeEntitiesToVectorsResult),
    FreeOperation(&Api::FreeNestedArrayRecord24),
    FreeOperation(&Api::FreeBoxOfTopologyResult),
    FreeOperation(&Api::FreeNestedArrayRecord25),
    FreeOperation(&Api::FreeReport),
    TestedByHand(&Api::FreeMemory),
    Reserved(&Api::UnsupportedFree47),
    Reserved(&Api::UnsupportedFree48),
  });
  // clang-format on
}

TEST_F(SystemTest, RecordsTwoAndEightAreReleasedButKeepTheirPointers) {
  Ledger& memory = kernel_.memory;
  NestedArrayRecord2 one{0, memory.Block(8)};
  NestedArrayRecord8 four{0, memory.Block(8), memory.Block(8), memory.Block(8), memory.Block(8)};
  EXPECT_EQ(system_->FreeNestedArrayRecord2(&one), 0);
  EXPECT_EQ(system_->FreeNestedArrayRecord8(&four), 0);
  EXPECT_EQ(memory.LiveBlocks(), 0U);
  EXPECT_TRUE(one.array && four.array1 && four.array2 && four.array3 && four.array4);
  EXPECT_EQ(system_->FreeNestedArrayRecord2(nullptr), 0);
}

TEST_F(SystemTest, FlatRecordsAreLeftAlone) {
  void* block = kernel_.memory.Block(8);
  EXPECT_EQ(system_->FreeFlatRecord1(block), 0);
  EXPECT_EQ(system_->FreeFlatRecord2(block), 0);
  EXPECT_EQ(kernel_.memory.LiveBlocks(), 1U);
  kernel_.memory.Free(block);
}

TEST_F(SystemTest, AllocMemoryAndFreeMemoryReachTheKernelsAllocator) {
  void* block = nullptr;
  EXPECT_EQ(system_->AllocMemory(24, &block), 0);
  EXPECT_EQ(kernel_.memory.SizeOf(block), 24U);
  EXPECT_EQ(system_->FreeMemory(block), 0);

  kernel_.memory.RefuseAfter(0);
  EXPECT_EQ(system_->AllocMemory(24, &block), 9);
}

}  // namespace
}  // namespace vxapi::test
