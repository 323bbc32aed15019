// The evaluation functions of the three fitting operations.

#define FAMILIES_FROM "src/callbacks/fitting"
#include "support/families.h"

#include <utility>
#include <vector>

#include "callbacks/fitting_mappings.h"
#include "support/api_test.h"

namespace vxapi::test {
namespace {

using Reals = std::vector<double>;

/// An evaluation function's context: it notes its other arguments here and returns `code`.
struct Probe {
  ErrorCode code = 0;
  Reals numbers;
  std::vector<double*> pointers;

  template <class... T>
  static ErrorCode Note(void* context, std::vector<double*> pointers, T... numbers) {
    auto* probe = static_cast<Probe*>(context);
    probe->numbers = {static_cast<double>(numbers)...};
    probe->pointers = std::move(pointers);
    return probe->code;
  }
};

/// Distinct functions, each of which writes its own number.
template <int kNumber>
ErrorCode Numbered(double, void*, Flag, double* values, double*, double*) {
  *values = kNumber;
  return 0;
}

template <int... kNumber>
std::vector<BCurveFittingFunction> NumberedFunctions(std::integer_sequence<int, kNumber...>) {
  return {{{}, Numbered<kNumber>}...};
}

double NumberOf(const tarn::BCurveFittingFunction& element) {
  double number = -1;
  element.function(0, nullptr, 0, &number, nullptr, nullptr);
  return number;
}

class FittingTest : public ApiTest {
 protected:
  ErrorCode Fit(const std::vector<BCurveFittingFunction>& functions) {
    const BCurveFittingOptions options{0, static_cast<std::int32_t>(functions.size()),
                                       functions.data()};
    return api_->CreateBCurveByFitting(&options, nullptr, nullptr);
  }

  ApiGeometry* api_ = Get(&ApiSession::GetApiGeometry);
  Probe probe_;
  double values_[3] = {};
};

TEST_F(FittingTest, ACurveFunctionGetsPublicArgumentsAndItsCodeIsMapped) {
  FitCurveOptions options;
  options.source.function.function = [](double t, std::int32_t count, Handedness side,
                                        void* context, double* values) {
    return Probe::Note(context, {values}, t, count, Number(side));
  };
  kernel_.On(&KernelGeometryInterface::createBCurveByFitCurve,
             [&](tarn::FitCurveOptions* received, auto, auto) {
               const auto evaluate = received->source.function.function;
               for (const auto& [code, status] : {std::pair{0, 0}, {300, 300}, {20, 1}}) {
                 probe_.code = code;
                 EXPECT_EQ(Number(evaluate(0.5, 2, tarn::Handedness{1}, &probe_, values_)), status);
               }
               EXPECT_EQ(probe_.numbers, (Reals{0.5, 2, 1}));
               evaluate(0.5, 2, tarn::Handedness{2}, &probe_, values_);
               EXPECT_EQ(probe_.numbers, (Reals{0.5, 2, 0}));
             });
  EXPECT_EQ(api_->CreateBCurveByFitCurve(&options, nullptr, nullptr), 0);
  EXPECT_EQ(probe_.pointers, std::vector<double*>{values_});
}

TEST_F(FittingTest, ASurfaceFunctionGetsItsParametersByValueAndZerosForNull) {
  FitSurfaceOptions options;
  options.source.function.function = [](ParameterPair at, std::int32_t uCount, std::int32_t vCount,
                                        Handedness uSide, Handedness vSide, void* context,
                                        double* values) {
    return Probe::Note(context, {values}, at.u, at.v, uCount, vCount, Number(uSide), Number(vSide));
  };
  kernel_.On(&KernelGeometryInterface::createBSurfByFitSurface,
             [&](tarn::FitSurfaceOptions* received, auto, auto) {
               using Side = tarn::Handedness;
               const auto evaluate = received->source.function.function;
               const double at[] = {0.25, 0.75};
               EXPECT_EQ(Number(evaluate(at, 2, 3, Side{1}, Side{7}, &probe_, values_)), 0);
               EXPECT_EQ(probe_.numbers, (Reals{0.25, 0.75, 2, 3, 1, 0}));
               evaluate(nullptr, 2, 3, Side{7}, Side{1}, &probe_, values_);
               EXPECT_EQ(probe_.numbers, (Reals{0, 0, 2, 3, 0, 1}));
             });
  EXPECT_EQ(api_->CreateBSurfaceByFitSurface(&options, nullptr, nullptr), 0);
  EXPECT_EQ(probe_.pointers, std::vector<double*>{values_});
}

TEST_F(FittingTest, AFittingFunctionGetsTrueForAnyValueButZero) {
  const auto function = [](double t, void* context, Flag flag, double* a, double* b, double* c) {
    return Probe::Note(context, {a, b, c}, t, flag);
  };
  kernel_.On(&KernelGeometryInterface::createBCurveByFitting,
             [&](tarn::BCurveFittingOptions* received, auto, auto) {
               for (const auto& [value, flag] : {std::pair{0ULL, 0.0}, {256, 1}, {1ULL << 40, 1}}) {
                 received->functions->function(0.5, &probe_, value, values_, values_ + 1,
                                               values_ + 2);
                 EXPECT_EQ(probe_.numbers, (Reals{0.5, flag}));
               }
             });
  EXPECT_EQ(Fit({{{}, function}}), 0);
  EXPECT_EQ(probe_.pointers, (std::vector<double*>{values_, values_ + 1, values_ + 2}));
}

TEST_F(FittingTest, EachElementReachesItsOwnFunctionAndEqualFunctionsShareASlot) {
  auto functions = NumberedFunctions(std::make_integer_sequence<int, 64>());
  functions.push_back(functions[5]);
  kernel_.On(&KernelGeometryInterface::createBCurveByFitting,
             [](tarn::BCurveFittingOptions* received, auto, auto) {
               for (int i = 0; i < 64; ++i) EXPECT_EQ(NumberOf(received->functions[i]), i);
               EXPECT_EQ(received->functions[64].function, received->functions[5].function);
             });
  EXPECT_EQ(Fit(functions), 0);
}

TEST_F(FittingTest, MoreFunctionsThanSlotsAreRefusedAndTheNextFitHasThePoolAgain) {
  kernel_.calls.clear();
  EXPECT_EQ(Fit(NumberedFunctions(std::make_integer_sequence<int, 65>())), 1);
  EXPECT_EQ(kernel_.calls, Names());

  kernel_.On(&KernelGeometryInterface::createBCurveByFitting,
             [](tarn::BCurveFittingOptions* received, auto, auto) {
               EXPECT_EQ(
                   (Reals{NumberOf(received->functions[0]), NumberOf(received->functions[1])}),
                   (Reals{64, 3}));
             });
  EXPECT_EQ(Fit({{{}, Numbered<64>}, {{}, Numbered<3>}}), 0);
}

TEST_F(FittingTest, TheArrayConverterUsesThePoolFromItsFirstTrampoline) {
  const BCurveFittingFunction functions[] = {{{}, Numbered<7>}, {{}, Numbered<8>}};
  tarn::BCurveFittingFunction converted[2];
  tarn::BCurveFittingFunction* place = converted;
  ConvertBCurveFittingFunctionArrayToKernel(&services_, functions, &place, 2);
  EXPECT_EQ(converted[0].function, &BCurveFittingEvaluationTrampoline);
  EXPECT_EQ((Reals{NumberOf(converted[0]), NumberOf(converted[1])}), (Reals{7, 8}));

  BCurveFittingFunction back{{}, Numbered<9>};
  ConvertBCurveFittingFunctionFromKernel(&services_, converted, &back);
  EXPECT_EQ(back.function, &Numbered<9>);
}

TEST_F(FittingTest, ANullFunctionGetsATrampolineThatAnswersOne) {
  kernel_.On(&KernelGeometryInterface::createBCurveByFitCurve,
             [](tarn::FitCurveOptions* received, auto, auto) {
               EXPECT_EQ(Number(received->source.function.function(0, 0, {}, nullptr, nullptr)), 1);
             });
  kernel_.On(
      &KernelGeometryInterface::createBSurfByFitSurface,
      [](tarn::FitSurfaceOptions* received, auto, auto) {
        EXPECT_EQ(
            Number(received->source.function.function(nullptr, 0, 0, {}, {}, nullptr, nullptr)), 1);
      });
  kernel_.On(
      &KernelGeometryInterface::createBCurveByFitting,
      [](tarn::BCurveFittingOptions* received, auto, auto) {
        EXPECT_EQ(Number(received->functions[1].function(0, nullptr, 0, nullptr, nullptr, nullptr)),
                  1);
      });
  const FitCurveOptions curve;
  const FitSurfaceOptions surface;
  EXPECT_EQ(api_->CreateBCurveByFitCurve(&curve, nullptr, nullptr), 0);
  EXPECT_EQ(api_->CreateBSurfaceByFitSurface(&surface, nullptr, nullptr), 0);
  EXPECT_EQ(Fit({{{}, Numbered<1>}, {}}), 0);
}

}  // namespace
}  // namespace vxapi::test
