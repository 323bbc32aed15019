#include "vxapi/debug.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "callbacks/error_adapters.h"
#include "callbacks/function_names.h"
#include "callbacks/watch_adapters.h"
#include "frame/call.h"
#include "impl/debug_mappings.h"
#include "impl/factories.h"

namespace vxapi {
namespace {

/// The argument wrapper for an array of function names, which only this interface has.
class KernelNames : public frame::Buffer<const char*> {
 public:
  KernelNames(const char* const* names, std::int32_t count) : Buffer(count), names_(names) {}

  bool Prepare(const KernelServices* /*session*/) {
    const std::size_t size = frame::ElementCount(count_);
    if (size == 0) return true;
    if (!names_ || !Reserve()) return false;
    std::transform(names_, names_ + size, elements_, KernelFunctionName);
    return true;
  }

 private:
  const char* const* names_;
};

class ApiDebugImpl final : public frame::Implementation<ApiDebug> {
 public:
  using Implementation::Implementation;

  ErrorCode ErrorGetCallbacks(ErrorHandlerCallbacks* callbacks) override {
    return Call(&KernelSessionInterface::errorGetCallbacks, Out(callbacks));
  }

  ErrorCode ErrorGetLast(Flag* wasError, ErrorReport* report) override {
    return Call(&KernelSessionInterface::errorGetLast, wasError, Out(report));
  }

  ErrorCode ErrorRaise(const ErrorReport* report) override {
    return Call(&KernelSessionInterface::errorRaise, In(report));
  }

  ErrorCode ErrorRegisterCallbacks(const ErrorHandlerCallbacks* callbacks) override {
    return Registration<IErrorHandlerCallback>().UndoIfFailed(
        Call(&KernelSessionInterface::registerErrorHandlerCallback, In(callbacks)));
  }

  ErrorCode DebugBodyCompare(EntityId firstBody, EntityId secondBody,
                             const BodyCompareOptions* options,
                             BodyCompareResult* result) override {
    return Call(&KernelSessionInterface::debugBodyCompare, firstBody, secondBody, In(options),
                Out(result));
  }

  ErrorCode DebugSessionWatchClasses(const EntityClassList* createdClasses,
                                     const WatchCreateCallbacks* onCreate,
                                     const EntityClassList* destroyedClasses,
                                     const WatchDestroyCallbacks* onDestroy) override {
    return Registration<IWatchCreateCallback, IWatchDestroyCallback>().UndoIfFailed(
        Call(&KernelSessionInterface::debugSessionWatchClasses, In(createdClasses),
             InCallback(onCreate), In(destroyedClasses), InCallback(onDestroy)));
  }

  ErrorCode DebugSessionWatchFunctions(std::int32_t count, const char* const* names,
                                       void* entryContext, void* exitContext,
                                       const WatchFunctionEntryCallbacks* onEntry,
                                       const WatchFunctionExitCallbacks* onExit) override {
    return Registration<IWatchFunctionEntryCallback, IWatchFunctionExitCallback>().UndoIfFailed(
        Call(&KernelSessionInterface::debugSessionWatchFunctions, count, KernelNames(names, count),
             entryContext, exitContext, InCallback(onEntry), InCallback(onExit)));
  }

  ErrorCode GetReport(EntityId report, Report* contents) override {
    return Call(&KernelSessionInterface::getReport, report, Out(contents));
  }

  ErrorCode ClearReport(EntityId report) override {
    return Call(&KernelSessionInterface::clearReport, report);
  }

  ErrorCode CloseReport(EntityId report) override {
    return Call(&KernelSessionInterface::closeReport, report);
  }

  ErrorCode CreateReport(const char* name, EntityId* report) override {
    return Call(&KernelSessionInterface::createReport, name, report);
  }

  ErrorCode DeleteReport(EntityId report) override {
    return Call(&KernelSessionInterface::deleteReport, report);
  }

  ErrorCode GetReportByName(const char* name, EntityId* report) override {
    return Call(&KernelSessionInterface::getReportByName, name, report);
  }

  ErrorCode ReportIsOpen(EntityId report, Flag* open) override {
    return Call(&KernelSessionInterface::reportIsOpen, report, open);
  }

  ErrorCode ReportSetFunction(EntityId report, const char* function) override {
    return Call(&KernelSessionInterface::reportSetFunction, report, function);
  }

  ErrorCode WriteLogRecord(const char* text) override {
    return Call(&KernelSessionInterface::writeLogRecord, text);
  }

  ErrorCode UnsupportedOperation1() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation2() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation3() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation4() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation5() override { return kNotImplemented; }

  ErrorCode DebugStartBehaviours(const std::int32_t* behaviours) override {
    return Call(&KernelMemoryInterface::debugBehavioursStart, In(behaviours));
  }

  ErrorCode DebugStopBehaviours() override {
    return Call(&KernelMemoryInterface::debugBehavioursStop);
  }

  ErrorCode DebugReportComment(const char* comment) override {
    return Call(&KernelSessionInterface::debugReportComment, comment);
  }

  ErrorCode DebugStartReport(const char* name, const DebugReportOptions* options) override {
    return Call(&KernelSessionInterface::debugReportStart, name, In(options));
  }

  ErrorCode DebugStopReport() override { return Call(&KernelSessionInterface::debugReportStop); }

  ErrorCode DebugCheckSession(const SessionCheckOptions* options, std::int32_t* count,
                              SessionCheckResult** faults) override {
    return Call(&KernelSessionInterface::debugSessionCheck, In(options), count,
                OutArray(faults, count));
  }

  ErrorCode ReportAddRecords(EntityId report, std::int32_t count,
                             const ReportRecord* records) override {
    return Call(&KernelSessionInterface::reportAddRecords, report, count, InBuffer(records, count));
  }
};

}  // namespace

std::unique_ptr<ApiDebug> MakeApiDebug(const KernelServices* session) {
  return std::make_unique<ApiDebugImpl>(session);
}

}  // namespace vxapi
