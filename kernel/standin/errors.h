// Each thread's last error and error handler.
#pragma once

#include <optional>

#include "standin/statuses.h"
#include "tarn/interfaces.h"

namespace tarn::standin {

struct ThreadErrors {
  std::optional<ErrorReport> last;
  TarnIApiErrorHandlerCallback* handler = nullptr;
};

/// Those of the calling thread, valid until `ForgetErrors`.
ThreadErrors& Errors();
void ForgetErrors();

/// Makes `status` the thread's last error, tells its handler, and returns it.
Status Fail(Status status);

}  // namespace tarn::standin
