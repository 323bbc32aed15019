#include "support/families.h"
#include "support/recording_callbacks.h"
#include "support/sweep.h"
#include "support/tables.h"

#include "callbacks/error_adapters.h"
#include "impl/debug_mappings.h"

namespace vxapi::test {
namespace {

class DebugTest : public SweepTest {
 protected:
  using Api = ApiDebug;
  Api* api_ = Get(&ApiSession::GetApiDebug);
};

TEST_F(DebugTest, Sweep) {
  // clang-format off
  Sweep(api_, 28, {
    Row(&Api::ErrorGetCallbacks, "errorGetCallbacks", {Out(0)}),
    Row(&Api::ErrorGetLast, "errorGetLast", {Out(1)}),
    Row(&Api::ErrorRaise, "errorRaise", {In(0)}),
    Row(&Api::ErrorRegisterCallbacks, "registerErrorHandlerCallback", {In(0)}),
    Row(&Api::DebugBodyCompare, "debugBodyCompare",
        {In(2), Out(3, &ApiSystem::FreeDebugBodyCompareResult)}),
    Row(&Api::DebugSessionWatchClasses, "debugSessionWatchClasses",
        {In(0), Irregular(1), In(2), Irregular(3)}),
    Row(&Api::DebugSessionWatchFunctions, "debugSessionWatchFunctions",
        {Irregular(0), Irregular(1), Irregular(4), Irregular(5)}),
    Row(&Api::GetReport, "getReport", {Out(1, &ApiSystem::FreeReport)}),
    Row(&Api::ClearReport, "clearReport"),
    Row(&Api::CloseReport, "closeReport"),
    Row(&Api::CreateReport, "createReport"),
    Row(&Api::DeleteReport, "deleteReport"),
    Row(&Api::GetReportByName, "getReportByName"),
    Row(&Api::ReportIsOpen, "reportIsOpen"),
    Row(&Api::ReportSetFunction, "reportSetFunction"),
    Row(&Api::WriteLogRecord, "writeLogRecord"),
    Reserved(&Api::UnsupportedOperation1),
    Reserved(&Api::UnsupportedOperation2),
    Reserved(&Api::UnsupportedOperation3),
    Reserved(&Api::UnsupportedOperation4),
    Reserved(&Api::UnsupportedOperation5),
    Row(&Api::DebugStartBehaviours, "debugBehavioursStart", {In(0)}),
    Row(&Api::DebugStopBehaviours, "debugBehavioursStop"),
    Row(&Api::DebugReportComment, "debugReportComment"),
    Row(&Api::DebugStartReport, "debugReportStart", {In(1)}),
    Row(&Api::DebugStopReport, "debugReportStop"),
    Row(&Api::DebugCheckSession, "debugSessionCheck",
        {In(0), OutArray(2, 1, &ApiSystem::FreeDebugCheckSessionFault)}),
    Row(&Api::ReportAddRecords, "reportAddRecords", {InBuffer(2, 1)}),
  });
  // clang-format on
}

TEST(DebugTables, AreRenumberedAsTheKernelExpects) {
  ExpectTable<BodyCompareEnum1>({0, 1});
  ExpectTable<BodyCompareEnum2>({0, 1, 2, kGap, kGap, 3});
  ExpectTable<BodyCompareEnum3>({0, 1});
  ExpectTable<DebugReportOption1>({0, 1});
  ExpectTable<DebugReportOption2>({0});
}

TEST_F(DebugTest, FailedErrorGetLastGivesThePreset) {
  kernel_.Returns(&KernelSessionInterface::errorGetLast, 300);
  ErrorReport report{.text1 = "old", .code = 9, .value1 = 7, .value2 = 7};
  EXPECT_EQ(api_->ErrorGetLast(nullptr, &report), 300);
  EXPECT_EQ(NumbersOf(report.text1[0], report.code, report.value1, report.value2),
            (Numbers{0, 0, -1, 0}));
}

/// Every callback of the debug interface. It writes down what it hears.
struct Listener : IErrorHandlerCallback,
                  IWatchCreateCallback,
                  IWatchDestroyCallback,
                  IWatchFunctionEntryCallback,
                  IWatchFunctionExitCallback {
  ErrorCode HandleError(const ErrorReport* report) override { return Hear("error", report->code); }
  std::int32_t OnCreate(EntityId, EntityClass entityClass) override {
    return Hear("create", Number(entityClass));
  }
  std::int32_t OnDestroy(EntityId, EntityClass entityClass) override {
    return Hear("destroy", Number(entityClass));
  }
  std::int32_t OnEntry(const char* function, Word word) override {
    return Hear(std::string("enter ") + function, Number(word));
  }
  std::int32_t OnExit(const char* function, Word word) override {
    return Hear(std::string("leave ") + function, Number(word));
  }

  std::int32_t Hear(const std::string& event, std::int64_t number) {
    heard.push_back(event + " " + std::to_string(number));
    return 0;
  }

  Names heard;
  const ErrorHandlerCallbacks onError{this};
  const WatchCreateCallbacks onCreate{this};
  const WatchDestroyCallbacks onDestroy{this};
  const WatchFunctionEntryCallbacks onEntry{this};
  const WatchFunctionExitCallbacks onExit{this};
};

TEST_F(DebugTest, TheErrorHandlerSurvivesARefusalAndBeingRegisteredAgain) {
  TarnIApiErrorHandlerCallback* held = nullptr;
  const auto accept = [&](tarn::ErrorHandlerCallbacks* callbacks) { held = callbacks->callback; };
  kernel_.On(&KernelSessionInterface::registerErrorHandlerCallback, accept);
  Listener accepted;
  EXPECT_EQ(api_->ErrorRegisterCallbacks(&accepted.onError), 0);

  kernel_.Returns(&KernelSessionInterface::registerErrorHandlerCallback, 300);
  Listener refused;
  EXPECT_EQ(api_->ErrorRegisterCallbacks(&refused.onError), 300);

  kernel_.On(&KernelSessionInterface::errorGetCallbacks,
             [&](tarn::ErrorHandlerCallbacks* current) { current->callback = held; });
  ErrorHandlerCallbacks current;
  EXPECT_EQ(api_->ErrorGetCallbacks(&current), 0);
  ASSERT_EQ(current.callback, accepted.onError.callback);

  kernel_.On(&KernelSessionInterface::registerErrorHandlerCallback, accept);
  EXPECT_EQ(api_->ErrorRegisterCallbacks(&current), 0);
  const tarn::ErrorReport kernelReport{.code = tarn::Status{5000}};
  held->handleError(&kernelReport);
  EXPECT_EQ(accepted.heard, Names{"error 5000"});

  KernelErrorHandler kernels;
  held = &kernels;
  EXPECT_EQ(api_->ErrorGetCallbacks(&current), 0);
  const ErrorReport report{.code = 300};
  current.callback->HandleError(&report);
  EXPECT_EQ(kernels.calls, Names{"handleError '' 300 0"});
}

TEST_F(DebugTest, EachClassWatchIsBoundByItselfAndOnlyIfTheKernelAccepts) {
  TarnIApiWatchCreateCallback* create = nullptr;
  TarnIApiWatchDestroyCallback* destroy = nullptr;
  kernel_.On(&KernelSessionInterface::debugSessionWatchClasses,
             [&](auto, auto* onCreate, auto, auto* onDestroy) {
               EXPECT_NE(onCreate == nullptr, onDestroy == nullptr);
               if (onCreate) create = onCreate;
               if (onDestroy) destroy = onDestroy;
             });
  const EntityClassList classes;
  Listener first;
  Listener second;
  EXPECT_EQ(api_->DebugSessionWatchClasses(&classes, &first.onCreate, &classes, nullptr), 0);
  EXPECT_EQ(api_->DebugSessionWatchClasses(&classes, nullptr, &classes, &second.onDestroy), 0);

  kernel_.Returns(&KernelSessionInterface::debugSessionWatchClasses, 300);
  EXPECT_EQ(api_->DebugSessionWatchClasses(&classes, &second.onCreate, &classes, &first.onDestroy),
            300);

  ASSERT_TRUE(create && destroy);
  create->onCreate(1, tarn::EntityClass{9});
  destroy->onDestroy(1, tarn::EntityClass{10});
  EXPECT_EQ(first.heard, Names{"create 7"});
  EXPECT_EQ(second.heard, Names{"destroy 11"});
}

TEST_F(DebugTest, AFunctionWatchIsRegisteredAndReportedUnderPublicNames) {
  Names watched;
  TarnIApiWatchFunctionEntryCallback* entry = nullptr;
  TarnIApiWatchFunctionExitCallback* exit = nullptr;
  kernel_.On(
      &KernelSessionInterface::debugSessionWatchFunctions,
      [&](std::int32_t count, const char* const* names, auto, auto, auto* onEntry, auto* onExit) {
        watched.assign(names, names + count);
        entry = onEntry;
        exit = onExit;
      });
  const char* const names[] = {"AttributeGetOwner", "RegisterLegacyGraphicOutputCallbacks",
                               "other"};
  Listener accepted;
  EXPECT_EQ(api_->DebugSessionWatchFunctions(3, names, nullptr, nullptr, &accepted.onEntry,
                                             &accepted.onExit),
            0);
  ASSERT_EQ(watched, (Names{"attrGetOwner", "registerGraphicOutputCallbacks", "other"}));
  EXPECT_EQ(kernel_.memory.Requests(), 0);

  kernel_.Returns(&KernelSessionInterface::debugSessionWatchFunctions, 300);
  Listener refused;
  EXPECT_EQ(api_->DebugSessionWatchFunctions(3, names, nullptr, nullptr, &refused.onEntry,
                                             &refused.onExit),
            300);

  ASSERT_TRUE(entry && exit);
  entry->onEntry(watched[0].c_str(), 5);
  exit->onExit(watched[1].c_str(), 6);
  exit->onExit(watched[2].c_str(), 7);
  EXPECT_EQ(accepted.heard,
            (Names{"enter AttributeGetOwner 5", "leave RegisterLegacyGraphicOutputCallbacks 6",
                   "leave other 7"}));
}

TEST_F(DebugTest, WatchedNamesFollowTheCountRule) {
  Names received;
  kernel_.On(&KernelSessionInterface::debugSessionWatchFunctions,
             [&](std::int32_t count, const char* const* names, auto...) {
               received.push_back(std::to_string(count) + " " + (names ? names[0] : "null"));
             });
  const auto watch = [&](std::int32_t count, const char* const* names) {
    return api_->DebugSessionWatchFunctions(count, names, nullptr, nullptr, nullptr, nullptr);
  };
  const char* const name = "GetReport";
  EXPECT_EQ((Numbers{watch(-1, &name), watch(-2, &name), watch(0, nullptr)}), (Numbers{0, 0, 0}));
  EXPECT_EQ((Numbers{watch(-1, nullptr), watch(3, nullptr)}), (Numbers{1, 1}));
  EXPECT_EQ(received, (Names{"-1 getReport", "-2 null", "0 null"}));
}

TEST_F(DebugTest, GetReportHandsOverTheArraysOfAnItemOrReleasesThemAll) {
  EntityId* entities = nullptr;
  kernel_.On(&KernelSessionInterface::getReport, [&](auto, tarn::ReportData* report) {
    Ledger& memory = kernel_.memory;
    entities = memory.Array({41});
    auto* item = memory.Array<tarn::ReportItem1>(
        {{{}, 1, entities, memory.Array({tarn::EntityClass{10}}), 1, memory.Block(8)}});
    *report = {"name", -1, memory.Array<tarn::ReportRecord>({{"text", {}, item}})};
  });
  ReportData report;
  EXPECT_EQ(api_->GetReport(1, &report), 0);
  ASSERT_NE(report.records, nullptr);
  EXPECT_EQ(report.records->item1->entities, entities);
  EXPECT_EQ(kernel_.memory.SizeOf(entities), 4U);
  EXPECT_EQ(NumbersIn(report.records->item1->classes, 1), Numbers{11});
  system_->FreeReport(&report);

  // The records, the item and its classes.
  for (const int granted : {0, 1, 2}) {
    kernel_.memory.RefuseAfter(granted);
    EXPECT_EQ(api_->GetReport(1, &report), 1);
    EXPECT_EQ(report.count, 0);
    kernel_.memory.ExpectEmpty();
  }
}

TEST_F(DebugTest, ReportAddRecordsReleasesOnlyItsOwnCopies) {
  EntityId entity = 41;
  EntityClass entityClass{11};
  ReportItem1 item{{}, 1, &entity, &entityClass, 1, &entity};
  const ReportRecord record{"text", ReportRecordKind::kItem1, &item};
  kernel_.On(&KernelSessionInterface::reportAddRecords,
             [&](auto, auto, tarn::ReportRecord* records) {
               const auto* copy = static_cast<tarn::ReportItem1*>(records->payload);
               EXPECT_EQ(copy->entities, &entity);
               EXPECT_EQ(NumbersIn(copy->classes, 1), Numbers{10});
             });
  EXPECT_EQ(api_->ReportAddRecords(1, -1, &record), 0);
  EXPECT_EQ(kernel_.memory.Requests(), 2);

  kernel_.calls.clear();
  kernel_.memory.RefuseAfter(1);
  EXPECT_EQ(api_->ReportAddRecords(1, -1, &record), 1);
  EXPECT_EQ(kernel_.calls, Names());
}

}  // namespace
}  // namespace vxapi::test
