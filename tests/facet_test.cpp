#include "support/families.h"
#include "support/sweep.h"
#include "support/tables.h"

#include "impl/facet_mappings.h"

namespace vxapi::test {
namespace {

class FacetTest : public SweepTest {
 protected:
  using Api = ApiFacet;
  Api* api_ = Get(&ApiSession::GetApiFacet);
};

TEST_F(FacetTest, Sweep) {
  // clang-format off
  Sweep(api_, 77, {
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
    Reserved(&Api::UnsupportedOperation12),
    Reserved(&Api::UnsupportedOperation13),
    Reserved(&Api::UnsupportedOperation14),
    Reserved(&Api::UnsupportedOperation15),
    Reserved(&Api::UnsupportedOperation16),
    Reserved(&Api::UnsupportedOperation17),
    Reserved(&Api::UnsupportedOperation18),
    Reserved(&Api::UnsupportedOperation19),
    Reserved(&Api::UnsupportedOperation20),
    Reserved(&Api::UnsupportedOperation21),
    Reserved(&Api::UnsupportedOperation22),
    Reserved(&Api::UnsupportedOperation23),
    Reserved(&Api::UnsupportedOperation24),
    Reserved(&Api::UnsupportedOperation25),
    Reserved(&Api::UnsupportedOperation26),
    Reserved(&Api::UnsupportedOperation27),
    Reserved(&Api::UnsupportedOperation28),
    Reserved(&Api::UnsupportedOperation29),
    Reserved(&Api::UnsupportedOperation30),
    Reserved(&Api::UnsupportedOperation31),
    Reserved(&Api::UnsupportedOperation32),
    Reserved(&Api::UnsupportedOperation33),
    Reserved(&Api::UnsupportedOperation34),
    Reserved(&Api::UnsupportedOperation35),
    Reserved(&Api::UnsupportedOperation36),
    Reserved(&Api::UnsupportedOperation37),
    Reserved(&Api::UnsupportedOperation38),
    Reserved(&Api::UnsupportedOperation39),
    Reserved(&Api::UnsupportedOperation40),
    Reserved(&Api::UnsupportedOperation41),
    Reserved(&Api::UnsupportedOperation42),
    Reserved(&Api::UnsupportedOperation43),
    Reserved(&Api::UnsupportedOperation44),
    Reserved(&Api::UnsupportedOperation45),
    Reserved(&Api::UnsupportedOperation46),
    Reserved(&Api::UnsupportedOperation47),
    Reserved(&Api::UnsupportedOperation48),
    Reserved(&Api::UnsupportedOperation49),
    Reserved(&Api::UnsupportedOperation50),
    Reserved(&Api::UnsupportedOperation51),
    Reserved(&Api::UnsupportedOperation52),
    Reserved(&Api::UnsupportedOperation53),
    Reserved(&Api::UnsupportedOperation54),
    Reserved(&Api::UnsupportedOperation55),
    Reserved(&Api::UnsupportedOperation56),
    Reserved(&Api::UnsupportedOperation57),
    Reserved(&Api::UnsupportedOperation58),
    Reserved(&Api::UnsupportedOperation59),
    Reserved(&Api::UnsupportedOperation60),
    Reserved(&Api::UnsupportedOperation61),
    Reserved(&Api::UnsupportedOperation62),
    Reserved(&Api::UnsupportedOperation63),
    Reserved(&Api::UnsupportedOperation64),
    Reserved(&Api::UnsupportedOperation65),
    Reserved(&Api::UnsupportedOperation66),
    Reserved(&Api::UnsupportedOperation67),
    Reserved(&Api::UnsupportedOperation68),
    Reserved(&Api::UnsupportedOperation69),
    Reserved(&Api::UnsupportedOperation70),
    Reserved(&Api::UnsupportedOperation71),
    Reserved(&Api::UnsupportedOperation72),
    Reserved(&Api::UnsupportedOperation73),
    Reserved(&Api::UnsupportedOperation74),
    Reserved(&Api::UnsupportedOperation75),
    Reserved(&Api::UnsupportedOperation76),
    Row(&Api::DiscreteTopology, "discreteTopology",
        {In(3), Out(4, &ApiSystem::FreeDiscreteTopologyResult)}),
  });
  // clang-format on
}

TEST_F(FacetTest, RecordKindsAreRenumbered) {
  ExpectTable<FacetRecordKind>({0, 7, 10, 11, 12, 3, 1, 2, kGap, 4, 5, 6, kGap, kGap, 8, 13, 9});
}

TEST_F(FacetTest, TheKernelGetsItsConstantsAndTheFlagsInItsOwnOrder) {
  kernel_.On(&KernelGraphicsInterface::discreteTopology,
             [](auto, auto, auto, tarn::DiscreteTopologyOptions* options, auto) {
               EXPECT_EQ(NumbersOf(options->value, options->settings.option, options->flags.value1,
                                   options->flags.value2),
                         (Numbers{1, 2, 21, 22}));
               const auto* bytes = reinterpret_cast<const Flag*>(&options->flags);
               EXPECT_EQ(NumbersIn(bytes + 4, 12),
                         (Numbers{5, 6, 7, 8, 9, 10, 1, 0, 4, 11, 13, 12}));
               EXPECT_EQ(NumbersIn(bytes + 20, 2), (Numbers{2, 3}));
             });
  const DiscreteTopologyOptions options{
      .settings = {FacetOption{3}}, .flags = {21, 22, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}};
  EXPECT_EQ(api_->DiscreteTopology(0, nullptr, nullptr, &options, nullptr), 0);
}

TEST_F(FacetTest, PairsAreCopiedItemsHandedOverAndOneListHandedOverWhole) {
  Ledger& memory = kernel_.memory;
  const auto list = [&](int count) { return memory.Array({FacetList{count, memory.Block(8)}}); };
  const auto pairs = [&](int value) {
    return memory.Array({FacetPairList{-1, memory.Array({FacetPair{value}})}});
  };
  // Each list says at which place of the kernel's record it stands.
  const tarn::FacetRecord source{tarn::FacetRecordKind{13},
                                 list(1),
                                 list(2),
                                 nullptr,
                                 4,
                                 list(5),
                                 list(6),
                                 list(7),
                                 8,
                                 9,
                                 list(10),
                                 pairs(11),
                                 12,
                                 pairs(13),
                                 pairs(14)};
  const void* items = source.list1->items;
  kernel_.On(&KernelGraphicsInterface::discreteTopology,
             [&](auto, auto, auto, auto, tarn::FacetOutput* output) {
               output->count = -1;
               output->records = memory.Array({source});
             });

  const DiscreteTopologyOptions options;
  FacetOutput output;
  ASSERT_EQ(api_->DiscreteTopology(0, nullptr, nullptr, &options, &output), 0);
  const FacetRecord& record = output.records[0];
  EXPECT_EQ(NumbersOf(record.kind, record.reserved1), (Numbers{15, 0}));
  EXPECT_EQ(NumbersIn(record.reserved2, 4), (Numbers{0, 0, 0, 0}));
  EXPECT_EQ(NumbersOf(record.pairs1->pairs->value1, record.pairs2->pairs->value1,
                      record.pairs3->pairs->value1),
            (Numbers{13, 14, 11}));
  EXPECT_EQ(NumbersOf(record.list1->count, record.list2->count, record.list4->count,
                      record.list5->count, record.list6->count, record.list7->count),
            (Numbers{1, 2, 5, 6, 7, 10}));
  EXPECT_EQ(record.list3, nullptr);
  EXPECT_NE(record.list1, source.list1);
  EXPECT_EQ(record.list1->items, items);
  EXPECT_EQ(record.list4, source.list4);
  EXPECT_EQ(memory.LiveBlocks(), 19U);
  system_->FreeDiscreteTopologyResult(&output);
}

TEST_F(FacetTest, ReleasingAKernelRecordSparesWhatIsHandedOver) {
  Ledger& memory = kernel_.memory;
  FacetList whole;
  int item = 0;
  tarn::FacetRecord record{.list1 = memory.Array({FacetList{1, &item}}),
                           .list4 = &whole,
                           .pairs3 = memory.Array({FacetPairList{1, memory.Array({FacetPair{}})}})};
  ReleaseKernelFacetRecord(services_.Memory(), &record);
  EXPECT_EQ(memory.LiveBlocks(), 0U);
  EXPECT_EQ(record.list1, nullptr);
  EXPECT_EQ(record.list4, &whole);
}

}  // namespace
}  // namespace vxapi::test
