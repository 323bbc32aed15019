// The adapters of the error handler.
#pragma once

#include "callbacks/adapter.h"
#include "convert/error_mappings.h"
#include "tarn/callback_types.h"
#include "vxapi/callback_types.h"

namespace vxapi {

class InnerTarnIApiErrorHandlerCallback final
    : public Adapter<TarnIApiErrorHandlerCallback, IErrorHandlerCallback> {
 public:
  tarn::Status handleError(const tarn::ErrorReport* report) override {
    return frame::ToStatus(ForwardOr(kFailure, &Wrapped::HandleError, InAllocated(report)));
  }
};

class InnerIErrorHandlerCallback final
    : public Adapter<IErrorHandlerCallback, TarnIApiErrorHandlerCallback> {
 public:
  ErrorCode HandleError(const ErrorReport* report) override {
    return frame::ToErrorCode(
        ForwardOr(tarn::Status{kFailure}, &Wrapped::handleError, InAllocated(report)));
  }
};

VXAPI_CALLBACK(InnerTarnIApiErrorHandlerCallback, InnerIErrorHandlerCallback);

VXAPI_RECORD(ErrorHandlerCallbackRecord, Value(callback), SingleFromKernel);
VXAPI_NAMES(ErrorHandlerCallbacks);

inline constexpr adapters::Converter<IErrorHandlerCallback, TarnIApiErrorHandlerCallback>
    ConvertErrorHandlerCallbackToKernel;
inline constexpr adapters::Converter<TarnIApiErrorHandlerCallback, IErrorHandlerCallback>
    ConvertErrorHandlerCallbackFromKernel;

}  // namespace vxapi
