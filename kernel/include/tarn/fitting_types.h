// Fitting B-curves and B-surfaces to functions that the kernel calls back.
#pragma once

#include <cstdint>

#include "tarn/basic_types.h"
#include "tarn/parameter_types.h"

namespace tarn {

using FitCurveEvaluationFunction = Status (*)(double parameter, std::int32_t derivativeCount,
                                              Handedness handedness, void* context, double* values);

/// `parameters` points to u and v; null stands for two zeros.
using FitSurfaceEvaluationFunction = Status (*)(const double* parameters,
                                                std::int32_t uDerivativeCount,
                                                std::int32_t vDerivativeCount,
                                                Handedness uHandedness, Handedness vHandedness,
                                                void* context, double* values);

using BCurveFittingEvaluationFunction = Status (*)(double parameter, void* context,
                                                   std::uint64_t wantDerivatives, double* values,
                                                   double* firstDerivatives,
                                                   double* secondDerivatives);

enum class FitCurveSourceKind : std::int32_t {};
enum class FitCurveStatus : std::int32_t {};
enum class FitSurfaceSourceKind : std::int32_t {};
enum class FitSurfaceStatus : std::int32_t {};
enum class BCurveFittingFunctionKind : std::int32_t {};
enum class BCurveFittingFunctionOption : std::int32_t {};
enum class BCurveFittingStatus : std::int32_t {};

struct FitCurveFunction {
  FitCurveEvaluationFunction function = nullptr;
  Word word1 = 0;
  std::int32_t value1 = 3;
  std::int32_t value2 = 0;
  Flag flag1 = 0;
  Flag flag2 = 0;
  std::int32_t value3 = 0;
  Word word2 = 0;
};

struct FitCurveSource {
  FitCurveSourceKind kind{1};
  std::int32_t value = 0;
  FitCurveFunction function;
};

struct FitCurveOptions {
  std::int32_t value1 = 0;
  FitCurveSource source;
  double realValue1 = 0;
  double realValue2 = 0;
  double realValue3 = 1e-6;
  double realValue4 = 0;
  std::int32_t value2 = 0;
  Word word = 0;
  Flag flag = 1;
};

struct FitCurveResult {
  FitCurveStatus status{};
  double realValue1 = 0;
  double realValue2 = 0;
  double realValue3 = 0;
};

struct FitSurfaceFunction {
  FitSurfaceEvaluationFunction function = nullptr;
  Word word1 = 0;
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  Flag flag1 = 0;
  Flag flag2 = 0;
  Flag flag3 = 0;
  Flag flag4 = 0;
  std::int32_t value3 = 0;
  Word word2 = 0;
  std::int32_t value4 = 0;
  Word word3 = 0;
};

struct FitSurfaceSource {
  FitSurfaceSourceKind kind{};
  std::int32_t value = 0;
  FitSurfaceFunction function;
};

struct FitSurfaceOptions {
  std::int32_t value1 = 0;
  FitSurfaceSource source;
  double realValues[6] = {};
  std::int32_t value2 = 0;
  Word word1 = 0;
  std::int32_t value3 = 0;
  Word word2 = 0;
};

struct FitSurfaceResult {
  FitSurfaceStatus status{};
  Word word1 = 0;
  Word word2 = 0;
  Word word3 = 0;
  Word word4 = 0;
};

struct BCurveFittingFunction {
  BCurveFittingFunctionKind kind{};
  BCurveFittingEvaluationFunction function = nullptr;
  Word word1 = 0;
  std::int32_t value = 0;
  Word word2 = 0;
  Word word3 = 0;
  Word word4 = 0;
  BCurveFittingFunctionOption option{};
  Flag flag = 0;
};

struct BCurveFittingOptions {
  std::int32_t value1 = 1;
  std::int32_t functionCount = 0;
  BCurveFittingFunction* functions = nullptr;
  Interval range{0, 1};
  double realValue1 = 1e-5;
  double realValue2 = 0;
  std::int32_t value2 = 0;
  Word word = 0;
};

struct BCurveFittingResult {
  Flag flag = 1;
  BCurveFittingStatus* status = nullptr;
  Word word1 = 0;
  Word word2 = 0;
  Word word3 = 0;
};

}  // namespace tarn
