// Fitting B-curves and B-surfaces to functions of the caller's.
//
// The kernel calls such a function while the fit runs, and decides what its pointers lead to. The
// code that the function returns goes back to the kernel; one that is not known becomes 1, and a
// null function answers 1. The library remembers the functions of each kind for the whole process,
// so two fits of one kind must not overlap, not even in different sessions.
#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"
#include "vxapi/parameter_types.h"

namespace vxapi {

/// Evaluates a curve for `ApiGeometry::CreateBCurveByFitCurve`.
using FitCurveEvaluationFunction = ErrorCode (*)(double parameter, std::int32_t derivativeCount,
                                                 Handedness handedness, void* context,
                                                 double* values);

/// Evaluates a surface for `ApiGeometry::CreateBSurfaceByFitSurface`.
using FitSurfaceEvaluationFunction = ErrorCode (*)(ParameterPair parameters,
                                                   std::int32_t uDerivativeCount,
                                                   std::int32_t vDerivativeCount,
                                                   Handedness uHandedness, Handedness vHandedness,
                                                   void* context, double* values);

/// Evaluates one of the functions of `ApiGeometry::CreateBCurveByFitting`.
using BCurveFittingEvaluationFunction = ErrorCode (*)(double parameter, void* context,
                                                      Flag wantDerivatives, double* values,
                                                      double* firstDerivatives,
                                                      double* secondDerivatives);

/// How many distinct functions one `BCurveFittingOptions` may name. Null counts as one of them.
inline constexpr std::int32_t kMaxBCurveFittingFunctions = 64;

/// Valid: 0, 1.
enum class FitCurveSourceKind : std::int32_t {};

/// Valid: 0-6.
enum class FitCurveStatus : std::int32_t {};

/// Valid: 0, 1.
enum class FitSurfaceSourceKind : std::int32_t {};

/// Valid: 0-7.
enum class FitSurfaceStatus : std::int32_t {};

/// Valid: 0, 1.
enum class BCurveFittingFunctionKind : std::int32_t {};

/// Valid: 0-2.
enum class BCurveFittingFunctionOption : std::int32_t {};

/// Valid: 0-11.
enum class BCurveFittingStatus : std::int32_t {};

struct FitCurveFunction {
  FitCurveEvaluationFunction function = nullptr;
  Word word1 = 0;
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  Flag flag1 = 0;
  Flag flag2 = 0;
  std::int32_t value3 = 0;
  Word word2 = 0;
};

struct FitCurveSource {
  FitCurveSourceKind kind{};
  std::int32_t value = 0;
  FitCurveFunction function;
};

struct FitCurveOptions {
  std::int32_t value1 = 0;
  FitCurveSource source;
  double realValue1 = 0;
  double realValue2 = 0;
  double realValue3 = 0;
  double realValue4 = 0;
  std::int32_t value2 = 0;
  Word word = 0;
  Flag flag = 0;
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
  std::int32_t value1 = 0;
  std::int32_t functionCount = 0;
  const BCurveFittingFunction* functions = nullptr;  ///< `functionCount` elements.
  Interval range;
  double realValue1 = 0;
  double realValue2 = 0;
  std::int32_t value2 = 0;
  Word word = 0;
};

/// Release `status` with `ApiSystem::FreeMemory`. Where the kernel writes nothing, `flag` is 1.
struct BCurveFittingResult {
  Flag flag = 0;
  BCurveFittingStatus* status = nullptr;  ///< One element, or null.
  Word word1 = 0;
  Word word2 = 0;
  Word word3 = 0;
};

}  // namespace vxapi
