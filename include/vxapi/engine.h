// The engine and the two entry points.
//
// `StartEngine`, `StopEngine` and `DeleteSession` destroy what a running operation may still use:
// do not call them from inside a callback.
#pragma once

#include "vxapi/basic_types.h"
#include "vxapi/engine_types.h"
#include "vxapi/export.h"

namespace vxapi {

class ApiSession;

/// Makes sessions. It and all that came from it are valid until `StopEngine` or the next successful
/// `StartEngine`. Call one operation of an engine at a time.
class VXAPI_EXPORT ApiEngine {
 public:
  ApiEngine();
  ApiEngine(const ApiEngine&);
  ApiEngine& operator=(const ApiEngine&);
  virtual ~ApiEngine();

  /// Makes a session, which belongs to the engine. `session` is required; on failure `*session` is
  /// null.
  virtual ErrorCode CreateSession(const SessionOptions* options, ApiSession** session) = 0;

  /// Ends the kernel session that `GetSessionIds` lists as `id`. Do not use its objects afterwards.
  /// The library keeps them in memory, about 850 bytes a session, until `StopEngine` or the next
  /// successful `StartEngine`.
  virtual ErrorCode DeleteSession(SessionId id) = 0;

  /// Lists the kernel's sessions. `ids` is required; release its array with
  /// `ApiSystem::FreeMemory`.
  virtual ErrorCode GetSessionIds(SessionIdList* ids) = 0;
};

extern "C" {

/// Starts the kernel and gives the engine of the process, which replaces an earlier one. `engine`
/// is required; on failure `*engine` is null and an earlier engine stays as it was.
VXAPI_EXPORT ErrorCode StartEngine(const EngineOptions* options, ApiEngine** engine);

/// Stops the kernel and destroys the engine with its sessions, whatever the kernel reports. Release
/// all results first. Returns 0 if no engine was running.
VXAPI_EXPORT ErrorCode StopEngine();
}

}  // namespace vxapi
