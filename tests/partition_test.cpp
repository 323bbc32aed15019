#include <string>
#include <utility>

#include "support/families.h"
#include "support/sweep.h"

#include "impl/partition_mappings.h"

namespace vxapi::test {
namespace {

class PartitionTest : public SweepTest {
 protected:
  using Api = ApiPartition;
  Api* api_ = Get(&ApiSession::GetApiPartition);
};

TEST_F(PartitionTest, Sweep) {
  // clang-format off
  Sweep(api_, 34, {
    Row(&Api::BodyChangePartition, "bodyChangePartition"),
    Row(&Api::PartitionGetBodies, "partitionGetBodies"),
    Row(&Api::PartitionGetGeometries, "partitionGetGeometries"),
    Row(&Api::CopyPartition, "copyPartition", {Irregular(1)}),
    Row(&Api::CreatePartition, "createPartition", {In(0), Irregular(1)}),
    Row(&Api::DeletePartition, "deletePartition", {Irregular(1)}),
    Row(&Api::IsPartition, "isPartition"),
    Row(&Api::SetCurrentPartition, "setCurrentPartition"),
    Row(&Api::PartitionGetInitialPartitionMark, "partitionGetInitialPMark"),
    Row(&Api::PartitionGetPartitionMark, "partitionGetPMark"),
    Row(&Api::CreatePartitionMark, "createPMark", {In(1)}),
    Row(&Api::PartitionMarkGetEntities, "pmarkGetEntities", {In(1)}),
    Row(&Api::PartitionMarkGetFollowing, "pmarkGetFollowing"),
    Row(&Api::PartitionMarkGetPartition, "pmarkGetPartition"),
    Row(&Api::PartitionMarkGetPreceding, "pmarkGetPreceding"),
    Row(&Api::DeletePartitionMark, "deletePMark"),
    Row(&Api::GotoPartitionMark, "gotoPMark", {In(1)}),
    Row(&Api::IsPartitionMark, "isPMark"),
    Row(&Api::GetPartition, "getPartition"),
    Row(&Api::DeltaRegisterCallbacks, "deltaRegisterCallbacks", {InOrDefault(0)}),
    Row(&Api::PartitionAdvancePartitionMark, "partitionAdvancePMark", {In(1)}),
    Row(&Api::PartitionGetTransforms, "partitionGetTransforms"),
    Row(&Api::PartitionGetType, "partitionGetType", {Out(1)}),
    Row(&Api::PartitionGetPartitionMarks, "partitionGetPMarks",
        {Irregular(2), KernelOrder({0, kAdded, kAdded})}),
    Row(&Api::PartitionGetPartitionMarkById, "partitionGetPMarkById"),
    Row(&Api::MergePartition, "mergePartition"),
    Row(&Api::LoadDelta, "loadDelta", {In(1)}),
    Row(&Api::PartitionResetAttribute, "partitionResetAttribute", {Irregular(3), In(5)}),
    Row(&Api::PartitionSetType, "partitionSetType"),
    Row(&Api::SaveDelta, "saveDelta", {In(1)}),
    Row(&Api::PartitionMarkGetIdentifier, "pmarkGetIdentifier"),
    Row(&Api::PartitionMarkGetMarks, "pmarkGetMarks"),
    Row(&Api::PartitionMarkHasUsedByMark, "pmarkHasUsedByMark"),
    Row(&Api::GetRollbackEnabled, "getRollbackEnabled"),
  });
  // clang-format on
}

TEST_F(PartitionTest, RecordsThatTheKernelDoesNotSeeAreRequiredAllTheSame) {
  const CreatePartitionOptions options;
  EXPECT_EQ(api_->CopyPartition(1, nullptr, nullptr), 1);
  EXPECT_EQ(api_->CreatePartition(&options, nullptr, 0), 1);
  EXPECT_EQ(api_->DeletePartition(1, nullptr, 0), 1);
  EXPECT_EQ(api_->PartitionGetPartitionMarks(1, nullptr, nullptr), 1);
  EXPECT_EQ(kernel_.calls, Names());
}

TEST_F(PartitionTest, CopyAndDeleteGiveTheKernelOneFieldOfTheirOptions) {
  Numbers given;
  const auto note = [&](auto, auto field, auto) { given.push_back(Number(field)); };
  kernel_.On(&KernelSessionInterface::copyPartition, note);
  kernel_.On(&KernelSessionInterface::deletePartition, note);
  for (const std::int32_t option : {3, 4}) {
    const CopyPartitionOptions options{1, CopyPartitionOption{option}};
    api_->CopyPartition(1, &options, nullptr);
  }
  const DeletePartitionOptions options{1, 9};
  api_->DeletePartition(1, &options, 0);
  EXPECT_EQ(given, (Numbers{3, 0, 9}));
}

TEST_F(PartitionTest, ResultsAreWrittenWhateverTheStatusAndKeepTheirFirstField) {
  kernel_.On(&KernelSessionInterface::createPartition, [](auto, EntityId* partition, auto) {
    EXPECT_EQ(*partition, 0);
    *partition = 41;
    return tarn::Status{5000};
  });
  const CreatePartitionOptions options;
  CreatePartitionResult created{77, 78};
  EXPECT_EQ(api_->CreatePartition(&options, &created, 0), 5000);
  EXPECT_EQ(NumbersOf(created.reserved, created.partition), (Numbers{77, 41}));

  EntityId* marks = kernel_.memory.Array({5, 6});
  kernel_.On(&KernelSessionInterface::partitionGetPMarks,
             [&](auto, std::int32_t* count, EntityId** array) {
               EXPECT_EQ(*count, 0);
               EXPECT_EQ(*array, nullptr);
               *count = 2;
               *array = marks;
               return tarn::Status{5000};
             });
  PartitionMarksResult result{77, 78, &created.partition};
  EXPECT_EQ(api_->PartitionGetPartitionMarks(41, nullptr, &result), 5000);
  EXPECT_EQ(NumbersOf(result.reserved, result.count), (Numbers{77, 2}));
  EXPECT_EQ(result.marks, marks);
  system_->FreeNestedArrayRecord23(&result);
}

std::int32_t Sum(EntityId entity, Word word) {
  return entity + static_cast<std::int32_t>(word);
}

TEST_F(PartitionTest, GotoPartitionMarkPassesItsFunctionOnAndCountsItsListsApart) {
  kernel_.On(&KernelSessionInterface::gotoPMark,
             [](auto, tarn::GotoPartitionMarkOptions* options, auto...) {
               EXPECT_EQ(options->function, &Sum);
               EXPECT_EQ(NumbersIn(options->classes1, 1), Numbers{16});
               EXPECT_EQ(options->classes2, nullptr);
               EXPECT_EQ(NumbersIn(options->classes3, 2), (Numbers{16, 9}));
             });
  const EntityClass classes[] = {EntityClass{12}, EntityClass{7}};
  const GotoPartitionMarkOptions options{.function = Sum,
                                         .classCount1 = -1,
                                         .classes1 = classes,
                                         .classes2 = classes,
                                         .classCount3 = 2,
                                         .classes3 = classes};
  EXPECT_EQ(
      api_->GotoPartitionMark(1, &options, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
      0);
}

TEST_F(PartitionTest, TheFunctionOfAMarkDoesNotComeBackButCanBeKept) {
  const tarn::GotoPartitionMarkOptions kernelOptions{.function = Sum};
  GotoPartitionMarkOptions options;
  ConvertGotoPartitionMarkOptionsFromKernel(&services_, &kernelOptions, &options);
  EXPECT_EQ(options.function, nullptr);

  ConvertGotoPartitionMarkFunctionToKernel(&services_, Sum, &options.function);
  EXPECT_EQ(options.function, &Sum);
  EXPECT_EQ(CallGotoPartitionMarkFunction(40, 2), 42);
}

TEST_F(PartitionTest, LoadDeltaGivesTheKernelZeroForItsSecondValue) {
  kernel_.On(&KernelSessionInterface::loadDelta, [](auto, tarn::LoadDeltaOptions* options, auto) {
    EXPECT_EQ(NumbersOf(options->value, options->value2), (Numbers{5, 0}));
  });
  const LoadDeltaOptions options{5, 77};
  EXPECT_EQ(api_->LoadDelta(1, &options, 0), 0);
}

TEST_F(PartitionTest, SaveDeltaNeedsTheValuesThatItCounts) {
  for (const auto& [count, code] : {std::pair{3, 1}, {-1, 1}, {0, 0}, {-2, 0}}) {
    const SaveDeltaOptions options{.count = count};
    EXPECT_EQ(api_->SaveDelta(1, &options), code);
  }
  EXPECT_EQ(kernel_.calls, Names(2, "saveDelta"));
}

struct DeltaLog : IDeltaCallback {
  ErrorCode OpenForWriting(EntityId mark, std::int32_t* delta) override {
    *delta = 7;
    return Note("OpenForWriting", mark);
  }
  ErrorCode OpenForReading(std::int32_t delta) override { return Note("OpenForReading", delta); }
  ErrorCode Close(std::int32_t delta) override { return Note("Close", delta); }
  ErrorCode Write(std::int32_t delta, const char* buffer, std::uint64_t length) override {
    stored.assign(buffer, length);
    return Note("Write", delta);
  }
  ErrorCode Read(std::int32_t delta, char* buffer, std::uint64_t length) override {
    stored.copy(buffer, length);
    return Note("Read", delta);
  }
  ErrorCode Discard(std::int32_t delta) override { return Note("Discard", delta); }

  ErrorCode Note(const std::string& operation, std::int32_t number) {
    calls.push_back(operation + " " + std::to_string(number));
    return code;
  }

  Names calls;
  std::string stored;
  ErrorCode code = 0;
};

class DeltaTest : public PartitionTest {
 protected:
  /// The callback that the kernel gets for `callbacks`.
  TarnIApiDeltaCallback* Register(const DeltaCallbacks* callbacks, std::int32_t status = 0) {
    kernel_.On(&KernelSessionInterface::deltaRegisterCallbacks,
               [this, status](tarn::DeltaCallbacks* record) {
                 given_ = record->callback;
                 return tarn::Status{status};
               });
    EXPECT_EQ(api_->DeltaRegisterCallbacks(callbacks), status);
    return given_;
  }

  DeltaLog log_;
  const DeltaCallbacks callbacks_{&log_};
  TarnIApiDeltaCallback* given_ = nullptr;
};

TEST_F(DeltaTest, EachOperationIsForwardedAndItsCodeMapped) {
  TarnIApiDeltaCallback* adapter = Register(&callbacks_);
  for (const auto& [code, status] : {std::pair{0, 0}, {5000, 5000}, {20, 1}}) {
    log_.code = code;
    log_.calls.clear();
    std::int32_t delta = 0;
    char text[4] = {};
    const Numbers statuses{Number(adapter->openForWriting(41, &delta)),
                           Number(adapter->write(delta, "abcd", 3)),
                           Number(adapter->close(delta)),
                           Number(adapter->openForReading(delta)),
                           Number(adapter->read(delta, text, 2)),
                           Number(adapter->discard(delta))};
    EXPECT_EQ(statuses, Numbers(6, status));
    EXPECT_EQ(log_.calls, (Names{"OpenForWriting 41", "Write 7", "Close 7", "OpenForReading 7",
                                 "Read 7", "Discard 7"}));
    EXPECT_STREQ(text, "ab");
  }
}

TEST_F(DeltaTest, TheCallbacksCodeComesBackFromTheOperationThatItFailed) {
  TarnIApiDeltaCallback* adapter = Register(&callbacks_);
  kernel_.On(&KernelSessionInterface::saveDelta, [&](auto...) { return adapter->close(7); });
  log_.code = 300;
  const SaveDeltaOptions options;
  EXPECT_EQ(api_->SaveDelta(1, &options), 300);
}

TEST_F(DeltaTest, NeitherNullNorARefusedRegistrationReplacesTheCallback) {
  DeltaLog refused;
  const DeltaCallbacks refusedCallbacks{&refused};
  const DeltaCallbacks empty;
  TarnIApiDeltaCallback* adapter = Register(&callbacks_);
  EXPECT_EQ(Register(&refusedCallbacks, 5000), adapter);
  EXPECT_EQ(Register(&empty), nullptr);
  EXPECT_EQ(Register(nullptr), nullptr);
  adapter->close(7);
  EXPECT_EQ(log_.calls, Names{"Close 7"});
}

/// Notes what it is given, and answers with the old values.
struct Resetter : IResetAttributeCallback {
  void ResetAttribute(EntityId entity, EntityId attribute, EntityId definition,
                      const ResetAttributeRecord* record, AttributeFieldType fieldType,
                      std::int32_t field, const AttributeValueRecord* values,
                      ResetAttributeOption option, void* givenContext,
                      ResetAttributeResult* result) override {
    EXPECT_EQ(BytesOf(result, 0, 64), Numbers(64, 0));
    given = NumbersOf(entity, attribute, definition, record->word, fieldType, field, option);
    context = givenContext;
    *result = {ResetAttributeResultOption{1}, AttributeFieldType{7}, 8, *values};
  }

  Numbers given;
  void* context = nullptr;
};

class ResetAttributeTest : public PartitionTest {
 protected:
  /// Lets the kernel ask `resetter_` once, for `result`.
  void Ask(tarn::ResetAttributeResult* result) {
    kernel_.On(&KernelSessionInterface::partitionResetAttribute,
               [this, result](auto, auto, auto, TarnApiPartitionResetAttrCallback* callback,
                              void* context, auto) {
                 const tarn::ResetAttributeRecord record{0, 4};
                 SoilStack();
                 callback->resetAttribute(1, 2, 3, &record, tarn::AttributeFieldType{5}, 6,
                                          &values_, tarn::ResetAttributeOption{1}, context, result);
               });
    const ResetAttributeCallbacks callbacks{&resetter_};
    const ResetAttributeOptions options;
    EXPECT_EQ(api_->PartitionResetAttribute(1, 0, nullptr, &callbacks, this, &options), 0);
  }

  Resetter resetter_;
  // None of this is in the ledger, so freeing any of it fails the test.
  Axis axis_{{1, 2, 3}, {4, 5, 6}};
  Word array_[1] = {};
  tarn::AttributeValueRecord values_{.word1 = 11, .array = array_, .axis = &axis_};
};

TEST_F(ResetAttributeTest, ArgumentsAndResultAreConvertedAndTheKernelKeepsItsArray) {
  tarn::ResetAttributeResult result;
  Ask(&result);
  EXPECT_EQ(resetter_.given, (Numbers{1, 2, 3, 4, 9, 6, 1}));
  EXPECT_EQ(resetter_.context, this);
  EXPECT_EQ(NumbersOf(result.option, result.fieldType, result.value, result.values.word1),
            (Numbers{1, 6, 8, 11}));
  EXPECT_EQ(result.values.array, array_);
  ASSERT_EQ(kernel_.memory.SizeOf(result.values.axis), 48U);
  EXPECT_EQ(result.values.axis->direction.z, 6);
  kernel_.memory.Free(result.values.axis);
}

TEST_F(ResetAttributeTest, TheKernelsRoomForAnAxisIsUsedAndKept) {
  Axis room;
  tarn::ResetAttributeResult result{.values = {.axis = &room}};
  Ask(&result);
  EXPECT_EQ(room.direction.z, 6);

  values_.axis = nullptr;
  Ask(&result);
  EXPECT_EQ(result.values.axis, &room);
  EXPECT_EQ(kernel_.memory.Requests(), 1);
}

TEST_F(ResetAttributeTest, AnUnwantedResultAllocatesNothing) {
  Ask(nullptr);
  EXPECT_FALSE(resetter_.given.empty());
  EXPECT_EQ(kernel_.memory.Requests(), 1);
}

TEST_F(ResetAttributeTest, WithoutMemoryForEitherAxisTheKernelsResultStaysAsItWas) {
  for (const int granted : {0, 1}) {
    tarn::ResetAttributeResult result{.value = 77};
    kernel_.memory.RefuseAfter(granted);
    Ask(&result);
    EXPECT_TRUE(kernel_.memory.StopRefusing());
    EXPECT_EQ(resetter_.given.empty(), granted == 0);
    EXPECT_EQ(result.value, 77);
  }
}

}  // namespace
}  // namespace vxapi::test
