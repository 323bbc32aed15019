#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"
#include "vxapi/callback_types.h"
#include "vxapi/error_types.h"
#include "vxapi/export.h"
#include "vxapi/graphic_output_types.h"
#include "vxapi/session_types.h"

namespace vxapi {

class ApiAdvancedGeometry;
class ApiAnalysis;
class ApiAttribute;
class ApiComponent;
class ApiDebug;
class ApiEngine;
class ApiEntity;
class ApiEuler;
class ApiFacet;
class ApiGeometry;
class ApiOperation;
class ApiPartition;
class ApiPersistent;
class ApiPrimitive;
class ApiRepair;
class ApiSystem;
class ApiTopology;
class ApiVisualization;

/// One kernel session: its settings, marks, threads and callbacks, and the way to every other
/// interface.
///
/// Parameters named `reserved` are not read. The head of callback_types.h has the rules for
/// registering and getting callbacks.
///
/// Each `GetApi...` requires `api` and gives the same object on every call. That object belongs to
/// the session and lives as long as the session does.
class VXAPI_EXPORT ApiSession {
 public:
  ApiSession();
  ApiSession(const ApiSession&);
  ApiSession& operator=(const ApiSession&);
  virtual ~ApiSession();

  /// The bytes that a body occupies. `usage` may be null.
  virtual ErrorCode BodyGetMemoryUsage(EntityId body, std::uint64_t* usage) = 0;

  /// Whether calls are written to the journal.
  virtual ErrorCode GetJournalling(Flag* enabled) = 0;

  /// The distance below which two points are the same.
  virtual ErrorCode GetLengthPrecision(double* precision) = 0;

  /// Whether the session can roll forward to a later mark.
  virtual ErrorCode GetRollForwardEnabled(Flag* enabled) = 0;

  /// Turns the journal on or off.
  virtual ErrorCode SetJournalling(Flag enabled, const JournallingOptions* options) = 0;

  /// Allows or forbids rolling forward to a later mark.
  virtual ErrorCode SetRollForwardEnabled(Flag enabled) = 0;

  /// Asks the kernel to abandon the operation that it is running.
  virtual ErrorCode Abort(AbortOption option) = 0;

  /// The partition in which new entities are made.
  virtual ErrorCode GetCurrentPartition(EntityId* partition) = 0;

  /// The bytes that the session holds, and how many of them are not in use. Either may be null.
  virtual ErrorCode GetMemoryUsage(std::uint64_t* total, std::uint64_t* unused) = 0;

  /// All partitions of the session. Release `partitions` with `FreeMemory`.
  virtual ErrorCode GetPartitions(std::int32_t* count, EntityId** partitions) = 0;

  /// All bodies and assemblies of the session. Release `models` with `FreeMemory`.
  virtual ErrorCode GetModels(std::int32_t* count, EntityId** models) = 0;

  /// Starts modelling in the session.
  virtual ErrorCode Start(const SessionStartOptions* options) = 0;

  /// Stops modelling in the session.
  virtual ErrorCode Stop() = 0;

  /// Chooses the kernel's behaviour. `behaviour` and `value` are required; each result may be null.
  virtual ErrorCode SetBehaviour(const BehaviourRecord* behaviour, const std::int32_t* value,
                                 BehaviourRecord* current, BehaviourRecord* previous,
                                 SetBehaviourResult* result) = 0;

  /// Allows or forbids facet geometry.
  virtual ErrorCode SetFacetGeometryEnabled(FacetGeometryFlag enabled) = 0;

  /// Sets the angle, in radians, below which two directions are the same.
  virtual ErrorCode SetAnglePrecision(double precision) = 0;

  /// Sets the distance below which two points are the same.
  virtual ErrorCode SetLengthPrecision(double precision) = 0;

  /// Registers the receiver of rendered output in its older form. A null record or object registers
  /// none.
  virtual ErrorCode RegisterLegacyGraphicOutputCallbacks(
      const LegacyGraphicOutputCallbacks* callbacks) = 0;

  /// Registers the receiver of rendered output. A null record or object registers none.
  virtual ErrorCode RegisterGraphicOutputCallbacks(const GraphicOutputCallbacks* callbacks) = 0;

  /// Puts the session back into its initial state.
  virtual ErrorCode Reset() = 0;

  /// Creates the bulletin board, which collects events for the classes listed. `settings` is
  /// required.
  virtual ErrorCode CreateBB(const BulletinBoardSettings* settings) = 0;

  /// What the bulletin board has collected; `clear` empties it. `events` and `classes` may be null.
  /// Release each of the four arrays with `FreeMemory`.
  virtual ErrorCode GetBBEvents(std::int32_t reserved, Flag clear, std::int32_t* count,
                                EntityId** entities, std::int32_t** userFields,
                                BulletinBoardEvent** events, EntityClass** classes) = 0;

  /// Forgets the session's last error, and says whether there was one.
  virtual ErrorCode ErrorClearLast(Flag* wasError) = 0;

  /// Raises the session's last error again, and says whether there was one.
  virtual ErrorCode ErrorReraise(Flag* wasError) = 0;

  /// The mark after this one.
  virtual ErrorCode MarkGetFollowing(EntityId mark, EntityId* following) = 0;

  /// Whether the session can roll forward to a mark.
  virtual ErrorCode MarkGetForwardEnabled(EntityId mark, Flag* enabled) = 0;

  /// The partition marks that a mark consists of. Release `partitionMarks` with `FreeMemory`.
  virtual ErrorCode MarkGetPartitionMark(EntityId mark, std::int32_t* count,
                                         EntityId** partitionMarks) = 0;

  /// The mark before this one.
  virtual ErrorCode MarkGetPreceding(EntityId mark, EntityId* preceding) = 0;

  /// Marks the session's present state, for `GotoMark`.
  virtual ErrorCode CreateMark(EntityId* mark) = 0;

  /// Deletes a mark.
  virtual ErrorCode DeleteMark(EntityId mark) = 0;

  /// Rolls the session back or forward to a mark. `result` may be null; release it with
  /// `FreeGotoMarkResult`.
  virtual ErrorCode GotoMark(EntityId mark, const GotoMarkOptions* options,
                             GotoMarkResult* result) = 0;

  /// Whether an identifier names a mark.
  virtual ErrorCode IsMark(EntityId mark, Flag* isMark) = 0;

  /// The memory callbacks in use: your own object, a stand-in for the kernel's, or null if there
  /// are none. `callbacks` may be null.
  virtual ErrorCode MemoryGetCallbacks(SystemMemoryCallbacks* callbacks) = 0;

  /// Registers where the kernel takes its memory from. A null record or object registers none.
  virtual ErrorCode MemoryRegisterCallbacks(const SystemMemoryCallbacks* callbacks) = 0;

  /// The angle, in radians, below which two directions are the same.
  virtual ErrorCode GetAnglePrecision(double* precision) = 0;

  /// The kernel's behaviour. `selector` is required; `behaviour` may be null.
  virtual ErrorCode GetBehaviour(const std::int32_t* selector, BehaviourRecord* behaviour) = 0;

  /// Whether general bodies are allowed.
  virtual ErrorCode GetGeneralTopologyEnabled(Flag* enabled) = 0;

  /// The kernel's version. `version` may be null.
  virtual ErrorCode GetKernelVersion(KernelVersionInfo* version) = 0;

  /// The newest behaviour that the kernel has. `behaviour` may be null.
  virtual ErrorCode GetLatestBehaviour(BehaviourRecord* behaviour) = 0;

  /// The mark last made or gone to, and whether nothing has changed since.
  virtual ErrorCode GetCurrentMark(EntityId* mark, Flag* isAtMark) = 0;

  /// The most threads that the kernel uses.
  virtual ErrorCode GetMaxThreads(std::int32_t reserved, std::int32_t* count) = 0;

  /// The highest identifier given out so far.
  virtual ErrorCode GetHighestTag(EntityId* tag) = 0;

  /// The highest identifier that may be given out.
  virtual ErrorCode GetLimitTag(EntityId* tag) = 0;

  /// How many identifiers are left.
  virtual ErrorCode GetRemainingTags(std::int32_t* count) = 0;

  /// The length of each entity's user field.
  virtual ErrorCode GetUserFieldLength(std::int32_t* length) = 0;

  /// Allows or forbids general bodies.
  virtual ErrorCode SetGeneralTopologyEnabled(Flag enabled) = 0;

  /// Sets the highest identifier that may be given out.
  virtual ErrorCode SetLimitTag(EntityId tag) = 0;

  /// How the kernel uses several processors. `result` may be null.
  virtual ErrorCode GetSmp(SmpResult* result) = 0;

  /// Sets how the kernel uses several processors.
  virtual ErrorCode SetSmp(const SmpOptions* options) = 0;

  /// The classes for which the bulletin board collects events. `settings` may be null; release the
  /// `classes` of each of its lists with `FreeMemory`.
  virtual ErrorCode GetBulletinBoard(std::int32_t reserved, BulletinBoardSettings* settings) = 0;

  /// The bulletin board's status. `status` may be null.
  virtual ErrorCode GetBulletinBoardStatus(std::int32_t reserved, BulletinBoardStatus* status) = 0;

  /// Whether the session has a bulletin board.
  virtual ErrorCode IsBulletinBoard(std::int32_t reserved, Flag* exists) = 0;

  /// Whether the bulletin board holds no events.
  virtual ErrorCode BulletinBoardIsEmpty(std::int32_t reserved, Flag* isEmpty) = 0;

  /// Sets the bulletin board's status.
  virtual ErrorCode SetBulletinBoardStatus(std::int32_t reserved, BulletinBoardStatus status) = 0;

  /// Reserved: each returns `kNotImplemented`.
  virtual ErrorCode UnsupportedOperation1() = 0;
  virtual ErrorCode UnsupportedOperation2() = 0;
  virtual ErrorCode UnsupportedOperation3() = 0;
  virtual ErrorCode UnsupportedOperation4() = 0;
  virtual ErrorCode UnsupportedOperation5() = 0;
  virtual ErrorCode UnsupportedOperation6() = 0;
  virtual ErrorCode UnsupportedOperation7() = 0;

  /// The function that this thread is running: its public name if it has one, otherwise the
  /// kernel's. The text is not yours to release. `name` may be null; it stays as it is if there is
  /// no function.
  virtual ErrorCode ThreadGetFunction(std::int32_t depth, const char** name) = 0;

  /// Reserved: returns `kNotImplemented`.
  virtual ErrorCode UnsupportedOperation8() = 0;

  /// This thread's number. `id` may be null.
  virtual ErrorCode ThreadGetId(std::int32_t* id) = 0;

  /// Reserved: each returns `kNotImplemented`.
  virtual ErrorCode UnsupportedOperation9() = 0;
  virtual ErrorCode UnsupportedOperation10() = 0;
  virtual ErrorCode UnsupportedOperation11() = 0;
  virtual ErrorCode UnsupportedOperation12() = 0;
  virtual ErrorCode UnsupportedOperation13() = 0;
  virtual ErrorCode UnsupportedOperation14() = 0;
  virtual ErrorCode UnsupportedOperation15() = 0;
  virtual ErrorCode UnsupportedOperation16() = 0;
  virtual ErrorCode UnsupportedOperation17() = 0;

  /// Gives this thread a number.
  virtual ErrorCode ThreadSetId(std::int32_t id) = 0;

  /// Reserved: each returns `kNotImplemented`.
  virtual ErrorCode UnsupportedOperation18() = 0;
  virtual ErrorCode UnsupportedOperation19() = 0;

  /// How far geometry is checked for continuity.
  virtual ErrorCode GetCheckContinuity(std::int32_t* level) = 0;

  /// How far geometry is checked for self-intersection.
  virtual ErrorCode GetCheckSelfIntersection(std::int32_t* level) = 0;

  /// Whether knots may lie very close together.
  virtual ErrorCode GetCloseKnots(Flag* allowed) = 0;

  /// Whether facet geometry is allowed. `enabled` may be null.
  virtual ErrorCode GetFacetGeometryEnabled(FacetGeometryFlag* enabled) = 0;

  /// The kernel's own name for the function that the session is running. The text is not yours to
  /// release.
  virtual ErrorCode GetFunction(const char** name) = 0;

  /// Whether operations may make swept and spun surfaces.
  virtual ErrorCode GetSweptSpinSurfacesEnabled(Flag* enabled) = 0;

  /// The size of the blocks in which the kernel takes memory. `size` may be null.
  virtual ErrorCode GetMemoryBlockSize(std::uint64_t* size) = 0;

  /// Sets the size of the blocks in which the kernel takes memory.
  virtual ErrorCode SetMemoryBlockSize(std::uint64_t size) = 0;

  /// Sets how far geometry is checked for continuity.
  virtual ErrorCode SetCheckContinuity(std::int32_t level) = 0;

  /// Sets how far geometry is checked for self-intersection.
  virtual ErrorCode SetCheckSelfIntersection(std::int32_t level) = 0;

  /// Allows or forbids knots that lie very close together.
  virtual ErrorCode SetCloseKnots(Flag allowed) = 0;

  /// Lets operations make swept and spun surfaces, or forbids it.
  virtual ErrorCode SetSweptSpunSurfacesEnabled(Flag enabled) = 0;

  /// Forgets this thread's last error, and says whether there was one.
  virtual ErrorCode ThreadClearLastError(Flag* wasError) = 0;

  /// This thread's error handler: your own object, a stand-in for the kernel's, or null if it has
  /// none. `callbacks` may be null.
  virtual ErrorCode ThreadGetErrorCallback(ErrorHandlerCallbackRecord* callbacks) = 0;

  /// Whether this thread has had an error, and the report of the last one. `report` may be null.
  virtual ErrorCode ThreadGetLastError(Flag* wasError, ErrorReport* report) = 0;

  /// The kind of chain that this thread is in. `state` may be null.
  virtual ErrorCode ThreadIsInChain(ThreadChainState* state) = 0;

  /// Registers this thread's error handler. A null record or object registers none. All threads and
  /// sessions that have a handler share the object registered last.
  virtual ErrorCode ThreadRegisterErrorCallback(const ErrorHandlerCallbackRecord* callbacks) = 0;

  /// Starts a chain of calls on this thread.
  virtual ErrorCode ThreadStartChain(ThreadChainState state, const ThreadChainOptions* options) = 0;

  /// Ends this thread's chain of calls. `value` is required.
  virtual ErrorCode ThreadStopChain(const std::int32_t* value) = 0;

  /// Registers the session controller and the file callbacks. A null record registers neither.
  virtual ErrorCode RegisterApiCallbacks(const ApiCallbacks* callbacks) = 0;

  /// Reserved: returns `kNotImplemented`.
  virtual ErrorCode UnsupportedOperation20() = 0;

  /// The session's topology interface.
  virtual ErrorCode GetApiTopology(ApiTopology** api) = 0;

  /// The session's analysis interface.
  virtual ErrorCode GetApiAnalysis(ApiAnalysis** api) = 0;

  /// The session's attribute interface.
  virtual ErrorCode GetApiAttribute(ApiAttribute** api) = 0;

  /// The session's primitive interface.
  virtual ErrorCode GetApiPrimitive(ApiPrimitive** api) = 0;

  /// The session's repair interface.
  virtual ErrorCode GetApiRepair(ApiRepair** api) = 0;

  /// The session's partition interface.
  virtual ErrorCode GetApiPartition(ApiPartition** api) = 0;

  /// The session's geometry interface.
  virtual ErrorCode GetApiGeometry(ApiGeometry** api) = 0;

  /// The session's advanced geometry interface.
  virtual ErrorCode GetApiAdvancedGeometry(ApiAdvancedGeometry** api) = 0;

  /// The session's Euler interface.
  virtual ErrorCode GetApiEuler(ApiEuler** api) = 0;

  /// The session's operation interface.
  virtual ErrorCode GetApiOperation(ApiOperation** api) = 0;

  /// The session's entity interface.
  virtual ErrorCode GetApiEntity(ApiEntity** api) = 0;

  /// The session's component interface.
  virtual ErrorCode GetApiComponent(ApiComponent** api) = 0;

  /// The session's persistent interface.
  virtual ErrorCode GetApiPersistent(ApiPersistent** api) = 0;

  /// The session's visualization interface.
  virtual ErrorCode GetApiVisualization(ApiVisualization** api) = 0;

  /// The session's debug interface.
  virtual ErrorCode GetApiDebug(ApiDebug** api) = 0;

  /// The session's system interface.
  virtual ErrorCode GetApiSystem(ApiSystem** api) = 0;

  /// The session's facet interface.
  virtual ErrorCode GetApiFacet(ApiFacet** api) = 0;

  /// An engine of the session's own over the same kernel engine. Sessions made through it live as
  /// long as this one.
  virtual ErrorCode GetApiEngine(ApiEngine** api) = 0;
};

}  // namespace vxapi
