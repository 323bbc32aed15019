#include "support/families.h"

#include <cstdint>
#include <functional>

#include "callbacks/session_adapters.h"
#include "impl/session_mappings.h"
#include "support/recording_callbacks.h"
#include "support/sweep.h"

namespace vxapi::test {
namespace {

using Api = ApiSession;
using Kernel = KernelSessionInterface;

class SessionTest : public SweepTest {};

void FreeLists(ApiSystem* system, BulletinBoardSettings* settings) {
  for (const EntityClassList& list : settings->lists) system->FreeMemory(list.classes);
}

TEST_F(SessionTest, Sweep) {
  // clang-format off
  Sweep(session_, 115, {
    Row(&Api::BodyGetMemoryUsage, "bodyGetMemoryUsage", {Out(1)}),
    Row(&Api::GetJournalling, "getJournalling"),
    Row(&Api::GetLengthPrecision, "getLengthPrecision"),
    Row(&Api::GetRollForwardEnabled, "getRollForwardEnabled"),
    Row(&Api::SetJournalling, "setJournalling", {In(1)}),
    Row(&Api::SetRollForwardEnabled, "setRollForwardEnabled"),
    Row(&Api::Abort, "abort"),
    Row(&Api::GetCurrentPartition, "getCurrentPartition"),
    Row(&Api::GetMemoryUsage, "getMemoryUsage", {Out(0), Out(1)}),
    Row(&Api::GetPartitions, "getPartitions"),
    Row(&Api::GetModels, "getModels"),
    Row(&Api::Start, "start", {In(0)}),
    Row(&Api::Stop, "stop"),
    Row(&Api::SetBehaviour, "setBehaviour", {In(0), In(1), Out(2), Out(3), Out(4)}),
    Row(&Api::SetFacetGeometryEnabled, "setFacetGeometryEnabled"),
    Row(&Api::SetAnglePrecision, "setAnglePrecision"),
    Row(&Api::SetLengthPrecision, "setLengthPrecision"),
    Row(&Api::RegisterLegacyGraphicOutputCallbacks, "registerGraphicOutputCallbacks",
        {Irregular(0)}),
    Row(&Api::RegisterGraphicOutputCallbacks, "registerGraphicOutputCallbacks2",
        {Irregular(0)}),
    Row(&Api::Reset, "reset"),
    Row(&Api::CreateBB, "createBB", {In(0)}),
    Row(&Api::GetBBEvents, "getBBEvents",
        {OutArray(5, 2), OutArray(6, 2), KernelOrder({1, 2, 3, 4, 5, 6})}),
    Row(&Api::ErrorClearLast, "errorClearLast"),
    Row(&Api::ErrorReraise, "errorReraise"),
    Row(&Api::MarkGetFollowing, "markGetFollowing"),
    Row(&Api::MarkGetForwardEnabled, "markGetForwardEnabled"),
    Row(&Api::MarkGetPartitionMark, "markGetPMarks"),
    Row(&Api::MarkGetPreceding, "markGetPreceding"),
    Row(&Api::CreateMark, "createMark"),
    Row(&Api::DeleteMark, "deleteMark"),
    Row(&Api::GotoMark, "gotoMark",
        {Irregular(1), OutAlways(2, &ApiSystem::FreeGotoMarkResult)}),
    Row(&Api::IsMark, "isMark"),
    Row(&Api::MemoryGetCallbacks, "memoryGetCallbacks", {Irregular(0)}),
    Row(&Api::MemoryRegisterCallbacks, "memoryRegisterCallbacks", {Irregular(0)}),
    Row(&Api::GetAnglePrecision, "getAnglePrecision"),
    Row(&Api::GetBehaviour, "getBehaviour", {In(0), Out(1)}),
    Row(&Api::GetGeneralTopologyEnabled, "getGeneralTopologyEnabled"),
    Row(&Api::GetKernelVersion, "getKernelVersion", {Out(0)}),
    Row(&Api::GetLatestBehaviour, "getLatestBehaviour", {Out(0)}),
    Row(&Api::GetCurrentMark, "getCurrentMark"),
    Row(&Api::GetMaxThreads, "getMaxThreads", {KernelOrder({1})}),
    Row(&Api::GetHighestTag, "getHighestTag"),
    Row(&Api::GetLimitTag, "getLimitTag"),
    Row(&Api::GetRemainingTags, "getRemainingTags"),
    Row(&Api::GetUserFieldLength, "getUserFieldLength"),
    Row(&Api::SetGeneralTopologyEnabled, "setGeneralTopologyEnabled"),
    Row(&Api::SetLimitTag, "setLimitTag"),
    Row(&Api::GetSmp, "getSmp", {Out(0)}),
    Row(&Api::SetSmp, "setSmp", {In(0)}),
    Row(&Api::GetBulletinBoard, "getBB", {OutAlways(1, FreeLists), KernelOrder({1})}),
    Row(&Api::GetBulletinBoardStatus, "getBBStatus", {OutAlways(1), KernelOrder({1})}),
    Row(&Api::IsBulletinBoard, "isBB", {KernelOrder({1})}),
    Row(&Api::BulletinBoardIsEmpty, "bbIsEmpty", {KernelOrder({1})}),
    Row(&Api::SetBulletinBoardStatus, "setBBStatus", {KernelOrder({1})}),
    Reserved(&Api::UnsupportedOperation1),
    Reserved(&Api::UnsupportedOperation2),
    Reserved(&Api::UnsupportedOperation3),
    Reserved(&Api::UnsupportedOperation4),
    Reserved(&Api::UnsupportedOperation5),
    Reserved(&Api::UnsupportedOperation6),
    Reserved(&Api::UnsupportedOperation7),
    Row(&Api::ThreadGetFunction, "threadGetFunction", {Irregular(1)}),
    Reserved(&Api::UnsupportedOperation8),
    Row(&Api::ThreadGetId, "threadGetId", {Out(0)}),
    Reserved(&Api::UnsupportedOperation9),
    Reserved(&Api::UnsupportedOperation10),
    Reserved(&Api::UnsupportedOperation11),
    Reserved(&Api::UnsupportedOperation12),
    Reserved(&Api::UnsupportedOperation13),
    Reserved(&Api::UnsupportedOperation14),
    Reserved(&Api::UnsupportedOperation15),
    Reserved(&Api::UnsupportedOperation16),
    Reserved(&Api::UnsupportedOperation17),
    Row(&Api::ThreadSetId, "threadSetId", {Irregular(0), KernelOrder({0, kAdded})}),
    Reserved(&Api::UnsupportedOperation18),
    Reserved(&Api::UnsupportedOperation19),
    Row(&Api::GetCheckContinuity, "getCheckContinuity"),
    Row(&Api::GetCheckSelfIntersection, "getCheckSelfIntersection"),
    Row(&Api::GetCloseKnots, "getCloseKnots"),
    Row(&Api::GetFacetGeometryEnabled, "getFacetGeometryEnabled", {Out(0)}),
    Row(&Api::GetFunction, "getFunction"),
    Row(&Api::GetSweptSpinSurfacesEnabled, "getSweepSpinSurfacesEnabled"),
    Row(&Api::GetMemoryBlockSize, "memoryGetBlockSize", {Out(0)}),
    Row(&Api::SetMemoryBlockSize, "memorySetBlockSize"),
    Row(&Api::SetCheckContinuity, "setCheckContinuity"),
    Row(&Api::SetCheckSelfIntersection, "setCheckSelfIntersection"),
    Row(&Api::SetCloseKnots, "setCloseKnots"),
    Row(&Api::SetSweptSpunSurfacesEnabled, "setSweepSpinSurfacesEnabled"),
    Row(&Api::ThreadClearLastError, "threadClearLastError"),
    Row(&Api::ThreadGetErrorCallback, "threadGetErrorCallback", {Out(0)}),
    Row(&Api::ThreadGetLastError, "threadGetLastError", {Out(1)}),
    Row(&Api::ThreadIsInChain, "threadIsInChain", {Out(0)}),
    Row(&Api::ThreadRegisterErrorCallback, "threadRegisterErrorCallback", {InOrDefault(0)}),
    Row(&Api::ThreadStartChain, "threadStartChain", {In(1)}),
    Row(&Api::ThreadStopChain, "threadStopChain", {In(0)}),
    Row(&Api::RegisterApiCallbacks, "registerApiCallbacks",
        {InOrDefault(0), KernelOrder({0, kAdded})}),
    Reserved(&Api::UnsupportedOperation20),
    TestedByHand(&Api::GetApiTopology),
    TestedByHand(&Api::GetApiAnalysis),
    TestedByHand(&Api::GetApiAttribute),
    TestedByHand(&Api::GetApiPrimitive),
    TestedByHand(&Api::GetApiRepair),
    TestedByHand(&Api::GetApiPartition),
    TestedByHand(&Api::GetApiGeometry),
    TestedByHand(&Api::GetApiAdvancedGeometry),
    TestedByHand(&Api::GetApiEuler),
    TestedByHand(&Api::GetApiOperation),
    TestedByHand(&Api::GetApiEntity),
    TestedByHand(&Api::GetApiComponent),
    TestedByHand(&Api::GetApiPersistent),
    TestedByHand(&Api::GetApiVisualization),
    TestedByHand(&Api::GetApiDebug),
    TestedByHand(&Api::GetApiSystem),
    TestedByHand(&Api::GetApiFacet),
    TestedByHand(&Api::GetApiEngine),
  });
  // clang-format on
}

TEST_F(SessionTest, GotoMarkSetsItsFlagForOneAloneAndNeedsItsOptions) {
  Numbers flags;
  kernel_.On(&Kernel::gotoMark, [&](auto, Flag flag, auto) { flags.push_back(flag); });
  for (const std::int32_t option : {0, 1, 2, 257}) {
    const GotoMarkOptions options{1, option};
    EXPECT_EQ(session_->GotoMark(7, &options, nullptr), 0);
  }
  GotoMarkResult result{3, &flags};
  EXPECT_EQ(session_->GotoMark(7, nullptr, &result), 1);
  EXPECT_EQ(result.array, nullptr);
  EXPECT_EQ(flags, (Numbers{0, 1, 0, 0}));
}

TEST_F(SessionTest, GotoMarkHandsOverTheKernelsArraysOrReleasesThemAll) {
  GotoMarkItem item;
  kernel_.On(&Kernel::gotoMark, [&](auto, auto, tarn::GotoMarkResult* result) {
    Ledger& memory = kernel_.memory;
    item = {1, memory.Block(4), 2, memory.Block(8), 3, memory.Block(12)};
    *result = {-1, memory.Block(4), memory.Array({item})};
  });
  const GotoMarkOptions options;
  GotoMarkResult result;
  EXPECT_EQ(session_->GotoMark(7, &options, &result), 0);
  EXPECT_EQ(result.items->array2, item.array2);
  EXPECT_EQ(kernel_.memory.LiveBlocks(), 5U);
  system_->FreeGotoMarkResult(&result);

  EXPECT_EQ(session_->GotoMark(7, &options, nullptr), 0);
  EXPECT_EQ(kernel_.memory.LiveBlocks(), 0U);
}

TEST_F(SessionTest, GetBBEventsConvertsBothArraysByOneCount) {
  kernel_.On(&Kernel::getBBEvents, [&](auto, std::int32_t* count, auto, auto, auto* events,
                                       auto* classes) {
    *count = 2;
    *events = kernel_.memory.Array({tarn::BulletinBoardEvent{9}, tarn::BulletinBoardEvent{10}});
    *classes = kernel_.memory.Array({tarn::EntityClass{2}, tarn::EntityClass{10}});
  });
  std::int32_t count = 0;
  BulletinBoardEvent* events = nullptr;
  EntityClass* classes = nullptr;
  EXPECT_EQ(session_->GetBBEvents(0, 0, &count, nullptr, nullptr, &events, &classes), 0);
  EXPECT_EQ(NumbersIn(events, count), (Numbers{9, 0}));
  EXPECT_EQ(NumbersIn(classes, count), (Numbers{1, 11}));
  system_->FreeMemory(events);
  system_->FreeMemory(classes);
}

TEST_F(SessionTest, GetKernelVersionGivesTheKernelItsLongerRecord) {
  kernel_.On(&Kernel::getKernelVersion, [](tarn::KernelVersionRecord* record) {
    EXPECT_EQ(NumbersOf(record->value1, record->value2, record->value3, record->value4),
              (Numbers{0, 0, 0, 0}));
    *record = {5, 6, 7, 8};
  });
  KernelVersionInfo versions[2] = {{1, 1, 1}, {1, 1, 1}};
  EXPECT_EQ(session_->GetKernelVersion(versions), 0);
  EXPECT_EQ(
      NumbersOf(versions[0].value1, versions[0].value2, versions[0].value3, versions[1].value1),
      (Numbers{5, 6, 7, 1}));
}

TEST_F(SessionTest, ThreadGetFunctionTranslatesTheNameAndKeepsTheOldOneIfThereIsNone) {
  const char* running = "getBB";
  kernel_.On(&Kernel::threadGetFunction, [&](auto, const char** name) {
    if (running) *name = running;
  });
  const char* name = nullptr;
  EXPECT_EQ(session_->ThreadGetFunction(0, nullptr), 0);
  EXPECT_EQ(session_->ThreadGetFunction(0, &name), 0);
  EXPECT_STREQ(name, "GetBulletinBoard");
  running = nullptr;
  EXPECT_EQ(session_->ThreadGetFunction(0, &name), 0);
  EXPECT_STREQ(name, "GetBulletinBoard");
}

TEST_F(SessionTest, PassesItsConstantsAndPresets) {
  kernel_.On(&Kernel::threadSetId, [](std::int32_t* id, std::int32_t* value) {
    EXPECT_EQ(NumbersOf(*id, *value), (Numbers{42, 1}));
  });
  EXPECT_EQ(session_->ThreadSetId(42), 0);

  kernel_.On(&Kernel::registerApiCallbacks, [](tarn::ApiCallbacks* callbacks, std::int32_t value) {
    EXPECT_EQ(callbacks->sessionController, nullptr);
    EXPECT_EQ(callbacks->fileIO, nullptr);
    EXPECT_EQ(value, 0);
  });
  EXPECT_EQ(session_->RegisterApiCallbacks(nullptr), 0);

  ErrorReport report{"old", 300, "old"};
  EXPECT_EQ(session_->ThreadGetLastError(nullptr, &report), 0);
  EXPECT_STREQ(report.text1, "");
  EXPECT_EQ(NumbersOf(report.code, report.value1, report.value2), (Numbers{0, -1, 0}));
}

/// A kernel that keeps the callbacks it accepts, and reports them.
class RegistrationTest : public ApiTest {
 protected:
  template <class T>
  tarn::Status Accept(T& held, T given) const {
    if (status_ == 0) held = given;
    return tarn::Status{status_};
  }

  void KeepErrorHandler() {
    kernel_.On(&Kernel::threadRegisterErrorCallback,
               [this](auto* record) { return Accept(handler_, record->callback); });
  }

  void KeepAllocator() {
    kernel_.On(&KernelMemoryInterface::memoryRegisterCallbacks,
               [this](auto* given) { return Accept(allocator_, given); });
  }

  /// `give(0)` and `give(1)` register one of two objects, and `use` is the kernel calling what it
  /// holds. Expects a refusal to leave the first object in place, and success to replace it.
  template <class Recorder>
  void ExpectOnlySuccessRebinds(const Recorder (&objects)[2],
                                const std::function<ErrorCode(int)>& give,
                                const std::function<void()>& use) {
    EXPECT_EQ(give(0), 0);
    status_ = 300;
    EXPECT_EQ(give(1), 300);
    use();
    EXPECT_EQ(NumbersOf(objects[0].calls.size(), objects[1].calls.size()), (Numbers{1, 0}));
    status_ = 0;
    EXPECT_EQ(give(1), 0);
    use();
    EXPECT_EQ(NumbersOf(objects[0].calls.size(), objects[1].calls.size()), (Numbers{1, 1}));
  }

  std::int32_t status_ = 0;
  TarnIApiErrorHandlerCallback* handler_ = nullptr;
  TarnIApiSystemMemoryCallback* allocator_ = nullptr;
  const tarn::ErrorReport report_{};
};

TEST_F(RegistrationTest, ARefusedErrorHandlerOrAllocatorDoesNotReplaceTheEarlierOne) {
  KeepErrorHandler();
  RecordingErrorHandler handlers[2];
  ExpectOnlySuccessRebinds(
      handlers,
      [&](int i) {
        const ErrorHandlerCallbacks record{&handlers[i]};
        return session_->ThreadRegisterErrorCallback(&record);
      },
      [&] { handler_->handleError(&report_); });

  KeepAllocator();
  RecordingAllocator allocators[2];
  ExpectOnlySuccessRebinds(
      allocators,
      [&](int i) {
        const SystemMemoryCallbacks record{&allocators[i]};
        return session_->MemoryRegisterCallbacks(&record);
      },
      [&] { allocator_->free(nullptr); });
}

TEST_F(RegistrationTest, RefusedApiCallbacksReplaceNeitherObject) {
  tarn::ApiCallbacks held;
  kernel_.On(&Kernel::registerApiCallbacks,
             [&](auto* given, auto) { return Accept(held, *given); });
  RecordingController controllers[2];
  RecordingFileIO files[2];
  const auto give = [&](int i) {
    const ApiCallbacks record{.sessionController = &controllers[i], .fileIO = &files[i]};
    return session_->RegisterApiCallbacks(&record);
  };
  ExpectOnlySuccessRebinds(controllers, give, [&] { held.sessionController->onStop(1); });
  ExpectOnlySuccessRebinds(files, give, [&] { held.fileIO->rewind({}, {}, 1); });
}

TEST_F(RegistrationTest, RefusedGraphicOutputDoesNotReplaceTheEarlierReceiver) {
  TarnIApiGraphicOutputCallbacks* held = nullptr;
  kernel_.On(&KernelGraphicsInterface::registerGraphicOutputCallbacks2,
             [&](auto* given) { return Accept(held, given); });
  RecordingGraphicOutput receivers[2];
  const tarn::GraphicOutputSlot1Data data;
  ExpectOnlySuccessRebinds(
      receivers,
      [&](int i) {
        const GraphicOutputCallbacks record{&receivers[i]};
        return session_->RegisterGraphicOutputCallbacks(&record);
      },
      [&] { held->outputPrimitive(0, 0, 0, 0, 0, &data, nullptr); });

  TarnIApiGoCallbacks* legacy = nullptr;
  kernel_.On(&KernelGraphicsInterface::registerGraphicOutputCallbacks,
             [&](auto* given) { return Accept(legacy, given); });
  RecordingLegacyOutput legacyReceivers[2];
  const tarn::LegacyGoSlot2Code code{};
  ExpectOnlySuccessRebinds(
      legacyReceivers,
      [&](int i) {
        const LegacyGraphicOutputCallbacks record{&legacyReceivers[i]};
        return session_->RegisterLegacyGraphicOutputCallbacks(&record);
      },
      [&] { legacy->begin(&code, 0, 0, nullptr, nullptr); });
}

TEST_F(RegistrationTest, NullGivesTheKernelNullAndLeavesTheAdapterBound) {
  KeepAllocator();
  RecordingAllocator allocator;
  const SystemMemoryCallbacks record{&allocator};
  const SystemMemoryCallbacks empty;
  for (const SystemMemoryCallbacks* none : {&empty, static_cast<decltype(&empty)>(nullptr)}) {
    EXPECT_EQ(session_->MemoryRegisterCallbacks(&record), 0);
    TarnIApiSystemMemoryCallback* adapter = allocator_;
    EXPECT_EQ(session_->MemoryRegisterCallbacks(none), 0);
    EXPECT_EQ(allocator_, nullptr);
    EXPECT_EQ(adapter->allocate(8), &allocator);
  }
}

TEST_F(RegistrationTest, AHandlerStillWorksWhenItsSessionObjectIsGone) {
  KeepErrorHandler();
  RecordingErrorHandler handler;
  const ErrorHandlerCallbacks record{&handler};
  EXPECT_EQ(session_->ThreadRegisterErrorCallback(&record), 0);
  const EngineOptions options;
  EXPECT_EQ(StartEngine(&options, &engine_), 0);
  EXPECT_EQ(Number(handler_->handleError(&report_)), 0);
  EXPECT_EQ(handler.calls.size(), 1U);
}

/// Passes each error on to the handler that was in place before it.
struct ChainedHandler : RecordingErrorHandler {
  ErrorCode HandleError(const ErrorReport* report) override {
    RecordingErrorHandler::HandleError(report);
    return earlier->HandleError(report);
  }

  IErrorHandlerCallback* earlier = nullptr;
};

class GetterTest : public RegistrationTest {
 protected:
  void Register(IErrorHandlerCallback* handler) {
    KeepErrorHandler();
    const ErrorHandlerCallbacks record{handler};
    EXPECT_EQ(session_->ThreadRegisterErrorCallback(&record), 0);
  }

  void Register(ISystemMemoryCallback* allocator) {
    KeepAllocator();
    const SystemMemoryCallbacks record{allocator};
    EXPECT_EQ(session_->MemoryRegisterCallbacks(&record), 0);
  }

  IErrorHandlerCallback* GetHandler() {
    kernel_.On(&Kernel::threadGetErrorCallback, [&](auto* record) { record->callback = handler_; });
    ErrorHandlerCallbacks record;
    EXPECT_EQ(session_->ThreadGetErrorCallback(&record), 0);
    return record.callback;
  }

  ISystemMemoryCallback* GetAllocator() {
    kernel_.On(&KernelMemoryInterface::memoryGetCallbacks, [&](auto* held) { *held = allocator_; });
    SystemMemoryCallbacks record;
    EXPECT_EQ(session_->MemoryGetCallbacks(&record), 0);
    return record.callback;
  }
};

TEST_F(GetterTest, HandlersChainOntoTheKernelsOwnAndOntoEachOther) {
  KernelErrorHandler kernels;
  kernels.answer = 300;
  handler_ = &kernels;
  ChainedHandler handlers[2];
  for (ChainedHandler& handler : handlers) {
    handler.earlier = GetHandler();
    Register(&handler);
    ASSERT_EQ(GetHandler(), &handler);
  }
  EXPECT_EQ(Number(handler_->handleError(&report_)), 300);
  EXPECT_EQ(NumbersOf(handlers[1].calls.size(), handlers[0].calls.size()), (Numbers{1, 1}));
  EXPECT_EQ(kernels.calls, Names{"handleError '' 0 -1"});

  Register(handlers[0].earlier);
  EXPECT_EQ(handler_, &kernels);
}

TEST_F(GetterTest, ASavedHandlerIsRestored) {
  RecordingErrorHandler handler;
  RecordingErrorHandler temporary;
  Register(&handler);
  IErrorHandlerCallback* saved = GetHandler();
  Register(&temporary);
  Register(saved);
  handler_->handleError(&report_);
  EXPECT_EQ(NumbersOf(handler.calls.size(), temporary.calls.size()), (Numbers{1, 0}));
}

TEST_F(GetterTest, TheAllocatorFromTheGetterCanBeCalledAndRestoredAfterItWasReplaced) {
  EXPECT_EQ(GetAllocator(), nullptr);
  EXPECT_EQ(session_->MemoryGetCallbacks(nullptr), 0);

  KernelAllocator kernels;
  allocator_ = &kernels;
  ISystemMemoryCallback* original = GetAllocator();
  RecordingAllocator allocator;
  Register(&allocator);
  ASSERT_EQ(GetAllocator(), &allocator);
  EXPECT_EQ(allocator_->allocate(8), &allocator);
  allocator_->free(&allocator);
  EXPECT_EQ(allocator.calls, (Names{"Allocate 8", "Free 1"}));

  EXPECT_EQ(original->Allocate(16), &kernels);
  original->Free(&kernels);
  EXPECT_EQ(kernels.calls, (Names{"allocate 16", "free 1"}));
  Register(original);
  EXPECT_EQ(allocator_, &kernels);
}

}  // namespace
}  // namespace vxapi::test
