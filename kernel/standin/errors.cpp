#include "standin/errors.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <thread>

namespace tarn::standin {
namespace {

std::mutex mutex;
std::map<std::thread::id, ThreadErrors> byThread;

const char* Describe(Status status) {
  if (status == kOutOfMemory) return "out of memory";
  if (status == kBadArgument) return "an argument is out of range";
  if (status == kUnknownIdentifier) return "the identifier names nothing of the expected class";
  return "the stand-in kernel does not do this";
}

}  // namespace

ThreadErrors& Errors() {
  const std::lock_guard lock(mutex);
  return byThread[std::this_thread::get_id()];
}

void ForgetErrors() {
  const std::lock_guard lock(mutex);
  byThread.clear();
}

Status Fail(Status status) {
  ErrorReport report;
  report.code = status;
  std::snprintf(report.text1, sizeof report.text1, "%s", Describe(status));

  ThreadErrors& errors = Errors();
  errors.last = report;
  if (errors.handler) errors.handler->handleError(&report);
  return status;
}

}  // namespace tarn::standin
