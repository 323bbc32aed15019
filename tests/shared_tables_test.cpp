// The shared enumerations whose two sides are numbered differently.

#include "support/tables.h"

#include "convert/attribute_mappings.h"
#include "convert/blend_mappings.h"
#include "convert/body_mappings.h"
#include "convert/boolean_mappings.h"
#include "convert/bspline_mappings.h"
#include "convert/check_mappings.h"
#include "convert/entity_mappings.h"
#include "convert/offset_mappings.h"
#include "convert/parameter_mappings.h"
#include "convert/persistence_mappings.h"
#include "convert/render_mappings.h"
#include "convert/report_mappings.h"
#include "convert/session_mappings.h"
#include "convert/transform_mappings.h"

namespace vxapi::test {
namespace {

TEST(SharedTables, EntitiesAndBodies) {
  ExpectTable<EntityClass>({0,    2,    kGap, kGap, kGap, kGap, kGap, 9,    6,    7,  8,    10,
                            16,   11,   kGap, kGap, 12,   13,   14,   15,   17,   18, 19,   20,
                            21,   22,   23,   kGap, 24,   25,   26,   27,   28,   29, 30,   31,
                            kGap, 32,   33,   34,   36,   37,   38,   39,   41,   43, kGap, 44,
                            42,   kGap, 45,   kGap, kGap, kGap, kGap, kGap, kGap, 40});
  ExpectTable<SheetBodiesByFacesOption1>({1, 0});
  ExpectTable<SheetBodiesByFacesOption2>({1, 0});
}

TEST(SharedTables, AttributesFilesAndSessions) {
  ExpectTable<AttributeFieldType>({0, 1, 2, 3, 4, kGap, kGap, 6, kGap, 5});
  ExpectTable<FileKind>({1, 2, 5, 6, 7, 8, 9, 10});
  ExpectTable<BehaviourKind>({0, kGap, 1});
}

TEST(SharedTables, Rendering) {
  ExpectTable<RenderGeometryOption1>({0, 1, 2, kGap, 3, kGap, 4});
  ExpectTable<FacetOption>({0, kGap, 1, 2});
  ExpectTable<RenderFacetOption2>({0, 2, kGap, 1});
}

TEST(SharedTables, ReportItems) {
  ExpectTable<ReportItemEnum3>({0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31, 32, 30});
}

TEST(SharedTables, CheckFault) {
  std::vector<std::int32_t> kernelValues;
  // The kernel's groups, first and last, in the order of the public values.
  for (const auto& [first, last] : std::vector<std::pair<int, int>>{
           {0, 8},       {100, 103},   {200, 202},   {300, 309},   {400, 402},   {500, 506},
           {600, 615},   {700, 704},   {1000, 1003}, {1100, 1117}, {1200, 1210}, {1213, 1213},
           {1215, 1216}, {1603, 1603}, {800, 800},   {1400, 1400}, {1500, 1511}, {1600, 1601},
           {1401, 1401}, {1403, 1404}, {1604, 1604}, {1602, 1602}, {1605, 1605}}) {
    for (int value = first; value <= last; ++value) kernelValues.push_back(value);
  }
  ASSERT_EQ(kernelValues.size(), 116U);
  ExpectTable<CheckFault>(kernelValues);
}

TEST(SharedTables, Geometry) {
  ExpectTable<ContinuityOrder>({0, 1, 2, 4, 5, 6, 3});
  ExpectTable<BSplineConversionResult3>({0, 1, 3, 2, kGap, 4, 5});
}

TEST(SharedTables, Modelling) {
  ExpectTable<BlendOption>({kGap, 0, 2, 1});
  ExpectTable<OffsetOption1>({0, 3, 2, kGap, 1});
  ExpectTable<FaceChangeOption>({kGap, kGap, 0, 1, 2, 3});
  ExpectTable<TransformFaceOption2>({0, 1, 4, 3, 2});
  ExpectTable<BooleanOption1>({2, 1, 0});
  ExpectTable<BooleanOption3>({0, 1, 3, 2});
  ExpectTable<BooleanResult1>({0, 1, kGap, 2});
  ExpectTable<BooleanResult2>({0, kGap, kGap, kGap, kGap, 1});
  ExpectTable<SectionOption2>({0, 1});
  ExpectTable<SectionResultEnum>({0});
}

}  // namespace
}  // namespace vxapi::test
