// The mechanisms that no row of the sweep shows: error codes, array forms and release modes.

#include "support/api_test.h"

#include "convert/body_mappings.h"
#include "convert/result_mappings.h"
#include "impl/primitive_mappings.h"

namespace vxapi::test {
namespace {

using FrameTest = ApiTest;

TEST_F(FrameTest, KnownErrorCodesPassAndOthersBecomeOne) {
  const ErrorCode cases[][2] = {{0, 0},
                                {2, 2},
                                {19, 19},
                                {20, 1},
                                {299, 1},
                                {300, 300},
                                {312, 1},
                                {3120013, 1},
                                {3230022, 3230022},
                                {3410045, 1},
                                {34100045, 34100045},
                                {4520001, 1},
                                {45200001, 45200001},
                                {99999998, 1},
                                {99999999, 99999999},
                                {INT32_MAX, 1},
                                {-1, 1}};
  for (const auto& [given, expected] : cases) {
    const tarn::Status givenStatus{given};
    ErrorCode code = -5;
    tarn::Status status{-5};
    ConvertErrorCodeFromKernel(nullptr, &givenStatus, &code, -1);
    ConvertErrorCodeToKernel(nullptr, &given, &status, -1);
    EXPECT_EQ(NumbersOf(code, status), (Numbers{expected, expected})) << given;
  }

  const ErrorCode codes[] = {400, 401};
  tarn::Status* statuses = nullptr;
  ConvertErrorCodeArrayToKernel(&services_, codes, &statuses, 2);
  EXPECT_EQ(NumbersIn(statuses, 2), (Numbers{400, 1}));
  kernel_.memory.Free(statuses);
}

TEST_F(FrameTest, ArrayFormAllocatesOnlyForANullDestinationAndOnlyWhatTheCountSays) {
  const EntityClass classes[] = {EntityClass{1}, EntityClass{12}, EntityClass{-7}};
  const std::pair<std::int32_t, Numbers> cases[] = {{3, {2, 16, 0}}, {-1, {2}}, {0, {}}, {-2, {}}};
  for (const auto& [count, expected] : cases) {
    tarn::EntityClass* converted = nullptr;
    ConvertEntityClassArrayToKernel(&services_, classes, &converted, count);
    EXPECT_EQ(NumbersIn(converted, static_cast<int>(kernel_.memory.SizeOf(converted) / 4)),
              expected);
    kernel_.memory.Free(converted);
  }

  tarn::EntityClass own[3] = {};
  tarn::EntityClass* destination = own;
  ConvertEntityClassArrayToKernel(&services_, nullptr, &destination, 3);
  ConvertEntityClassArrayToKernel(&services_, classes, &destination, 2);
  EXPECT_EQ(NumbersIn(own, 3), (Numbers{2, 16, 0}));
  EXPECT_EQ(kernel_.memory.Requests(), 2);
}

TEST_F(FrameTest, SingleElementFormIgnoresItsCount) {
  const tarn::BodyType type{8};
  for (const std::int32_t count : {5, 0}) {
    BodyType* converted = nullptr;
    ConvertBodyTypeArrayFromKernel(&services_, &type, &converted, count);
    EXPECT_EQ(kernel_.memory.SizeOf(converted), 4U);
    EXPECT_EQ(NumbersIn(converted, 1), Numbers{8});
    kernel_.memory.Free(converted);
  }
}

TEST_F(FrameTest, IdentityTableEndsAtItsLastValue) {
  for (const auto& [given, expected] : {std::pair{8, 8}, {9, 0}, {-1, 0}, {INT32_MIN, 0}}) {
    const BodyType type{given};
    tarn::BodyType converted{5};
    ConvertBodyTypeToKernel(nullptr, &type, &converted);
    EXPECT_EQ(Number(converted), expected);
  }
}

TEST_F(FrameTest, OneSidedFieldIsZeroInANewBlockAndUntouchedInTheCallers) {
  const tarn::WireBodyByCurvesOptions kernelOptions[] = {{.value = 1}, {.value = 2}};
  WireBodyByCurvesOptions* fresh = nullptr;
  ConvertWireBodyByCurvesOptionsArrayFromKernel(&services_, kernelOptions, &fresh, 2);
  EXPECT_EQ(NumbersOf(fresh[1].value, fresh[1].reserved), (Numbers{2, 0}));
  kernel_.memory.Free(fresh);

  WireBodyByCurvesOptions own{.reserved = 9};
  ConvertWireBodyByCurvesOptionsFromKernel(&services_, kernelOptions, &own);
  EXPECT_EQ(NumbersOf(own.value, own.reserved), (Numbers{1, 9}));
}

TEST_F(FrameTest, KernelFormSparesHandedOverPointersAndPublicFormIsReleasedWhole) {
  ResultRecord record{{}, -1, kernel_.memory.Array({7}), kernel_.memory.Array({EntityClass{1}})};
  tarn::ResultRecord kernelRecord;
  ConvertResultRecordToKernel(&services_, &record, &kernelRecord);
  ASSERT_EQ(kernel_.memory.LiveBlocks(), 3U);

  ReleaseResultRecord(services_.Memory(), &kernelRecord);
  EXPECT_EQ(kernel_.memory.LiveBlocks(), 2U);
  EXPECT_EQ(kernelRecord.entities, record.entities);
  ReleaseResultRecord(services_.Memory(), &record);
  EXPECT_EQ(record.entities, nullptr);
}

TEST_F(FrameTest, ReleaseWithACountTakesEachElementAndLeavesTheArray) {
  ResultRecord records[] = {{{}, 1, kernel_.memory.Array({7})}, {{}, 1, kernel_.memory.Array({8})}};
  ReleaseResultRecord(services_.Memory(), records, 2);
  EXPECT_EQ(kernel_.memory.LiveBlocks(), 0U);
}

TEST_F(FrameTest, ReleaseTakesAFlagForTheFlagAndNotForACount) {
  ResultRecord record{{}, 1, kernel_.memory.Array({7}), kernel_.memory.Array({EntityClass{1}})};
  ReleaseResultRecord(services_.Memory(), &record, Flag{1});
  ReleaseResultRecord(services_.Memory(), &record, true);
  EXPECT_EQ(record.classes, nullptr);
  EXPECT_EQ(kernel_.memory.SizeOf(record.entities), 4U);
  ReleaseResultRecord(services_.Memory(), &record, Flag{0});
  EXPECT_EQ(kernel_.memory.LiveBlocks(), 0U);
}

TEST_F(FrameTest, CopyWordArrayAllocatesOnlyForANullDestination) {
  const Word words[] = {1, 2, 3, 4, 5, 6};
  Word* copy = nullptr;
  CopyWordArray<Word>(&services_, nullptr, &copy, 6);
  EXPECT_EQ(copy, nullptr);
  CopyWordArray(&services_, words, &copy, 6);
  CopyWordArray(&services_, words + 4, &copy, 2);
  EXPECT_EQ(NumbersIn(copy, 6), (Numbers{5, 6, 3, 4, 5, 6}));
  EXPECT_EQ(kernel_.memory.SizeOf(copy), 48U);
  kernel_.memory.Free(copy);
}

TEST_F(FrameTest, SingleValuesAreCopiedAndWidenedWithTheirSign) {
  const std::int32_t value = -1;
  std::int32_t copy = 7;
  CopyValue(nullptr, &copy, &value);
  std::int64_t wide[] = {7, 7};
  std::int64_t* const places[] = {&wide[0], &wide[1]};
  WidenKernelInteger(nullptr, &value, &places[0]);
  WidenKernelInteger(nullptr, nullptr, &places[1]);
  EXPECT_EQ(NumbersOf(copy, wide[0], wide[1]), (Numbers{-1, -1, 7}));
}

}  // namespace
}  // namespace vxapi::test
