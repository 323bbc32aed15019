// The adapters, called as the kernel calls them. The session's test has their registration.

#define FAMILIES_FROM "src/callbacks/"
#include "support/families.h"

#include <cstdint>
#include <iterator>
#include <tuple>
#include <utility>

#include "callbacks/attribute_adapters.h"
#include "callbacks/component_adapters.h"
#include "callbacks/error_adapters.h"
#include "callbacks/function_names.h"
#include "callbacks/graphic_output_adapters.h"
#include "callbacks/partition_adapters.h"
#include "callbacks/session_adapters.h"
#include "callbacks/watch_adapters.h"
#include "support/recording_callbacks.h"

namespace vxapi::test {
namespace {

class CallbacksTest : public ApiTest {
 protected:
  /// What the other side gets for `object`.
  template <class Interface>
  auto* Wrap(Interface* object) {
    frame::Other<Interface*> adapter = nullptr;
    frame::Convert(&services_, object, adapter);
    return adapter;
  }
};

TEST_F(CallbacksTest, ErrorHandlersGetAConvertedReportAndTheirResultIsMapped) {
  RecordingErrorHandler handler;
  auto* adapter = Wrap<IErrorHandlerCallback>(&handler);
  const tarn::ErrorReport report{.code = tarn::Status{20}, .text4 = "face", .value1 = 7};
  handler.answer = 20;
  EXPECT_EQ(Number(adapter->handleError(&report)), 1);
  handler.answer = 5000;
  EXPECT_EQ(Number(adapter->handleError(nullptr)), 5000);
  EXPECT_EQ(handler.calls, (Names{"HandleError 'face' 1 7", "HandleError"}));

  KernelErrorHandler kernels;
  auto* outer = Wrap<TarnIApiErrorHandlerCallback>(&kernels);
  const ErrorReport own{.code = 300, .reserved = 9, .text4 = "edge", .value1 = 8};
  kernels.answer = 20;
  EXPECT_EQ(outer->HandleError(&own), 1);
  kernels.answer = 5000;
  EXPECT_EQ(outer->HandleError(nullptr), 5000);
  EXPECT_EQ(kernels.calls, (Names{"handleError 'edge' 300 8", "handleError"}));
}

TEST_F(CallbacksTest, WithoutMemoryForTheReportAnErrorHandlerIsNotCalled) {
  RecordingErrorHandler handler;
  const tarn::ErrorReport kernelReport;
  kernel_.memory.RefuseAfter(0);
  EXPECT_EQ(Number(Wrap<IErrorHandlerCallback>(&handler)->handleError(&kernelReport)), 1);
  EXPECT_EQ(handler.calls, Names());

  KernelErrorHandler kernels;
  const ErrorReport report;
  kernel_.memory.RefuseAfter(0);
  EXPECT_EQ(Wrap<TarnIApiErrorHandlerCallback>(&kernels)->HandleError(&report), 1);
  EXPECT_EQ(kernels.calls, Names());
}

TEST_F(CallbacksTest, AnAdapterKeepsItsOwnCopyOfTheSession) {
  RecordingErrorHandler handler;
  auto* adapter = Wrap<IErrorHandlerCallback>(&handler);
  services_ = KernelServices();
  const tarn::ErrorReport report;
  EXPECT_EQ(Number(adapter->handleError(&report)), 0);
  EXPECT_EQ(kernel_.memory.Requests(), 1);
}

TEST_F(CallbacksTest, ACallbackThatRebindsItsAdapterDoesNotChangeWhereItsArgumentsAreFreed) {
  struct : IErrorHandlerCallback {
    ErrorCode HandleError(const ErrorReport* /*report*/) override {
      const KernelServices withoutMemory;
      TarnIApiErrorHandlerCallback* adapter = nullptr;
      ConvertErrorHandlerCallbackToKernel(&withoutMemory, this, &adapter);
      return 0;
    }
  } handler;
  const tarn::ErrorReport report;
  EXPECT_EQ(Number(Wrap<IErrorHandlerCallback>(&handler)->handleError(&report)), 0);
  EXPECT_EQ(kernel_.memory.Requests(), 1);
  EXPECT_EQ(kernel_.memory.LiveBlocks(), 0U);
}

TEST_F(CallbacksTest, NamedConvertersTakeAnObjectOrTheRecordThatHoldsIt) {
  RecordingErrorHandler handler;
  TarnIApiErrorHandlerCallback* adapter = nullptr;
  ConvertErrorHandlerCallbackToKernel(&services_, &handler, &adapter);
  IErrorHandlerCallback* reported = nullptr;
  ConvertErrorHandlerCallbackFromKernel(&services_, adapter, &reported);
  EXPECT_EQ(reported, &handler);

  RecordingGraphicOutput receiver;
  const GraphicOutputCallbacks callbacks{&receiver};
  TarnIApiGraphicOutputCallbacks* output = nullptr;
  ConvertGraphicOutputCallbacksToKernel(&services_, &callbacks, &output);
  EXPECT_EQ(output, &adapters::Instance<InnerTarnIApiGraphicOutputCallbacks>());
  ConvertGraphicOutputCallbacksToKernel(&services_, nullptr, &output);
  EXPECT_EQ(output, nullptr);
}

struct AttributeHandler : IAttributeDefinitionHandlerCallback, Recorder {
  using Ids = const EntityId*;

  std::int32_t OnSplit(EntityId entity, std::int32_t count, Ids ids, EntityId other) override {
    return Answer("OnSplit", entity, List(ids, count), other);
  }
  std::int32_t OnMerge(EntityId entity, std::int32_t count, Ids ids, EntityId other) override {
    return Answer("OnMerge", entity, List(ids, count), other);
  }
  std::int32_t OnDelete(EntityId entity, std::int32_t count, Ids ids) override {
    return Answer("OnDelete", entity, List(ids, count));
  }
  std::int32_t OnCopy(EntityId entity, std::int32_t count, Ids ids, EntityId other) override {
    return Answer("OnCopy", entity, List(ids, count), other);
  }
  std::int32_t OnSave(EntityId entity, std::int32_t count, Ids ids) override {
    return Answer("OnSave", entity, List(ids, count));
  }
  std::int32_t OnLoad(EntityId entity, std::int32_t count, Ids ids) override {
    return Answer("OnLoad", entity, List(ids, count));
  }
};

TEST_F(CallbacksTest, AttributeHandlersAreForwardedUnchangedThroughBothAdapters) {
  AttributeHandler handler;
  handler.answer = 20;
  auto* outer = adapters::Instance<InnerIAttributeDefinitionHandlerCallback>().Bind(
      &services_, Wrap<IAttributeDefinitionHandlerCallback>(&handler));
  const EntityId ids[] = {8, 9};
  EXPECT_EQ((Numbers{outer->OnSplit(3, 2, ids, 4), outer->OnMerge(3, 1, ids, 5),
                     outer->OnDelete(3, 2, ids), outer->OnCopy(3, 2, ids, 6),
                     outer->OnSave(4, 2, ids), outer->OnLoad(5, 1, ids)}),
            Numbers(6, 20));
  EXPECT_EQ(handler.calls, (Names{"OnSplit 3 [8,9] 4", "OnMerge 3 [8] 5", "OnDelete 3 [8,9]",
                                  "OnCopy 3 [8,9] 6", "OnSave 4 [8,9]", "OnLoad 5 [8]"}));
}

TEST_F(CallbacksTest, OnlyOurOwnAttributeAdapterIsUnwrapped) {
  AttributeHandler handler;
  EXPECT_EQ(Wrap(Wrap<IAttributeDefinitionHandlerCallback>(&handler)), &handler);
  InnerTarnIApiAttrDefHandlerCallback foreign;
  EXPECT_EQ(Wrap(foreign.Bind(&services_, &handler)), nullptr);
}

TEST_F(CallbacksTest, TheNameCallbackGetsAWholeDescriptorOrIsNotCalled) {
  struct : IAttributeDefinitionNameCallback, Recorder {
    Word OnDefinition(const AttributeDefinitionDescriptor* definition, Word word) override {
      Record("OnDefinition", List(definition->classes, definition->classCount),
             definition->reserved);
      return word + 1;
    }
  } callback;
  auto* adapter = Wrap<IAttributeDefinitionNameCallback>(&callback);
  tarn::EntityClass classes[] = {tarn::EntityClass{2}, tarn::EntityClass{10}};
  tarn::AttributeFieldType fieldType{};
  void* kernelsOwn = classes;
  const tarn::AttributeDefinitionDescriptor definition{0, {},         2,          classes,
                                                       1, &fieldType, &kernelsOwn};
  for (const int granted : {0, 1, 2}) {
    kernel_.memory.RefuseAfter(granted);
    EXPECT_EQ(adapter->onDefinition(&definition, 5), 0U);
  }
  EXPECT_EQ(adapter->onDefinition(&definition, 0x500000000), 0x500000001U);
  EXPECT_EQ(callback.calls, Names{"OnDefinition [1,11] 0"});
}

TEST_F(CallbacksTest, AControllersResultIsDiscardedBothWays) {
  RecordingController controller;
  controller.answer = 300;
  auto* adapter = Wrap<ISessionControllerCallback>(&controller);
  const tarn::Status results[] = {adapter->onStart(1), adapter->onAbort(2, 3), adapter->onStop(4)};
  EXPECT_EQ(NumbersIn(results, 3), Numbers(3, 0));
  EXPECT_EQ(controller.calls, (Names{"OnStart 1", "OnAbort 2 3", "OnStop 4"}));

  struct : TarnIApiSessionControllerCallback, Recorder {
    using Status = tarn::Status;
    Status onStart(SessionId id) override { return Answer<Status>("onStart", id); }
    Status onAbort(SessionId id, std::int32_t why) override {
      return Answer<Status>("onAbort", id, why);
    }
    Status onStop(SessionId id) override { return Answer<Status>("onStop", id); }
  } kernels;
  kernels.answer = 300;
  auto* outer = Wrap<TarnIApiSessionControllerCallback>(&kernels);
  EXPECT_EQ((Numbers{outer->OnStart(1), outer->OnAbort(2, 3), outer->OnStop(4)}), Numbers(3, 0));
  EXPECT_EQ(kernels.calls, (Names{"onStart 1", "onAbort 2 3", "onStop 4"}));
  EXPECT_EQ(Wrap(outer), &kernels);
  EXPECT_EQ(Wrap(adapter), &controller);
}

TEST_F(CallbacksTest, FileCallbacksRenumberTheKindAndNarrowTheLength) {
  using Code = tarn::FileIOCallbackCode;
  using Kind = tarn::FileKind;
  RecordingFileIO files;
  auto* adapter = Wrap<IFileIOCallback>(&files);
  for (const auto& [answer, received] : {std::pair{16, 16}, {17, 0}, {99, 99}}) {
    files.answer = answer;
    EXPECT_EQ(Number(adapter->rewind({}, {}, 1)), received);
  }
  files.calls.clear();
  adapter->close(Code{5}, Kind{5}, 7, tarn::FileIOCallbackOption{2});
  adapter->close(Code{6}, Kind{3}, 7, tarn::FileIOCallbackOption{3});
  adapter->write(Code{1}, Kind{10}, 7, "abc", 0x100000003);
  EXPECT_EQ(files.calls, (Names{"Close 5 2 7 2", "Close 0 0 7 0", "Write 1 7 7 'abc' 3"}));
}

TEST_F(CallbacksTest, EachFileOperationCrossesBothAdapters) {
  RecordingFileIO files;
  files.answer = 99;
  EXPECT_EQ(Wrap(Wrap<IFileIOCallback>(&files)), &files);
  // Any object but the library's one adapter counts as the kernel's own.
  InnerTarnIApiFileIOCallback kernels;
  IFileIOCallback* outer = Wrap(kernels.Bind(&services_, &files));
  ASSERT_NE(outer, &files);
  const FileIOCallbackCode code{4};
  const FileKind kind{2};
  std::int32_t number = 9;
  char byte = 8;
  const FileIOCallbackResult results[] = {
      outer->OpenForReading(code, kind, "a", 5, 1, &number),
      outer->Read(code, kind, 6, 7, &byte, &number),
      outer->Rewind(code, kind, 6),
      outer->Close(code, kind, 6, FileIOCallbackOption{1}),
      outer->OpenForWriting(code, kind, "a", 5, "b", 6, &number),
      outer->Write(code, kind, 6, "c", -3)};
  EXPECT_EQ(NumbersIn(results, 6), Numbers(6, 99));
  EXPECT_EQ(files.calls,
            (Names{"OpenForReading 4 2 'a' 5 1 9", "Read 4 2 6 7 8 9", "Rewind 4 2 6",
                   "Close 4 2 6 1", "OpenForWriting 4 2 'a' 5 'b' 6 9", "Write 4 2 6 'c' -3"}));
}

TEST_F(CallbacksTest, WatchesGetPublicClassesAndNamesAndTheirResultIsNotMapped) {
  struct : IWatchCreateCallback,
           IWatchDestroyCallback,
           IWatchFunctionEntryCallback,
           IWatchFunctionExitCallback,
           Recorder {
    std::int32_t OnCreate(EntityId id, EntityClass of) override {
      return Answer("OnCreate", id, of);
    }
    std::int32_t OnDestroy(EntityId id, EntityClass of) override {
      return Answer("OnDestroy", id, of);
    }
    std::int32_t OnEntry(const char* name, Word word) override {
      return Answer("OnEntry", name, word);
    }
    std::int32_t OnExit(const char* name, Word word) override {
      return Answer("OnExit", name, word);
    }
  } watch;
  watch.answer = 20;
  EXPECT_EQ((Numbers{Wrap<IWatchCreateCallback>(&watch)->onCreate(4, tarn::EntityClass{9}),
                     Wrap<IWatchDestroyCallback>(&watch)->onDestroy(5, tarn::EntityClass{10}),
                     Wrap<IWatchFunctionEntryCallback>(&watch)->onEntry("bcurveJoin", 6),
                     Wrap<IWatchFunctionExitCallback>(&watch)->onExit("isBB", 7),
                     Wrap<IWatchFunctionExitCallback>(&watch)->onExit(nullptr, 8)}),
            Numbers(5, 20));
  EXPECT_EQ(watch.calls, (Names{"OnCreate 4 7", "OnDestroy 5 11", "OnEntry 'JoinBCurve' 6",
                                "OnExit 'IsBulletinBoard' 7", "OnExit null 8"}));
}

/// Takes the callbacks that have no recorder of their own and are given converted records.
struct AttributeListener : IAttributeDefinitionNameCallback,
                           IModelGetAttributesCallback,
                           IResetAttributeCallback,
                           Recorder {
  Word OnDefinition(const AttributeDefinitionDescriptor* definition, Word /*word*/) override {
    return Answer<Word>("OnDefinition", Presence(definition));
  }
  Flag QueryAttribute(const AttributeDefinitionDescriptor* definition, Word /*word*/,
                      const CallbackAttributeValues* values, void* /*context*/) override {
    return Answer<Flag>("QueryAttribute", Presence(definition), Presence(values));
  }
  void ResetAttribute(EntityId, EntityId, EntityId, const ResetAttributeRecord* record,
                      AttributeFieldType, std::int32_t, const AttributeValueRecord* values,
                      ResetAttributeOption, void*, ResetAttributeResult*) override {
    Record("ResetAttribute", Presence(record), Presence(values));
  }

  static std::string Presence(const void* pointer) { return pointer ? "given" : "null"; }
};

/// Calls an operation with zero or null for every argument but `required`, which go by their types.
template <class Interface, class Result, class... Parameters, class... Required>
void CallWithNulls(Interface* adapter, Result (Interface::*operation)(Parameters...),
                   Required... required) {
  std::tuple<Parameters...> arguments;
  ((std::get<Required>(arguments) = required), ...);
  std::apply([&](Parameters... passed) { (adapter->*operation)(passed...); }, arguments);
}

// Null is the rule for every pointer that an adapter converts; the exceptions are given here.
TEST_F(CallbacksTest, EveryNullThatTheHeadersAllowReachesTheCallbackAsNull) {
  AttributeListener listener;
  CallWithNulls(Wrap<IAttributeDefinitionNameCallback>(&listener),
                &TarnIApiAttrDefNameCallback::onDefinition);
  CallWithNulls(Wrap<IModelGetAttributesCallback>(&listener),
                &TarnApiModelGetAttrCallback::queryAttribute);
  CallWithNulls(Wrap<IResetAttributeCallback>(&listener),
                &TarnApiPartitionResetAttrCallback::resetAttribute);
  EXPECT_EQ(listener.calls,
            (Names{"OnDefinition null", "QueryAttribute null null", "ResetAttribute null null"}));

  using Go = TarnIApiGoCallbacks;
  RecordingLegacyOutput receiver;
  Go* adapter = Wrap<ILegacyGraphicOutputCallbacks>(&receiver);
  CallWithNulls(adapter, &Go::openGroup, &frame::kDefaults<tarn::LegacyGoSlot0Code>);
  CallWithNulls(adapter, &Go::closeGroup, &frame::kDefaults<tarn::LegacyGoSlot0Code>);
  CallWithNulls(adapter, &Go::begin, &frame::kDefaults<tarn::LegacyGoSlot2Code>);
  CallWithNulls(adapter, &Go::outputPrimitive, &frame::kDefaults<tarn::LegacyGoSlot3Code>);
  CallWithNulls(adapter, &Go::outputSegment, &frame::kDefaults<tarn::LegacyGoSlot4Code>);
  CallWithNulls(adapter, &Go::end, &frame::kDefaults<tarn::LegacyGoSlot5Code>);
  EXPECT_EQ(receiver.calls,
            (Names{"OpenGroup 0 0 0 0 null 0 null", "CloseGroup 0 0 0 0 null 0 null",
                   "Begin 0 0 0 null", "OutputPrimitive 0 0 0 0 null 0 null",
                   "OutputSegment 0 0 0 0 null 0 null", "End 0 0 null 0 null"}));
}

TEST_F(CallbacksTest, GraphicOutputIsConvertedWithoutAllocating) {
  RecordingGraphicOutput receiver;
  auto* adapter = Wrap<IGraphicOutputCallbacks>(&receiver);
  const tarn::GraphicOutputCode code{6};
  const tarn::GraphicOutputCode unlisted{7};
  const tarn::GraphicOutputSlot0Option option{1};
  const tarn::GraphicOutputSlot1Data data1{tarn::GraphicOutputSlot1DataEnum{7}, 8, 9};
  const tarn::GraphicOutputSlot2Data data2{
      tarn::GraphicOutputSlot2DataEnum1{4}, tarn::GraphicOutputSlot2DataEnum2{3},
      tarn::GraphicOutputSlot2DataEnum3{4}, tarn::GraphicOutputSlot2DataEnum4{2}};
  tarn::GraphicOutputReturnCode results[5] = {};
  receiver.answer = 1;
  adapter->begin(&code, 2, 3, &option, &results[0]);
  adapter->outputPrimitive(1, 2, 3, 4, 5, &data1, &results[1]);
  adapter->outputSegment(&code, 1, 2, 3, 4, 5, &data2, &results[2]);
  adapter->openGroup(&unlisted, 1, 2, 3, 4, 5, 6, &results[3]);
  receiver.answer = 5;
  results[4] = tarn::GraphicOutputReturnCode{1};
  adapter->closeGroup(&code, 1, 2, 3, 4, 5, 7, &results[4]);
  EXPECT_EQ(receiver.calls, (Names{"Begin 6 2 3 1", "OutputPrimitive 1 2 3 4 5 7 8 9",
                                   "OutputSegment 6 1 2 3 4 5 4 3 0 2", "OpenGroup 0 1 2 3 4 5 6",
                                   "CloseGroup 6 1 2 3 4 5 7"}));
  EXPECT_EQ(NumbersIn(results, 5), (Numbers{1, 1, 1, 1, 0}));
  EXPECT_EQ(kernel_.memory.Requests(), 0);
}

class LegacyOutputTest : public CallbacksTest {
 protected:
  RecordingLegacyOutput receiver_;
  TarnIApiGoCallbacks* adapter_ = Wrap<ILegacyGraphicOutputCallbacks>(&receiver_);
};

TEST_F(LegacyOutputTest, EachOperationConvertsItsOwnCodeItemsAndData) {
  const tarn::LegacyGoSlot0Code code0{13};
  const tarn::LegacyGoSlot2Code code2{1};
  const tarn::LegacyGoSlot3Code code3{3};
  const tarn::LegacyGoSlot4Code code4{14};
  const tarn::LegacyGoSlot5Code code5{1};
  const tarn::LegacyGoSlot0Item item0{5};
  const tarn::LegacyGoSlot3Item items3[] = {tarn::LegacyGoSlot3Item{55}, tarn::LegacyGoSlot3Item{8},
                                            tarn::LegacyGoSlot3Item{103}};
  const tarn::LegacyGoSlot4Item item4{9};
  const tarn::LegacyGoSlot2Option option2{1};
  tarn::LegacyGoSlot0DataEntry entry0{tarn::LegacyGoSlot0DataEnum{1}, 40};
  tarn::LegacyGoSlot4DataEntry entries4[] = {{tarn::LegacyGoSlot4DataEnum{1}, 41}, {{}, 42}};
  tarn::LegacyGoSlot5DataEntry entry5{tarn::LegacyGoSlot5DataEnum{1}, 43};
  const tarn::LegacyGoSlot0Data data0{-1, &entry0};
  const tarn::LegacyGoSlot4Data data4{.count = 2, .entries = entries4};
  const tarn::LegacyGoSlot5Data data5{1, &entry5};
  tarn::LegacyGoReturnCode results[6] = {};
  receiver_.answer = 1;

  adapter_->openGroup(&code0, 6, 1, 7, &item0, 8, &data0, &results[0]);
  adapter_->closeGroup(&code0, 6, 0, 7, &item0, 8, nullptr, &results[1]);
  adapter_->begin(&code2, 6, 7, &option2, &results[2]);
  adapter_->outputPrimitive(&code3, 6, 3, 7, items3, 8, nullptr, &results[3]);
  adapter_->outputSegment(&code4, 6, -1, 7, &item4, 8, &data4, &results[4]);
  adapter_->end(&code5, 6, nullptr, 7, &data5, &results[5]);
  EXPECT_EQ(receiver_.calls,
            (Names{"OpenGroup 13 6 1 7 [0] 8 [1:40]", "CloseGroup 13 6 0 7 null 8 null",
                   "Begin 0 6 7 1", "OutputPrimitive 3 6 3 7 [55,0,103] 8 null",
                   "OutputSegment 14 6 -1 7 [9] 8 [1:41,0:42]", "End 1 6 null 7 [0:43]"}));
  EXPECT_EQ(NumbersIn(results, 6), Numbers(6, 1));
}

TEST_F(LegacyOutputTest, MissingItemsArriveAsZeros) {
  const tarn::LegacyGoSlot3Code code{};
  for (const std::int32_t count : {3, -2}) {
    adapter_->outputPrimitive(&code, 0, count, 0, nullptr, 0, nullptr, nullptr);
  }
  EXPECT_EQ(receiver_.calls, (Names{"OutputPrimitive 0 0 3 0 [0,0,0] 0 null",
                                    "OutputPrimitive 0 0 -2 0 null 0 null"}));
}

TEST_F(LegacyOutputTest, WithoutMemoryForTheDataTheKernelGetsOne) {
  const tarn::LegacyGoSlot5Code code{};
  tarn::LegacyGoSlot5DataEntry entry;
  const tarn::LegacyGoSlot5Data data{1, &entry};
  tarn::LegacyGoReturnCode result{};
  kernel_.memory.RefuseAfter(0);
  adapter_->end(&code, 0, nullptr, 0, &data, &result);
  EXPECT_EQ(Number(result), 1);
  EXPECT_EQ(receiver_.calls, Names());
}

TEST(FunctionNames, EveryRowIsFoundFromItsOwnSideOnly) {
  const std::pair<const char*, const char*> rows[] = {
#define FUNCTION_NAME(publicName, kernelName) {#publicName, #kernelName},
#include "callbacks/function_names.def"
#undef FUNCTION_NAME
  };
  EXPECT_EQ(std::size(rows), 693U);
  for (const auto& [publicName, kernelName] : rows) {
    EXPECT_STREQ(KernelFunctionName(publicName), kernelName);
    EXPECT_STREQ(PublicFunctionName(kernelName), publicName);
    EXPECT_EQ(KernelFunctionName(kernelName), kernelName);
    EXPECT_EQ(PublicFunctionName(publicName), publicName);
  }
}

// The sweeps hold the other 686 rows against the functions that the operations call.
TEST(FunctionNames, OfTheEngineAndItsMemoryAreAsTheKernelSpellsThem) {
  Names names;
  for (const char* name : {"StartEngine", "StopEngine", "CreateSession", "DeleteSession",
                           "GetSessionIds", "AllocMemory", "FreeMemory"}) {
    names.emplace_back(KernelFunctionName(name));
  }
  EXPECT_EQ(names, (Names{"startEngine", "stopEngine", "createSession", "deleteSession",
                          "getSessionIds", "allocMemory", "freeMemory"}));
}

TEST(FunctionNames, AnyOtherNameComesBackItself) {
  for (const char* name : {"", "bodygetcoedges", "BodyGetCoedge", "bodyGetCoedges "}) {
    EXPECT_EQ(KernelFunctionName(name), name);
    EXPECT_EQ(PublicFunctionName(name), name);
  }
  const char* result = "before";
  ConvertFunctionNameToKernel(nullptr, &result);
  EXPECT_STREQ(result, "before");
  ConvertFunctionNameToKernel("RegisterGraphicOutputCallbacks", &result);
  EXPECT_STREQ(result, "registerGraphicOutputCallbacks2");
}

}  // namespace
}  // namespace vxapi::test
