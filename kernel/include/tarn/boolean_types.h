// Boolean operations and sections.
#pragma once

#include <cstdint>

#include "tarn/basic_types.h"
#include "tarn/imprint_types.h"
#include "vxapi/boolean_types.h"

namespace tarn {

enum class BooleanOption1 : std::int32_t {};
enum class BooleanOption2 : std::int32_t {};
enum class BooleanOption3 : std::int32_t {};
enum class BooleanResult1 : std::int32_t {};
enum class BooleanResult2 : std::int32_t {};
enum class SectionOption1 : std::int32_t {};
// One byte wide, as is `BooleanOption4`, while the other enumerations here take four bytes.
enum class SectionOption2 : std::uint8_t {};
enum class SectionResultEnum : std::int32_t {};
enum class BooleanOption4 : std::uint8_t {};

struct BooleanResultItem {
  BooleanResult2 result{};
  std::int32_t value = 0;
  void* array = nullptr;
};
using BooleanBodiesReportItem = BooleanResultItem;

// Ownership is nested: the report has an array, and so does each of its `itemCount` items. Release
// the arrays of the items before `items` itself, or their pointers are lost.
struct BooleanResultReport {
  std::int32_t leadingValue = 1;
  BooleanResult1 result{};
  std::int32_t value = 0;
  void* array = nullptr;
  std::int32_t itemCount = 0;
  BooleanResultItem* items = nullptr;
};
using BooleanBodiesReport = BooleanResultReport;

struct SectionOptions {
  std::int32_t value = 1;
  SectionOption1 option1{2};
  // Null by default and not owned. The imprint options must stay alive as long as a section uses
  // this struct.
  ImprintOptions* imprintOptions = nullptr;
  Flag flag1 = 0;
  Flag flag2 = 0;
  Flag flag3 = 0;
  SectionOption2 option2{1};
  double realValue1 = 1e-5;
  double realValue2 = 0;
  Flag flag4 = 0;
  Flag flag5 = 0;
};

struct SectionResultItem {
  SectionResultEnum kind{};
  std::int32_t value = 0;
  void* array = nullptr;
};

// Four independent pairs of count and array come first, then the items, each of which has one more
// array.
struct SectionResult {
  std::int32_t count1 = 0;
  void* array1 = nullptr;
  std::int32_t count2 = 0;
  void* array2 = nullptr;
  std::int32_t count3 = 0;
  void* array3 = nullptr;
  std::int32_t count4 = 0;
  void* array4 = nullptr;
  std::int32_t itemCount = 0;
  SectionResultItem* items = nullptr;
};

/// The order differs from the public form's from the third field on.
struct BooleanBodiesOptions {
  std::int32_t value = 0;
  BooleanOption1 option1{};
  // Comes third, ahead of the remaining options. Fill the struct by name, because a positional
  // copy would mix doubles with enumerations and flags.
  double tolerance = 1e-5;
  double realValue = 0;
  BooleanOption4 option4{};
  Flag flag1 = 0;
  BooleanOption2 option2{2};
  BooleanOption3 firstOption3{3};
  BooleanOption3 secondOption3{3};
  Flag flag2 = 0;
  Flag flag3 = 0;
};

}  // namespace tarn
