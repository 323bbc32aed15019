// What the kernel calls in place of the caller's evaluation functions.
//
// Such a call carries nothing that says whose function is meant, so each trampoline finds it in a
// slot of its own. The slots are process-wide and not locked; they keep their function until the
// next is installed, and a trampoline whose slot holds none returns 1. The session is not kept,
// since no conversion in a trampoline needs one.
#pragma once

#include <cstdint>

#include "frame/kernel_services.h"
#include "tarn/fitting_types.h"
#include "vxapi/fitting_types.h"

namespace vxapi {

tarn::Status FitCurveEvaluationTrampoline(double parameter, std::int32_t derivativeCount,
                                          tarn::Handedness handedness, void* context,
                                          double* values);

tarn::Status FitSurfaceEvaluationTrampoline(const double* parameters, std::int32_t uDerivativeCount,
                                            std::int32_t vDerivativeCount,
                                            tarn::Handedness uHandedness,
                                            tarn::Handedness vHandedness, void* context,
                                            double* values);

/// The first of a pool of `kMaxBCurveFittingFunctions`.
tarn::Status BCurveFittingEvaluationTrampoline(double parameter, void* context,
                                               std::uint64_t wantDerivatives, double* values,
                                               double* firstDerivatives, double* secondDerivatives);

// Each puts a function into the slot of its kind and gives the trampoline that calls it.
void InstallFitCurveEvaluationFunction(const KernelServices* session,
                                       const FitCurveEvaluationFunction* function,
                                       tarn::FitCurveEvaluationFunction* trampoline);
void InstallFitSurfaceEvaluationFunction(const KernelServices* session,
                                         const FitSurfaceEvaluationFunction* function,
                                         tarn::FitSurfaceEvaluationFunction* trampoline);
void InstallBCurveFittingEvaluationFunction(const KernelServices* session,
                                            BCurveFittingEvaluationFunction function,
                                            tarn::BCurveFittingEvaluationFunction* trampoline);

/// Gives each element of `to` a trampoline that calls its own function in `from`, filling the pool
/// from its start; equal functions share one. Returns false if the pool is too small: the elements
/// left over then have a null function, rather than somebody else's.
bool InstallBCurveFittingEvaluationFunctions(const BCurveFittingFunction* from,
                                             tarn::BCurveFittingFunction* to, std::int32_t count);

}  // namespace vxapi
