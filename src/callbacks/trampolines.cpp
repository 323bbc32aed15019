#include "callbacks/trampolines.h"

#include <array>
#include <cstddef>
#include <utility>

#include "convert/parameter_mappings.h"
#include "frame/arguments.h"
#include "frame/error_codes.h"
#include "frame/memory.h"

namespace vxapi {
namespace {

constexpr std::size_t kPoolSize = kMaxBCurveFittingFunctions;

FitCurveEvaluationFunction fitCurveSlot = nullptr;
FitSurfaceEvaluationFunction fitSurfaceSlot = nullptr;
BCurveFittingEvaluationFunction bCurveFittingSlots[kPoolSize] = {};

template <class Function, class... Arguments>
tarn::Status Evaluate(Function function, Arguments... arguments) {
  return frame::ToStatus(function ? function(arguments...) : kFailure);
}

template <std::size_t kSlot>
tarn::Status PooledTrampoline(double parameter, void* context, std::uint64_t wantDerivatives,
                              double* values, double* firstDerivatives, double* secondDerivatives) {
  return Evaluate(bCurveFittingSlots[kSlot], parameter, context,
                  static_cast<Flag>(wantDerivatives != 0), values, firstDerivatives,
                  secondDerivatives);
}

template <std::size_t... kIndex>
constexpr auto MakePool(std::index_sequence<kIndex...> /*indices*/) {
  return std::array{&BCurveFittingEvaluationTrampoline, &PooledTrampoline<kIndex + 1>...};
}

constexpr auto kPool = MakePool(std::make_index_sequence<kPoolSize - 1>());

}  // namespace

tarn::Status FitCurveEvaluationTrampoline(double parameter, std::int32_t derivativeCount,
                                          tarn::Handedness handedness, void* context,
                                          double* values) {
  return Evaluate(fitCurveSlot, parameter, derivativeCount, In(handedness), context, values);
}

tarn::Status FitSurfaceEvaluationTrampoline(const double* parameters, std::int32_t uDerivativeCount,
                                            std::int32_t vDerivativeCount,
                                            tarn::Handedness uHandedness,
                                            tarn::Handedness vHandedness, void* context,
                                            double* values) {
  const ParameterPair pair =
      parameters ? ParameterPair{parameters[0], parameters[1]} : ParameterPair{};
  return Evaluate(fitSurfaceSlot, pair, uDerivativeCount, vDerivativeCount, In(uHandedness),
                  In(vHandedness), context, values);
}

tarn::Status BCurveFittingEvaluationTrampoline(double parameter, void* context,
                                               std::uint64_t wantDerivatives, double* values,
                                               double* firstDerivatives,
                                               double* secondDerivatives) {
  return PooledTrampoline<0>(parameter, context, wantDerivatives, values, firstDerivatives,
                             secondDerivatives);
}

void InstallFitCurveEvaluationFunction(const KernelServices* /*session*/,
                                       const FitCurveEvaluationFunction* function,
                                       tarn::FitCurveEvaluationFunction* trampoline) {
  fitCurveSlot = *function;
  *trampoline = FitCurveEvaluationTrampoline;
}

void InstallFitSurfaceEvaluationFunction(const KernelServices* /*session*/,
                                         const FitSurfaceEvaluationFunction* function,
                                         tarn::FitSurfaceEvaluationFunction* trampoline) {
  fitSurfaceSlot = *function;
  *trampoline = FitSurfaceEvaluationTrampoline;
}

void InstallBCurveFittingEvaluationFunction(const KernelServices* /*session*/,
                                            BCurveFittingEvaluationFunction function,
                                            tarn::BCurveFittingEvaluationFunction* trampoline) {
  bCurveFittingSlots[0] = function;
  *trampoline = BCurveFittingEvaluationTrampoline;
}

bool InstallBCurveFittingEvaluationFunctions(const BCurveFittingFunction* from,
                                             tarn::BCurveFittingFunction* to, std::int32_t count) {
  if (!from || !to) return true;
  bool complete = true;
  std::size_t used = 0;
  for (std::size_t i = 0, end = frame::ElementCount(count); i < end; ++i) {
    std::size_t slot = 0;
    while (slot < used && bCurveFittingSlots[slot] != from[i].function) ++slot;
    if (slot == kPoolSize) {
      to[i].function = nullptr;
      complete = false;
    } else {
      if (slot == used) bCurveFittingSlots[used++] = from[i].function;
      to[i].function = kPool[slot];
    }
  }
  return complete;
}

}  // namespace vxapi
