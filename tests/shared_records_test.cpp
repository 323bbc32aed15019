// The default values of the public records, and the shared records whose two forms differ.

#include "support/api_test.h"
#include "support/declarations.h"
#include "support/shape.h"

#include "convert/attribute_mappings.h"
#include "convert/boolean_mappings.h"
#include "convert/box_mappings.h"
#include "convert/bspline_mappings.h"
#include "convert/defect_mappings.h"
#include "convert/error_mappings.h"
#include "convert/parameter_mappings.h"
#include "convert/plain_mappings.h"
#include "convert/report_mappings.h"
#include "convert/surface_mappings.h"

namespace vxapi::test {
namespace {

using SharedRecords = ApiTest;

TEST(PublicRecords, StartAtZeroButForTheseFields) {
  const std::set<std::string> exceptions = {
      "Axis: Vector direction{1, 0, 0}",
      "AxisVector: double x = 1",
      "Basis: Vector axis{0, 0, 1}",
      "Basis: Vector referenceDirection{1, 0, 0}",
      "CircleData: double radius = 1",
      "EllipseData: double majorRadius = 2",
      "EllipseData: double minorRadius = 1",
      "ExtrudeSurfaceData: Vector direction{1, 0, 0}",
      "LineData: Vector direction{1, 0, 0}",
      "SpinSurfaceData: Vector direction{1, 0, 0}",
      "TransformData: double matrix[4][4] = "
      "{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}",
  };
  EXPECT_EQ(FieldsThatDoNotStartAtZero(), exceptions);
}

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

TEST_F(SharedRecords, AConeKeepsItsTwoNumbersInTheOtherOrderForTheKernel) {
  const ConeData cone{{}, 2.0, 0.5};
  tarn::ConeData converted;
  ConvertConeDataToKernel(nullptr, &cone, &converted);
  const auto [basis, first, second] = converted;
  EXPECT_EQ(first, 0.5);
  EXPECT_EQ(second, 2.0);
}

TEST_F(SharedRecords, KnotArraysChangePlacesAndAreNotCopied) {
  char arrays[4];
  // The kernel's records are filled by position.
  const tarn::BCurveData kernelCurve{3, 4, 2, nullptr, 1, {}, 6, &arrays[0], &arrays[1]};
  BCurveData curve;
  ConvertBCurveDataFromKernel(&services_, &kernelCurve, &curve);
  EXPECT_EQ(NumbersOf(curve.rational, curve.knotCount), (Numbers{1, 6}));
  EXPECT_EQ(curve.knotArray1, &arrays[1]);
  EXPECT_EQ(curve.knotArray2, &arrays[0]);

  const tarn::BSurfaceData kernelSurface{1,  1, 2,          2,          3, 0,          nullptr,
                                         {}, 5, &arrays[0], &arrays[1], 6, &arrays[2], &arrays[3]};
  BSurfaceData surface;
  ConvertBSurfaceDataFromKernel(&services_, &kernelSurface, &surface);
  EXPECT_EQ(NumbersOf(surface.uKnotCount, surface.vKnotCount), (Numbers{5, 6}));
  EXPECT_EQ((std::vector{surface.uKnotArray1, surface.vKnotArray1, surface.uKnotArray2,
                         surface.vKnotArray2}),
            (std::vector<void*>{&arrays[1], &arrays[3], &arrays[0], &arrays[2]}));
  EXPECT_EQ(kernel_.memory.Requests(), 0);
}

TEST_F(SharedRecords, ResultsLeaveTheirOneSidedFieldsAlone) {
  const tarn::SectionResult kernelSection{5};
  SectionResult section{77};
  ConvertSectionResultFromKernel(&services_, &kernelSection, &section);
  EXPECT_EQ(NumbersOf(section.reserved, section.count1), (Numbers{77, 5}));

  const BooleanResultReport report{BooleanResult1{3}, 8};
  tarn::BooleanResultReport kernelReport;
  ConvertBooleanResultReportToKernel(&services_, &report, &kernelReport);
  EXPECT_EQ(NumbersOf(kernelReport.leadingValue, kernelReport.result, kernelReport.value),
            (Numbers{1, 2, 8}));
}

TEST_F(SharedRecords, OneSidedFieldsOfNewSelfIntersectionsAreZero) {
  CurveSelfIntersection item{SelfIntersectionKind{2}, 11, 4, &item, {12, 13}};
  const CurveSelfIntersectionList list{-1, &item};
  tarn::CurveSelfIntersectionList kernelList;
  ConvertCurveSelfIntersectionListToKernel(&services_, &list, &kernelList);
  EXPECT_EQ(NumbersIn(kernelList.items->words, 3), (Numbers{0, 0, 0}));
  EXPECT_EQ(kernelList.items->value, 4);
  ReleaseCurveSelfIntersectionList(services_.Memory(), &kernelList);

  tarn::SurfaceSelfIntersection kernelItem{
      tarn::SelfIntersectionKind{1}, {11, 12, 13}, 4, kernel_.memory.Block(8)};
  const tarn::SurfaceSelfIntersectionList found{1, &kernelItem};
  SurfaceSelfIntersectionList result;
  ConvertSurfaceSelfIntersectionListFromKernel(&services_, &found, &result);
  const SurfaceSelfIntersection& first = result.items[0];
  EXPECT_EQ(NumbersOf(first.reserved1, first.value, first.reserved2[0], first.reserved2[1]),
            (Numbers{0, 4, 0, 0}));
  ReleaseSurfaceSelfIntersectionList(services_.Memory(), &result);
}

TEST_F(SharedRecords, FixedArrayFormsIgnoreTheirCount) {
  const AxisVector axes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 7}};
  tarn::AxisVector* kernelAxes = nullptr;
  ConvertAxisVectorArrayToKernel(&services_, axes, &kernelAxes, 0);
  ASSERT_EQ(kernel_.memory.SizeOf(kernelAxes), 72U);
  EXPECT_EQ(kernelAxes[2].z, 7);
  system_->FreeMemory(kernelAxes);

  const tarn::ParameterBoundKind kernelBounds[] = {tarn::ParameterBoundKind{5},
                                                   tarn::ParameterBoundKind{4}};
  ParameterBoundKind* bounds = nullptr;
  ConvertParameterBoundKindArrayFromKernel(&services_, kernelBounds, &bounds, -1);
  ASSERT_EQ(kernel_.memory.SizeOf(bounds), 8U);
  EXPECT_EQ(NumbersIn(bounds, 2), (Numbers{0, 4}));
  system_->FreeMemory(bounds);
}

}  // namespace
}  // namespace vxapi::test
