/*
 * Implements the public session on top of the kernel's session, memory, graphics and topology
 * interfaces. A typical method passes a kernel member function and its arguments to the private
 * `Call`, wrapping those that need conversion in `In`, `Out` or a similar helper and handing ids
 * and flags over as they are. Callback registration adds a step that takes the registration back
 * when the kernel call fails. The session also builds the objects of the other API areas when it
 * is constructed, gives out borrowed pointers to them through `HandOut`, and destroys them with
 * itself.
 */
#include "vxapi/session.h"

#include <cstdint>
#include <memory>

#include "callbacks/error_adapters.h"
#include "callbacks/function_names.h"
#include "callbacks/graphic_output_adapters.h"
#include "callbacks/memory_adapters.h"
#include "callbacks/session_adapters.h"
#include "engine/factories.h"
#include "frame/call.h"
#include "impl/factories.h"
#include "impl/session_mappings.h"
#include "vxapi/vxapi.h"

namespace vxapi {
namespace {

/// Like `In`, but the kernel takes the one flag of its options by value.
struct InGotoMarkFlag : frame::Input<GotoMarkOptions, frame::IfNull::kRefuse> {
  using Input::Input;

  // Dereferences the result without a test, relying on `kRefuse` to keep a null `options` from
  // getting this far.
  Flag Pass() { return Input::Pass()->flag; }
};

// Plays two parts: it is the session that callers see, and through `KernelServices` it is the
// source of kernel interfaces for the area objects. The inherited constructor takes the kernel's
// session and engine, and the members at the end are then built from their own initialisers.
class ApiSessionImpl final : public ApiSession, public KernelServices {
 public:
  using KernelServices::KernelServices;

  // The class in the member pointer decides which kernel interface gets the call, so a session
  // method can reach the topology interface too.
  ErrorCode BodyGetMemoryUsage(EntityId body, std::uint64_t* usage) override {
    return Call(&KernelTopologyInterface::bodyGetMemoryUsage, body, Out(usage));
  }

  // A `Flag` is handed on unwrapped because it needs no conversion; the same goes for `double`
  // values and entity ids.
  ErrorCode GetJournalling(Flag* enabled) override {
    return Call(&KernelSessionInterface::getJournalling, enabled);
  }

  ErrorCode GetLengthPrecision(double* precision) override {
    return Call(&KernelSessionInterface::getLengthPrecision, precision);
  }

  ErrorCode GetRollForwardEnabled(Flag* enabled) override {
    return Call(&KernelSessionInterface::getRollForwardEnabled, enabled);
  }

  ErrorCode SetJournalling(Flag enabled, const JournallingOptions* options) override {
    return Call(&KernelSessionInterface::setJournalling, enabled, In(options));
  }

  ErrorCode SetRollForwardEnabled(Flag enabled) override {
    return Call(&KernelSessionInterface::setRollForwardEnabled, enabled);
  }

  // An enumeration goes through `In` even when passed by value, because its numbers may differ
  // between the two sides.
  ErrorCode Abort(AbortOption option) override {
    return Call(&KernelSessionInterface::abort, In(option));
  }

  ErrorCode GetCurrentPartition(EntityId* partition) override {
    return Call(&KernelSessionInterface::getCurrentPartition, partition);
  }

  ErrorCode GetMemoryUsage(std::uint64_t* total, std::uint64_t* unused) override {
    return Call(&KernelSessionInterface::getMemoryUsage, Out(total), Out(unused));
  }

  // The kernel sets the count and the array together. Entity ids are the same on both sides, so
  // the array needs no `OutArray`.
  ErrorCode GetPartitions(std::int32_t* count, EntityId** partitions) override {
    return Call(&KernelSessionInterface::getPartitions, count, partitions);
  }

  ErrorCode GetModels(std::int32_t* count, EntityId** models) override {
    return Call(&KernelSessionInterface::getModels, count, models);
  }

  ErrorCode Start(const SessionStartOptions* options) override {
    return Call(&KernelSessionInterface::start, In(options));
  }

  // Stops only the kernel's session: this object and its area objects live on until the owning
  // engine drops them.
  ErrorCode Stop() override { return Call(&KernelSessionInterface::stop); }

  ErrorCode SetBehaviour(const BehaviourRecord* behaviour, const std::int32_t* value,
                         BehaviourRecord* current, BehaviourRecord* previous,
                         SetBehaviourResult* result) override {
    return Call(&KernelSessionInterface::setBehaviour, In(behaviour), In(value), Out(current),
                Out(previous), Out(result));
  }

  // This switch is an enumeration and not a `Flag`, so unlike the one in `SetJournalling` it has
  // to be converted.
  ErrorCode SetFacetGeometryEnabled(FacetGeometryFlag enabled) override {
    return Call(&KernelSessionInterface::setFacetGeometryEnabled, In(enabled));
  }

  ErrorCode SetAnglePrecision(double precision) override {
    return Call(&KernelSessionInterface::setAnglePrecision, precision);
  }

  ErrorCode SetLengthPrecision(double precision) override {
    return Call(&KernelSessionInterface::setLengthPrecision, precision);
  }

  // The `Registration` expression is evaluated before the kernel call in its argument list, as
  // C++17 and later require. It is thus in place when the callbacks are wrapped, and
  // `UndoIfFailed` gets the call's code afterwards, so a refused registration can be taken back.
  // Keep this order when changing the method.
  ErrorCode RegisterLegacyGraphicOutputCallbacks(
      const LegacyGraphicOutputCallbacks* callbacks) override {
    return Registration<ILegacyGraphicOutputCallbacks>().UndoIfFailed(
        Call(&KernelGraphicsInterface::registerGraphicOutputCallbacks, InCallback(callbacks)));
  }

  ErrorCode RegisterGraphicOutputCallbacks(const GraphicOutputCallbacks* callbacks) override {
    return Registration<IGraphicOutputCallbacks>().UndoIfFailed(
        Call(&KernelGraphicsInterface::registerGraphicOutputCallbacks2, InCallback(callbacks)));
  }

  ErrorCode Reset() override { return Call(&KernelSessionInterface::reset); }

  ErrorCode CreateBB(const BulletinBoardSettings* settings) override {
    return Call(&KernelSessionInterface::createBB, In(settings));
  }

  // `count` serves twice: the kernel writes it, and both `OutArray` wrappers use it as the length
  // when they convert events and classes. With a count of 3, three events and three classes are
  // converted, while `entities` and `userFields` keep the kernel's numbers. The reserved argument
  // is not passed on.
  ErrorCode GetBBEvents(std::int32_t /*reserved*/, Flag clear, std::int32_t* count,
                        EntityId** entities, std::int32_t** userFields, BulletinBoardEvent** events,
                        EntityClass** classes) override {
    return Call(&KernelSessionInterface::getBBEvents, clear, count, entities, userFields,
                OutArray(events, count), OutArray(classes, count));
  }

  ErrorCode ErrorClearLast(Flag* wasError) override {
    return Call(&KernelSessionInterface::errorClearLast, wasError);
  }

  ErrorCode ErrorReraise(Flag* wasError) override {
    return Call(&KernelSessionInterface::errorReraise, wasError);
  }

  ErrorCode MarkGetFollowing(EntityId mark, EntityId* following) override {
    return Call(&KernelSessionInterface::markGetFollowing, mark, following);
  }

  ErrorCode MarkGetForwardEnabled(EntityId mark, Flag* enabled) override {
    return Call(&KernelSessionInterface::markGetForwardEnabled, mark, enabled);
  }

  // Despite the singular name, the result is a count and an array of partition marks.
  ErrorCode MarkGetPartitionMark(EntityId mark, std::int32_t* count,
                                 EntityId** partitionMarks) override {
    return Call(&KernelSessionInterface::markGetPMarks, mark, count, partitionMarks);
  }

  ErrorCode MarkGetPreceding(EntityId mark, EntityId* preceding) override {
    return Call(&KernelSessionInterface::markGetPreceding, mark, preceding);
  }

  ErrorCode CreateMark(EntityId* mark) override {
    return Call(&KernelSessionInterface::createMark, mark);
  }

  ErrorCode DeleteMark(EntityId mark) override {
    return Call(&KernelSessionInterface::deleteMark, mark);
  }

  // The caller passes a whole options record, but the kernel gets only its flag, which
  // `InGotoMarkFlag` takes out.
  ErrorCode GotoMark(EntityId mark, const GotoMarkOptions* options,
                     GotoMarkResult* result) override {
    return Call(&KernelSessionInterface::gotoMark, mark, InGotoMarkFlag(options),
                OutAlways(result));
  }

  ErrorCode IsMark(EntityId mark, Flag* isMark) override {
    return Call(&KernelSessionInterface::isMark, mark, isMark);
  }

  ErrorCode MemoryGetCallbacks(SystemMemoryCallbacks* callbacks) override {
    // The adapter follows the kernel's object even if the caller does not want it.
    ISystemMemoryCallback* unwanted = nullptr;
    // `Out` gets a real address in both cases; what arrives in `unwanted` is dropped on return, so
    // a null `callbacks` is no error of its own.
    return Call(&KernelMemoryInterface::memoryGetCallbacks,
                Out(callbacks ? &callbacks->callback : &unwanted));
  }

  ErrorCode MemoryRegisterCallbacks(const SystemMemoryCallbacks* callbacks) override {
    return Registration<ISystemMemoryCallback>().UndoIfFailed(
        Call(&KernelMemoryInterface::memoryRegisterCallbacks, InCallback(callbacks)));
  }

  ErrorCode GetAnglePrecision(double* precision) override {
    return Call(&KernelSessionInterface::getAnglePrecision, precision);
  }

  ErrorCode GetBehaviour(const std::int32_t* selector, BehaviourRecord* behaviour) override {
    return Call(&KernelSessionInterface::getBehaviour, In(selector), Out(behaviour));
  }

  ErrorCode GetGeneralTopologyEnabled(Flag* enabled) override {
    return Call(&KernelSessionInterface::getGeneralTopologyEnabled, enabled);
  }

  ErrorCode GetKernelVersion(KernelVersionInfo* version) override {
    // The kernel fills a longer record than the caller's.
    KernelVersionRecord record;
    // A null `version` is passed on as null instead of being hidden behind the local record, so
    // the call can still see that the output is missing.
    const ErrorCode code =
        Call(&KernelSessionInterface::getKernelVersion, Out(version ? &record : nullptr));
    if (version) *version = {record.value1, record.value2, record.value3};
    return code;
  }

  ErrorCode GetLatestBehaviour(BehaviourRecord* behaviour) override {
    return Call(&KernelSessionInterface::getLatestBehaviour, Out(behaviour));
  }

  ErrorCode GetCurrentMark(EntityId* mark, Flag* isAtMark) override {
    return Call(&KernelSessionInterface::getCurrentMark, mark, isAtMark);
  }

  // The reserved number is ignored: the kernel function gets no argument for it, so its value
  // cannot change the result.
  ErrorCode GetMaxThreads(std::int32_t /*reserved*/, std::int32_t* count) override {
    return Call(&KernelSessionInterface::getMaxThreads, count);
  }

  ErrorCode GetHighestTag(EntityId* tag) override {
    return Call(&KernelSessionInterface::getHighestTag, tag);
  }

  ErrorCode GetLimitTag(EntityId* tag) override {
    return Call(&KernelSessionInterface::getLimitTag, tag);
  }

  ErrorCode GetRemainingTags(std::int32_t* count) override {
    return Call(&KernelSessionInterface::getRemainingTags, count);
  }

  ErrorCode GetUserFieldLength(std::int32_t* length) override {
    return Call(&KernelSessionInterface::getUserFieldLength, length);
  }

  ErrorCode SetGeneralTopologyEnabled(Flag enabled) override {
    return Call(&KernelSessionInterface::setGeneralTopologyEnabled, enabled);
  }

  ErrorCode SetLimitTag(EntityId tag) override {
    return Call(&KernelSessionInterface::setLimitTag, tag);
  }

  ErrorCode GetSmp(SmpResult* result) override {
    return Call(&KernelSessionInterface::getSmp, Out(result));
  }

  ErrorCode SetSmp(const SmpOptions* options) override {
    return Call(&KernelSessionInterface::setSmp, In(options));
  }

  ErrorCode GetBulletinBoard(std::int32_t /*reserved*/, BulletinBoardSettings* settings) override {
    return Call(&KernelSessionInterface::getBB, OutAlways(settings));
  }

  ErrorCode GetBulletinBoardStatus(std::int32_t /*reserved*/,
                                   BulletinBoardStatus* status) override {
    return Call(&KernelSessionInterface::getBBStatus, OutAlways(status));
  }

  ErrorCode IsBulletinBoard(std::int32_t /*reserved*/, Flag* exists) override {
    return Call(&KernelSessionInterface::isBB, exists);
  }

  ErrorCode BulletinBoardIsEmpty(std::int32_t /*reserved*/, Flag* isEmpty) override {
    return Call(&KernelSessionInterface::bbIsEmpty, isEmpty);
  }

  ErrorCode SetBulletinBoardStatus(std::int32_t /*reserved*/, BulletinBoardStatus status) override {
    return Call(&KernelSessionInterface::setBBStatus, In(status));
  }

  // This and the other unsupported operations answer at once, without calling the kernel or
  // changing any state. They are here because the public interface declares them.
  ErrorCode UnsupportedOperation1() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation2() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation3() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation4() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation5() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation6() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation7() override { return kNotImplemented; }

  // The kernel's name is received in a local first, because it has to be converted to the public
  // one before the caller sees it.
  ErrorCode ThreadGetFunction(std::int32_t depth, const char** name) override {
    const char* kernelName = nullptr;
    const ErrorCode code = Call(&KernelSessionInterface::threadGetFunction, depth, &kernelName);
    // Runs whatever the code is, so a failed call can reach it with `kernelName` still null.
    if (name) ConvertFunctionNameFromKernel(kernelName, name);
    return code;
  }

  ErrorCode UnsupportedOperation8() override { return kNotImplemented; }

  ErrorCode ThreadGetId(std::int32_t* id) override {
    return Call(&KernelSessionInterface::threadGetId, Out(id));
  }

  ErrorCode UnsupportedOperation9() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation10() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation11() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation12() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation13() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation14() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation15() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation16() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation17() override { return kNotImplemented; }

  ErrorCode ThreadSetId(std::int32_t id) override {
    const std::int32_t value = 1;
    // The kernel call takes both numbers by pointer; `id` and `value` belong to this method, so
    // the pointers hold only until it returns.
    return Call(&KernelSessionInterface::threadSetId, In(&id), In(&value));
  }

  ErrorCode UnsupportedOperation18() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation19() override { return kNotImplemented; }

  ErrorCode GetCheckContinuity(std::int32_t* level) override {
    return Call(&KernelSessionInterface::getCheckContinuity, level);
  }

  ErrorCode GetCheckSelfIntersection(std::int32_t* level) override {
    return Call(&KernelSessionInterface::getCheckSelfIntersection, level);
  }

  ErrorCode GetCloseKnots(Flag* allowed) override {
    return Call(&KernelSessionInterface::getCloseKnots, allowed);
  }

  ErrorCode GetFacetGeometryEnabled(FacetGeometryFlag* enabled) override {
    return Call(&KernelSessionInterface::getFacetGeometryEnabled, Out(enabled));
  }

  ErrorCode GetFunction(const char** name) override {
    return Call(&KernelSessionInterface::getFunction, name);
  }

  // Counterpart of `SetSweptSpunSurfacesEnabled`: the public spellings differ, but both methods
  // work on the kernel's one sweep and spin setting.
  ErrorCode GetSweptSpinSurfacesEnabled(Flag* enabled) override {
    return Call(&KernelSessionInterface::getSweepSpinSurfacesEnabled, enabled);
  }

  ErrorCode GetMemoryBlockSize(std::uint64_t* size) override {
    return Call(&KernelMemoryInterface::memoryGetBlockSize, Out(size));
  }

  ErrorCode SetMemoryBlockSize(std::uint64_t size) override {
    return Call(&KernelMemoryInterface::memorySetBlockSize, size);
  }

  ErrorCode SetCheckContinuity(std::int32_t level) override {
    return Call(&KernelSessionInterface::setCheckContinuity, level);
  }

  ErrorCode SetCheckSelfIntersection(std::int32_t level) override {
    return Call(&KernelSessionInterface::setCheckSelfIntersection, level);
  }

  ErrorCode SetCloseKnots(Flag allowed) override {
    return Call(&KernelSessionInterface::setCloseKnots, allowed);
  }

  ErrorCode SetSweptSpunSurfacesEnabled(Flag enabled) override {
    return Call(&KernelSessionInterface::setSweepSpinSurfacesEnabled, enabled);
  }

  ErrorCode ThreadClearLastError(Flag* wasError) override {
    return Call(&KernelSessionInterface::threadClearLastError, wasError);
  }

  ErrorCode ThreadGetErrorCallback(ErrorHandlerCallbackRecord* callbacks) override {
    return Call(&KernelSessionInterface::threadGetErrorCallback, Out(callbacks));
  }

  ErrorCode ThreadGetLastError(Flag* wasError, ErrorReport* report) override {
    return Call(&KernelSessionInterface::threadGetLastError, wasError, Out(report));
  }

  ErrorCode ThreadIsInChain(ThreadChainState* state) override {
    return Call(&KernelSessionInterface::threadIsInChain, Out(state));
  }

  ErrorCode ThreadRegisterErrorCallback(const ErrorHandlerCallbackRecord* callbacks) override {
    return Registration<IErrorHandlerCallback>().UndoIfFailed(
        Call(&KernelSessionInterface::threadRegisterErrorCallback, InOrDefault(callbacks)));
  }

  // The state is the same enumeration that `ThreadIsInChain` returns, so a value read there has
  // the right type to be passed here.
  ErrorCode ThreadStartChain(ThreadChainState state, const ThreadChainOptions* options) override {
    return Call(&KernelSessionInterface::threadStartChain, In(state), In(options));
  }

  ErrorCode ThreadStopChain(const std::int32_t* value) override {
    return Call(&KernelSessionInterface::threadStopChain, In(value));
  }

  // Two callback interfaces are registered by one kernel call, so both are named in the
  // `Registration` and undone together if it fails. The last argument is a constant 0 that callers
  // cannot set.
  ErrorCode RegisterApiCallbacks(const ApiCallbacks* callbacks) override {
    return Registration<ISessionControllerCallback, IFileIOCallback>().UndoIfFailed(
        Call(&KernelSessionInterface::registerApiCallbacks, InOrDefault(callbacks), 0));
  }

  ErrorCode UnsupportedOperation20() override { return kNotImplemented; }

  // Gives a borrowed pointer to an object made with the session. Repeated calls return the same
  // address, and the kernel is not involved.
  ErrorCode GetApiTopology(ApiTopology** api) override { return HandOut(topology_, api); }
  ErrorCode GetApiAnalysis(ApiAnalysis** api) override { return HandOut(analysis_, api); }
  ErrorCode GetApiAttribute(ApiAttribute** api) override { return HandOut(attribute_, api); }
  ErrorCode GetApiPrimitive(ApiPrimitive** api) override { return HandOut(primitive_, api); }
  ErrorCode GetApiRepair(ApiRepair** api) override { return HandOut(repair_, api); }
  ErrorCode GetApiPartition(ApiPartition** api) override { return HandOut(partition_, api); }
  ErrorCode GetApiGeometry(ApiGeometry** api) override { return HandOut(geometry_, api); }
  ErrorCode GetApiAdvancedGeometry(ApiAdvancedGeometry** api) override {
    return HandOut(advancedGeometry_, api);
  }
  ErrorCode GetApiEuler(ApiEuler** api) override { return HandOut(euler_, api); }
  ErrorCode GetApiOperation(ApiOperation** api) override { return HandOut(operation_, api); }
  ErrorCode GetApiEntity(ApiEntity** api) override { return HandOut(entity_, api); }
  ErrorCode GetApiComponent(ApiComponent** api) override { return HandOut(component_, api); }
  ErrorCode GetApiPersistent(ApiPersistent** api) override { return HandOut(persistent_, api); }
  ErrorCode GetApiVisualization(ApiVisualization** api) override {
    return HandOut(visualization_, api);
  }
  ErrorCode GetApiDebug(ApiDebug** api) override { return HandOut(debug_, api); }
  ErrorCode GetApiSystem(ApiSystem** api) override { return HandOut(system_, api); }
  ErrorCode GetApiFacet(ApiFacet** api) override { return HandOut(facet_, api); }
  // This engine is a wrapper of its own around the kernel's engine, not the object that created
  // this session. Sessions made through it are kept in its own list and are destroyed with this
  // session.
  ErrorCode GetApiEngine(ApiEngine** api) override { return HandOut(engine_, api); }

 private:
  // Adds this object as the source of kernel interfaces. The arguments have names here and so
  // reach `frame::Call` as lvalues. Wrappers made in a caller's `return` expression live until
  // that expression ends, which is after the kernel call, so they can still deliver their results.
  template <class Function, class... Arguments>
  ErrorCode Call(Function function, Arguments&&... arguments) const {
    return frame::Call(this, function, arguments...);
  }

  // Only the caller's pointer is checked: `object` is set by the member initialisers and not reset
  // by any method here. The session keeps ownership, so callers must not delete what they get.
  template <class Api>
  static ErrorCode HandOut(const std::unique_ptr<Api>& object, Api** api) {
    if (!api) return kFailure;
    *api = object.get();
    return kSuccess;
  }

  // The member initialisers run in the order of declaration, after the `KernelServices` base is
  // complete. Each factory that gets `this` runs while the session is still being built, so it may
  // keep the pointer and use the base, but must not count on members declared later. Destruction
  // goes the other way, members first and bases after them, so the area objects can rely on the
  // base to the end.
  std::unique_ptr<ApiAdvancedGeometry> advancedGeometry_ = MakeApiAdvancedGeometry(this);
  std::unique_ptr<ApiAnalysis> analysis_ = MakeApiAnalysis(this);
  std::unique_ptr<ApiAttribute> attribute_ = MakeApiAttribute(this);
  std::unique_ptr<ApiComponent> component_ = MakeApiComponent(this);
  std::unique_ptr<ApiDebug> debug_ = MakeApiDebug(this);
  std::unique_ptr<ApiEntity> entity_ = MakeApiEntity(this);
  std::unique_ptr<ApiEuler> euler_ = MakeApiEuler(this);
  std::unique_ptr<ApiFacet> facet_ = MakeApiFacet(this);
  std::unique_ptr<ApiGeometry> geometry_ = MakeApiGeometry(this);
  std::unique_ptr<ApiOperation> operation_ = MakeApiOperation(this);
  std::unique_ptr<ApiPartition> partition_ = MakeApiPartition(this);
  std::unique_ptr<ApiPersistent> persistent_ = MakeApiPersistent(this);
  std::unique_ptr<ApiPrimitive> primitive_ = MakeApiPrimitive(this);
  std::unique_ptr<ApiRepair> repair_ = MakeApiRepair(this);
  std::unique_ptr<ApiSystem> system_ = MakeApiSystem(this);
  std::unique_ptr<ApiTopology> topology_ = MakeApiTopology(this);
  std::unique_ptr<ApiVisualization> visualization_ = MakeApiVisualization(this);
  std::unique_ptr<ApiEngine> engine_ = MakeApiEngine(Kernel<KernelEngineInterface>());
};

}  // namespace

// Running out of memory here or in a member's factory leaves as an exception, which
// `CreateSession` turns into `kFailure`.
std::unique_ptr<ApiSession> MakeApiSession(KernelSessionInterface* session,
                                           KernelEngineInterface* engine) {
  return std::make_unique<ApiSessionImpl>(session, engine);
}

}  // namespace vxapi
