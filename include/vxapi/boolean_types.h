// Boolean operations and sections.
#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"
#include "vxapi/imprint_types.h"

namespace vxapi {

/// Valid: 0-2.
enum class BooleanOption1 : std::int32_t {};

/// Valid: 0-2.
enum class BooleanOption2 : std::int32_t {};

/// Valid: 0-3.
enum class BooleanOption3 : std::int32_t {};

/// The outcome of a Boolean operation. Valid: 0, 1, 3.
enum class BooleanResult1 : std::int32_t {};

/// What a `BooleanResultItem` reports. Valid: 0, 5.
enum class BooleanResult2 : std::int32_t {};

/// Valid: 0-2.
enum class SectionOption1 : std::int32_t {};

/// Valid: 0, 1.
enum class SectionOption2 : std::int32_t {};

/// What a `SectionResultItem` reports. Valid: 0.
enum class SectionResultEnum : std::int32_t {};

/// Valid: 0, 1.
enum class BooleanOption4 : std::int32_t {};

struct BooleanResultItem {
  BooleanResult2 result{};
  std::int32_t value = 0;
  void* array = nullptr;
};
using BooleanBodiesReportItem = BooleanResultItem;

/// Release with `ApiSystem::FreeBooleanResultReport`.
struct BooleanResultReport {
  BooleanResult1 result{};
  std::int32_t value = 0;
  void* array = nullptr;
  std::int32_t itemCount = 0;
  BooleanResultItem* items = nullptr;  ///< `itemCount` elements.
};
using BooleanBodiesReport = BooleanResultReport;

struct SectionOptions {
  std::int32_t value = 0;
  SectionOption1 option1{};
  const ImprintOptions* imprintOptions = nullptr;  ///< May be null.
  Flag flag1 = 0;
  Flag flag2 = 0;
  Flag flag3 = 0;
  SectionOption2 option2{};
  double realValue1 = 0;
  double realValue2 = 0;
  Flag flag4 = 0;
  Flag flag5 = 0;
};

struct SectionResultItem {
  SectionResultEnum kind{};
  std::int32_t value = 0;
  void* array = nullptr;
};

/// Release with `ApiSystem::FreeSectionResult`.
struct SectionResult {
  std::int32_t reserved = 0;
  std::int32_t count1 = 0;
  void* array1 = nullptr;
  std::int32_t count2 = 0;
  void* array2 = nullptr;
  std::int32_t count3 = 0;
  void* array3 = nullptr;
  std::int32_t count4 = 0;
  void* array4 = nullptr;
  std::int32_t itemCount = 0;
  SectionResultItem* items = nullptr;  ///< `itemCount` elements.
};

struct BooleanBodiesOptions {
  std::int32_t value = 0;
  BooleanOption1 option1{};
  std::int32_t reserved1 = 0;
  BooleanOption2 option2{};
  Flag flag1 = 0;
  double tolerance = 0;
  double realValue = 0;
  Flag flag2 = 0;
  std::int32_t reserved2 = 0;
  BooleanOption3 firstOption3{};
  BooleanOption3 secondOption3{};
  std::int32_t reserved3 = 0;
  BooleanOption4 option4{};
};

}  // namespace vxapi
