#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"
#include "vxapi/callback_types.h"
#include "vxapi/debug_types.h"
#include "vxapi/entity_types.h"
#include "vxapi/error_types.h"
#include "vxapi/export.h"
#include "vxapi/report_types.h"

namespace vxapi {

/// Errors, reports, watches and checks of a session.
class VXAPI_EXPORT ApiDebug {
 public:
  ApiDebug();
  ApiDebug(const ApiDebug&);
  ApiDebug& operator=(const ApiDebug&);
  virtual ~ApiDebug();

  /// The session's error handler: your own object, a stand-in for the kernel's, or null if it has
  /// none. There is nothing to release. `callbacks` may be null.
  virtual ErrorCode ErrorGetCallbacks(ErrorHandlerCallbacks* callbacks) = 0;

  /// Whether there was an error, and the report of the last one. `report` may be null.
  virtual ErrorCode ErrorGetLast(Flag* wasError, ErrorReport* report) = 0;

  /// Raises an error as if the kernel had met it. `report` is required.
  virtual ErrorCode ErrorRaise(const ErrorReport* report) = 0;

  /// Registers the error handler; the one registered last serves every session that has one.
  /// `callbacks` is required, but its handler may be null.
  virtual ErrorCode ErrorRegisterCallbacks(const ErrorHandlerCallbacks* callbacks) = 0;

  /// Compares two bodies. `result` may be null; release it with `FreeDebugBodyCompareResult`.
  virtual ErrorCode DebugBodyCompare(EntityId firstBody, EntityId secondBody,
                                     const BodyCompareOptions* options,
                                     BodyCompareResult* result) = 0;

  /// Watches for entities of some classes being made and being destroyed. Both lists are required.
  /// Either watch, or its object, may be null.
  virtual ErrorCode DebugSessionWatchClasses(const EntityClassList* createdClasses,
                                             const WatchCreateCallbacks* onCreate,
                                             const EntityClassList* destroyedClasses,
                                             const WatchDestroyCallbacks* onDestroy) = 0;

  /// Watches the kernel enter and leave operations. They are named as in these headers, here and to
  /// the watches; any other name passes as it is. `names` is required unless there are none. Either
  /// watch, or its object, may be null.
  virtual ErrorCode DebugSessionWatchFunctions(std::int32_t count, const char* const* names,
                                               void* entryContext, void* exitContext,
                                               const WatchFunctionEntryCallbacks* onEntry,
                                               const WatchFunctionExitCallbacks* onExit) = 0;

  /// The name and the records of a report. `contents` may be null; release it with `FreeReport`.
  virtual ErrorCode GetReport(EntityId report, Report* contents) = 0;

  /// Removes all records from a report.
  virtual ErrorCode ClearReport(EntityId report) = 0;

  /// Closes a report to further records.
  virtual ErrorCode CloseReport(EntityId report) = 0;

  /// Makes an empty report.
  virtual ErrorCode CreateReport(const char* name, EntityId* report) = 0;

  /// Deletes a report.
  virtual ErrorCode DeleteReport(EntityId report) = 0;

  /// The report that has a name.
  virtual ErrorCode GetReportByName(const char* name, EntityId* report) = 0;

  /// Whether a report takes records.
  virtual ErrorCode ReportIsOpen(EntityId report, Flag* open) = 0;

  /// Names the function that a report is about. The kernel gets the name as it is.
  virtual ErrorCode ReportSetFunction(EntityId report, const char* function) = 0;

  /// Writes a text to the session's log.
  virtual ErrorCode WriteLogRecord(const char* text) = 0;

  /// Reserved: each returns `kNotImplemented`.
  virtual ErrorCode UnsupportedOperation1() = 0;
  virtual ErrorCode UnsupportedOperation2() = 0;
  virtual ErrorCode UnsupportedOperation3() = 0;
  virtual ErrorCode UnsupportedOperation4() = 0;
  virtual ErrorCode UnsupportedOperation5() = 0;

  /// Starts debug behaviours of the kernel's memory. `behaviours` points to one value, and is
  /// required.
  virtual ErrorCode DebugStartBehaviours(const std::int32_t* behaviours) = 0;

  /// Stops the debug behaviours of the kernel's memory.
  virtual ErrorCode DebugStopBehaviours() = 0;

  /// Adds a comment to the debug report.
  virtual ErrorCode DebugReportComment(const char* comment) = 0;

  /// Starts the kernel's debug report.
  virtual ErrorCode DebugStartReport(const char* name, const DebugReportOptions* options) = 0;

  /// Ends the debug report.
  virtual ErrorCode DebugStopReport() = 0;

  /// Checks the session for faults. `faults` may be null; release each element with
  /// `FreeDebugCheckSessionFault`, and then the array with `FreeMemory`.
  virtual ErrorCode DebugCheckSession(const SessionCheckOptions* options, std::int32_t* count,
                                      SessionCheckResult** faults) = 0;

  /// Adds records to a report. They stay yours, with all that they point to. `records` may be null.
  virtual ErrorCode ReportAddRecords(EntityId report, std::int32_t count,
                                     const ReportRecord* records) = 0;
};

}  // namespace vxapi
