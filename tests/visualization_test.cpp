#include "support/families.h"
#include "support/sweep.h"

#include <array>
#include <bit>
#include <vector>

#include "impl/visualization_mappings.h"

namespace vxapi::test {
namespace {

/// Notes the first value of each `Begin`.
struct Output final : ILegacyGraphicOutputCallbacks {
  void Begin(const LegacyGoSlot2Code*, std::int32_t value, std::int32_t, const LegacyGoSlot2Option*,
             LegacyGoReturnCode*) override {
    begun.push_back(value);
  }
  void OpenGroup(const LegacyGoSlot0Code*, std::int32_t, std::int32_t, Word,
                 const LegacyGoSlot0Item*, Word, const LegacyGoSlot0Data*,
                 LegacyGoReturnCode*) override {}
  void CloseGroup(const LegacyGoSlot0Code*, std::int32_t, std::int32_t, Word,
                  const LegacyGoSlot0Item*, Word, const LegacyGoSlot0Data*,
                  LegacyGoReturnCode*) override {}
  void OutputPrimitive(const LegacyGoSlot3Code*, std::int32_t, std::int32_t, Word,
                       const LegacyGoSlot3Item*, Word, const LegacyGoSlot3Data*,
                       LegacyGoReturnCode*) override {}
  void OutputSegment(const LegacyGoSlot4Code*, std::int32_t, std::int32_t, Word,
                     const LegacyGoSlot4Item*, Word, const LegacyGoSlot4Data*,
                     LegacyGoReturnCode*) override {}
  void End(const LegacyGoSlot5Code*, std::int32_t, const LegacyGoSlot5Option*, Word,
           const LegacyGoSlot5Data*, LegacyGoReturnCode*) override {}

  Numbers begun;
};

class VisualizationTest : public SweepTest {
 protected:
  using Api = ApiVisualization;
  Api* api_ = Get(&ApiSession::GetApiVisualization);
};

TEST_F(VisualizationTest, Sweep) {
  // clang-format off
  Sweep(api_, 7, {
    Row(&Api::BodyPickTopologies, "pickBodies",
        {In(3), In(4), Out(5, &ApiSystem::FreeBodyPickTopologiesResult)}),
    Row(&Api::RenderGeometry, "renderGeometry", {In(3)}),
    Row(&Api::RenderTopologyFacet, "renderTopoFacet", {In(4)}),
    Row(&Api::RenderTopologyLine, "renderTopoLine", {In(4)}),
    Reserved(&Api::UnsupportedOperation1),
    Reserved(&Api::UnsupportedOperation2),
    Reserved(&Api::UnsupportedOperation3),
  });
  // clang-format on
}

TEST_F(VisualizationTest, PickingRenumbersClassesAndCopiesEachListByItsOwnCount) {
  kernel_.On(
      &KernelGraphicsInterface::pickBodies,
      [&](auto, auto, auto, auto, tarn::BodyPickOptions* options, tarn::BodyPickResult* result) {
        EXPECT_EQ(NumbersIn(options->classes, options->classCount), (Numbers{2, 16}));
        const auto items = [&] { return kernel_.memory.Array<BodyPickItem>({{1}, {2}, {3}}); };
        *result = {-1, items(), 0, 3, items(), 0, 2, items(), 0};
      });
  const PickRay ray;
  const EntityClass classes[] = {EntityClass{1}, EntityClass{12}};
  const BodyPickOptions options{.classCount = 2, .classes = classes};
  BodyPickResult result;
  EXPECT_EQ(api_->BodyPickTopologies(0, nullptr, nullptr, &ray, &options, &result), 0);
  const Ledger& memory = kernel_.memory;
  EXPECT_EQ(NumbersOf(memory.SizeOf(result.items1), memory.SizeOf(result.items2),
                      memory.SizeOf(result.items3)),
            (Numbers{40, 120, 80}));
  system_->FreeBodyPickTopologiesResult(&result);
}

TEST_F(VisualizationTest, RenderGeometryExchangesItsTwoRealValuesAfterThreeZeros) {
  kernel_.On(&KernelGraphicsInterface::renderGeometry, [](auto, auto, auto,
                                                          tarn::RenderGeometryOptions* options) {
    EXPECT_EQ(NumbersOf(options->value, options->option1, options->option3, options->option2),
              (Numbers{21, 4, 0, 2}));
    const auto values = std::bit_cast<std::array<double, 7>>(*options);
    EXPECT_EQ(std::vector(values.begin() + 2, values.end()),
              (std::vector{0.0, 0.0, 0.0, 2.5, 1.5}));
  });
  const RenderGeometryOptions options{21,
                                      RenderGeometryOption1{6},
                                      1.5,
                                      2.5,
                                      77,
                                      RenderGeometryOption3{0},
                                      RenderGeometryOption2{2}};
  EXPECT_EQ(api_->RenderGeometry(0, nullptr, nullptr, &options), 0);
}

TEST_F(VisualizationTest, RenderTopologyFacetDropsTheFourthPairAndAddsAZero) {
  kernel_.On(&KernelGraphicsInterface::renderTopoFacet,
             [](auto, auto, auto, auto, tarn::RenderTopologyFacetOptions* options) {
               const auto& [value, option, f1, r1, f2, r2, f3, r3, f4, r4, f5, r5, f6, r6, f7, r7,
                            f8, r8] = options->settings;
               EXPECT_EQ(NumbersOf(value, option), (Numbers{21, 1}));
               EXPECT_EQ(NumbersOf(f1, f2, f3, f4, f5, f6, f7, f8),
                         (Numbers{1, 2, 3, 5, 6, 7, 8, 9}));
               EXPECT_EQ(NumbersOf(r1, r2, r3, r4, r5, r6, r7, r8),
                         (Numbers{10, 20, 30, 50, 60, 70, 80, 90}));
               EXPECT_EQ(NumbersOf(options->modes.option2, options->modes.value3), (Numbers{1, 0}));
             });
  const RenderTopologyFacetOptions options{
      {21, FacetOption{2}, 0, 1, 10, 2, 20, 3, 30, 4, 40, 5, 50, 6, 60, 7, 70, 8, 80, 9, 90},
      {.option2 = RenderFacetOption2{3}}};
  EXPECT_EQ(api_->RenderTopologyFacet(0, nullptr, nullptr, 0, &options), 0);
}

TEST_F(VisualizationTest, TheLatestCallbacksNamedStayBoundAfterTheCall) {
  TarnIApiGoCallbacks* received = nullptr;
  const auto receive = [&](auto, auto, auto, auto, auto* options) {
    received = options->callbacks;
  };
  kernel_.On(&KernelGraphicsInterface::renderTopoFacet, receive);
  kernel_.On(&KernelGraphicsInterface::renderTopoLine, receive);
  const auto renderLines = [&](ILegacyGraphicOutputCallbacks* output) {
    const LegacyGraphicOutputCallbacks callbacks{output};
    const RenderTopologyLineOptions options{.callbacks = &callbacks};
    EXPECT_EQ(api_->RenderTopologyLine(0, nullptr, nullptr, 0, &options), 0);
  };

  Output first;
  const LegacyGraphicOutputCallbacks callbacks{&first};
  const RenderTopologyFacetOptions options{.callbacks = &callbacks};
  EXPECT_EQ(api_->RenderTopologyFacet(0, nullptr, nullptr, 0, &options), 0);
  TarnIApiGoCallbacks* adapter = received;
  ASSERT_NE(adapter, nullptr);
  const auto begin = [adapter](std::int32_t value) {
    const tarn::LegacyGoSlot2Code code{};
    const tarn::LegacyGoSlot2Option option{};
    tarn::LegacyGoReturnCode result{};
    adapter->begin(&code, value, 0, &option, &result);
  };
  begin(1);

  renderLines(nullptr);
  EXPECT_EQ(received, nullptr);
  begin(2);

  Output second;
  renderLines(&second);
  EXPECT_EQ(received, adapter);
  begin(3);

  EXPECT_EQ(first.begun, (Numbers{1, 2}));
  EXPECT_EQ(second.begun, Numbers{3});
}

}  // namespace
}  // namespace vxapi::test
