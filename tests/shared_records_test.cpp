// The shared records whose two forms differ.

#include "support/api_test.h"
#include "support/shape.h"

#include "convert/attribute_mappings.h"
#include "convert/error_mappings.h"
#include "convert/plain_mappings.h"
#include "convert/report_mappings.h"

namespace vxapi::test {
namespace {

using SharedRecords = ApiTest;

TEST_F(SharedRecords, ErrorReportKeepsWholeTextsAndMapsItsCode) {
  tarn::ErrorReport kernelReport{.code = tarn::Status{-7}, .text4 = "a\0b"};
  kernelReport.text1[255] = 'z';
  ErrorReport report{.reserved = 77};
  ConvertErrorReportFromKernel(nullptr, &kernelReport, &report);
  EXPECT_EQ(NumbersOf(report.text1[255], report.text4[2]), (Numbers{'z', 'b'}));
  EXPECT_EQ(NumbersOf(report.code, report.reserved, report.value1), (Numbers{1, 77, -1}));
}

TEST_F(SharedRecords, DescriptorHasOneByteFieldTypesInTheKernel) {
  AttributeFieldType types[] = {AttributeFieldType{9}, AttributeFieldType{7},
                                AttributeFieldType{8}};
  void* pointers[3] = {};
  const AttributeDefinitionDescriptor descriptor{.kind = AttributeDefinitionKind{257},
                                                 .fieldCount = 3,
                                                 .fieldTypes = types,
                                                 .fieldPointers = pointers};
  tarn::AttributeDefinitionDescriptor converted;
  ConvertAttributeDefinitionDescriptorToKernel(&services_, &descriptor, &converted);
  EXPECT_EQ(Number(converted.kind), 0);
  EXPECT_EQ(NumbersIn(converted.fieldTypes, 3), (Numbers{5, 6, 0}));
  EXPECT_EQ(kernel_.memory.SizeOf(converted.fieldTypes), 3U);
  EXPECT_EQ(converted.fieldPointers, pointers);
  ReleaseAttributeDefinitionDescriptor(services_.Memory(), &converted);
}

TEST_F(SharedRecords, OneSidedFieldsAreSparedInTheCallersRecordAndZeroInANewOne) {
  const tarn::FifthValueRecord kernelRecord{9};
  FifthValueRecord own{{1, 2, 3, 4}, 5, 6};
  FifthValueRecord* fresh = nullptr;
  ConvertFifthValueRecordFromKernel(nullptr, &kernelRecord, &own);
  ConvertFifthValueRecordArrayFromKernel(&services_, &kernelRecord, &fresh, 5);
  EXPECT_EQ(NumbersOf(own.reserved1[3], own.word, own.reserved2), (Numbers{4, 9, 6}));
  EXPECT_EQ(NumbersOf(fresh->reserved1[3], fresh->word, fresh->reserved2), (Numbers{0, 9, 0}));
  EXPECT_EQ(kernel_.memory.SizeOf(fresh), 48U);
  kernel_.memory.Free(fresh);
}

class ReportRecords : public ApiTest {
 protected:
  /// The kernel's three kinds of record, with a block behind every pointer.
  std::vector<tarn::ReportRecord> KernelRecords() {
    Arena arena;
    const Pattern pattern{kKernel, 2, &arena, &kernel_.memory};
    std::vector<tarn::ReportRecord> records;
    for (const Shape* shape :
         {ShapeOf<ReportItem1>(), ShapeOf<ReportItem2>(), ShapeOf<ReportItem3>()}) {
      const auto kind = static_cast<tarn::ReportRecordKind>(records.size());
      records.push_back({"text", kind, kernel_.memory.Block(shape->size[kKernel])});
      pattern.Fill(*shape, records.back().payload, 1);
    }
    return records;
  }

  template <class Item>
  static bool Arrived(Side side, const void* item) {
    return item && Pattern{side, 2}.Matches(*ShapeOf<Item>(), item, 1);
  }
};

TEST_F(ReportRecords, TheKindChoosesThePayloadInBothDirections) {
  std::vector<tarn::ReportRecord> originals = KernelRecords();
  ReportItem1 untouched;
  ReportRecord records[3];
  records[1].item1 = &untouched;
  tarn::ReportRecord copies[3];
  for (int i = 0; i < 3; ++i) {
    ConvertReportRecordFromKernel(&services_, &originals[i], &records[i]);
    ReleaseReportRecord(services_.Memory(), &originals[i]);
    ConvertReportRecordToKernel(&services_, &records[i], &copies[i]);
  }
  EXPECT_TRUE(Arrived<ReportItem1>(kPublic, records[0].item1));
  EXPECT_TRUE(Arrived<ReportItem2>(kPublic, records[1].item2));
  EXPECT_TRUE(Arrived<ReportItem3>(kPublic, records[2].item3));
  EXPECT_EQ(records[1].item1, &untouched);
  EXPECT_TRUE(Arrived<ReportItem1>(kKernel, copies[0].payload));
  EXPECT_TRUE(Arrived<ReportItem2>(kKernel, copies[1].payload));
  EXPECT_TRUE(Arrived<ReportItem3>(kKernel, copies[2].payload));
  for (int i = 0; i < 3; ++i) {
    ReleaseReportRecord(services_.Memory(), &copies[i]);
    ReleaseReportRecord(services_.Memory(), &records[i]);
  }
}

TEST_F(ReportRecords, AFailedAllocationIsReportedAndLeavesNothing) {
  bool starved = true;
  for (int granted = 0; starved; ++granted) {
    std::vector<tarn::ReportRecord> originals = KernelRecords();
    ReportRecord* records = nullptr;
    kernel_.memory.RefuseAfter(granted);
    const bool complete = frame::ConvertToNewArray(&services_, originals.data(), records, 3);
    starved = kernel_.memory.StopRefusing();
    EXPECT_NE(complete, starved);
    frame::ReleaseArray(services_.Memory(), records, 3, /*keepHandedOver=*/true);
    frame::ReleaseElements(services_.Memory(), originals.data(), 3, /*keepHandedOver=*/false);
    kernel_.memory.ExpectEmpty();
  }
}

TEST_F(ReportRecords, AnUnlistedKindBecomesKindZeroWithoutAPayload) {
  ReportItem1 stale;
  ReportRecord record{"", ReportRecordKind{3}, &stale};
  tarn::ReportRecord kernelRecord{"", tarn::ReportRecordKind{2}, &stale};
  ConvertReportRecordToKernel(&services_, &record, &kernelRecord);
  EXPECT_EQ(Number(kernelRecord.kind), 0);
  EXPECT_EQ(kernelRecord.payload, nullptr);

  kernelRecord = {"", tarn::ReportRecordKind{3}, kernel_.memory.Block(8)};
  ConvertReportRecordFromKernel(&services_, &kernelRecord, &record);
  EXPECT_EQ(Number(record.kind), 0);
  EXPECT_EQ(record.item1, nullptr);
  ReleaseReportRecord(services_.Memory(), &kernelRecord);
}

}  // namespace
}  // namespace vxapi::test
