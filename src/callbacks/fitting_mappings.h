// Mappings of the records that hold evaluation functions, and of the results of fitting.
#pragma once

#include <cstdint>

#include "callbacks/trampolines.h"
#include "convert/basic_mappings.h"
#include "frame/mapping.h"
#include "tarn/fitting_types.h"
#include "vxapi/fitting_types.h"

namespace vxapi {

/// The kernel gets a trampoline in place of the caller's function. No function comes back from it.
struct ThroughTrampoline : frame::BasicRule {
  static bool Convert(const KernelServices* session, const FitCurveFunction& from,
                      tarn::FitCurveFunction& to) {
    InstallFitCurveEvaluationFunction(session, &from.function, &to.function);
    return true;
  }
  static bool Convert(const KernelServices* session, const FitSurfaceFunction& from,
                      tarn::FitSurfaceFunction& to) {
    InstallFitSurfaceEvaluationFunction(session, &from.function, &to.function);
    return true;
  }
  static bool Convert(const KernelServices* session, const BCurveFittingFunction& from,
                      tarn::BCurveFittingFunction& to) {
    InstallBCurveFittingEvaluationFunction(session, from.function, &to.function);
    return true;
  }
  /// From the kernel.
  static bool Convert(const KernelServices* /*session*/, const auto& /*from*/, auto& /*to*/) {
    return true;
  }
};

/// Converted one by one, the elements would all share the first trampoline.
struct TrampolineForEachFunction : frame::BasicRule {
  static bool Convert(const KernelServices* /*session*/, const BCurveFittingOptions& from,
                      tarn::BCurveFittingOptions& to) {
    return InstallBCurveFittingEvaluationFunctions(from.functions, to.functions,
                                                   from.functionCount);
  }
  static bool Convert(const KernelServices* /*session*/, const tarn::BCurveFittingOptions& /*from*/,
                      BCurveFittingOptions& /*to*/) {
    return true;
  }
};

VXAPI_ENUM(FitCurveSourceKind, Identity(0, 1));
VXAPI_ENUM(FitCurveStatus, Identity(0, 6));
VXAPI_ENUM(FitSurfaceSourceKind, Identity(0, 1));
VXAPI_ENUM(FitSurfaceStatus, Identity(0, 7));
VXAPI_ENUM(BCurveFittingFunctionKind, Identity(0, 1));
VXAPI_ENUM(BCurveFittingFunctionOption, Identity(0, 2));
VXAPI_ENUM(BCurveFittingStatus, Identity(0, 11), SingleToKernel, SingleFromKernel);

VXAPI_RECORD(FitCurveFunction, PublicOnly(function), KernelOnly(function),
             ByHand(ThroughTrampoline), Value(word1), Value(value1), Value(value2), Value(flag1),
             Value(flag2), Value(value3), Value(word2));
VXAPI_RECORD(FitCurveSource, Value(kind), Value(value), Value(function));
VXAPI_RECORD(FitCurveOptions, Value(value1), Value(source), Value(realValue1), Value(realValue2),
             Value(realValue3), Value(realValue4), Value(value2), Value(word), Value(flag));
VXAPI_RECORD(FitCurveResult, Value(status), Value(realValue1), Value(realValue2), Value(realValue3),
             SingleFromKernel);

VXAPI_RECORD(FitSurfaceFunction, PublicOnly(function), KernelOnly(function),
             ByHand(ThroughTrampoline), Value(word1), Value(value1), Value(value2), Value(flag1),
             Value(flag2), Value(flag3), Value(flag4), Value(value3), Value(word2), Value(value4),
             Value(word3));
VXAPI_RECORD(FitSurfaceSource, Value(kind), Value(value), Value(function));
VXAPI_RECORD(FitSurfaceOptions, Value(value1), Value(source), Value(realValues), Value(value2),
             Value(word1), Value(value3), Value(word2));
VXAPI_RECORD(FitSurfaceResult, Value(status), Value(word1), Value(word2), Value(word3),
             Value(word4), SingleFromKernel);

VXAPI_RECORD(BCurveFittingFunction, Value(kind), PublicOnly(function), KernelOnly(function),
             ByHand(ThroughTrampoline), Value(word1), Value(value), Value(word2), Value(word3),
             Value(word4), Value(option), Value(flag));
VXAPI_RECORD(BCurveFittingOptions, Value(value1), Value(functionCount),
             Array(functions, functionCount), ByHand(TrampolineForEachFunction), Value(range),
             Value(realValue1), Value(realValue2), Value(value2), Value(word));
VXAPI_RECORD(BCurveFittingResult, Value(flag), Pointer(status), Value(word1), Value(word2),
             Value(word3), SingleFromKernel);

/// `ConvertBCurveFittingFunctionArrayToKernel` gives each function its own trampoline too.
template <>
inline void frame::ArrayConverter<BCurveFittingFunction, tarn::BCurveFittingFunction,
                                  0>::operator()(const KernelServices* session,
                                                 const BCurveFittingFunction* from,
                                                 tarn::BCurveFittingFunction** to,
                                                 std::int32_t count) const {
  ConvertArray(session, from, *to, count);
  InstallBCurveFittingEvaluationFunctions(from, *to, count);
}

}  // namespace vxapi
