/*
 * Starts and stops the kernel's engine and wraps it in an `ApiEngine` object kept for the process.
 * `StartEngine` has to come first: it stores the wrapper in `holder`, and the wrapper then creates
 * sessions and keeps them in its own list. The pointers given to callers are borrowed, so they end
 * when `StopEngine` resets the holder.
 */
#include "vxapi/engine.h"

#include <memory>
#include <new>
#include <vector>

#include "engine/factories.h"
#include "frame/error_codes.h"
#include "frame/memory.h"

namespace vxapi {
namespace {

class ApiEngineImpl final : public ApiEngine {
 public:
  explicit ApiEngineImpl(KernelEngineInterface* kernel) : kernel_(kernel) {}

  ErrorCode CreateSession(const SessionOptions* options, ApiSession** session) override {
    // Clearing the output first means that the failures below leave null rather than an old
    // pointer.
    if (session) *session = nullptr;
    if (!options || !session) return kFailure;

    tarn::KernelSessionStartRecord record{options->value1, options->value2};
    KernelSessionInterface* kernelSession = kernel_->createSession(&record);
    if (!kernelSession) return kFailure;
    // Only running out of memory is turned into an error code here; other exceptions would pass
    // through.
    try {
      *session = sessions_.emplace_back(MakeApiSession(kernelSession, kernel_)).get();
    } catch (const std::bad_alloc&) {
      return kFailure;
    }
    return kSuccess;
  }

  // The session object stays in the list: the kernel does not say which one an identifier names.
  ErrorCode DeleteSession(SessionId id) override {
    return frame::ToErrorCode(kernel_->deleteSession(id));
  }

  ErrorCode GetSessionIds(SessionIdList* ids) override {
    if (!ids) return kFailure;
    frame::Temporary<tarn::SessionIdList> list;
    const tarn::Status status = kernel_->getSessionIds(&list.value);
    *ids = list.value;
    return frame::ToErrorCode(status);
  }

 private:
  KernelEngineInterface* kernel_;
  // Holds pointers rather than the sessions themselves, so growth of the vector leaves the
  // addresses given out valid.
  std::vector<std::unique_ptr<ApiSession>> sessions_;
};

/// The engine of the process. Unloading the library destroys it without calling the kernel.
constinit std::unique_ptr<ApiEngine> holder;

}  // namespace

std::unique_ptr<ApiEngine> MakeApiEngine(KernelEngineInterface* engine) {
  return std::make_unique<ApiEngineImpl>(engine);
}

ErrorCode StartEngine(const EngineOptions* options, ApiEngine** engine) {
  if (engine) *engine = nullptr;
  if (!options || !engine) return kFailure;

  tarn::KernelEngineStartRecord record{options->value1, options->value2};
  KernelEngineInterface* kernel = nullptr;
  const ErrorCode code = frame::ToErrorCode(startEngine(&record, &kernel));
  if (code != kSuccess) return code;
  if (!kernel) return kFailure;
  try {
    // Replaces and destroys an earlier engine object, together with the sessions in its list.
    holder = MakeApiEngine(kernel);
  } catch (const std::bad_alloc&) {
    return kFailure;
  }
  *engine = holder.get();
  return kSuccess;
}

ErrorCode StopEngine() {
  const tarn::Status status = stopEngine();
  // Without a stored engine the kernel's status is dropped, so a second stop in a row returns
  // `kSuccess`.
  if (!holder) return kSuccess;
  holder.reset();
  return frame::ToErrorCode(status);
}

}  // namespace vxapi
