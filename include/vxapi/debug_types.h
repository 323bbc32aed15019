// Options and results of `ApiDebug`.
#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"
#include "vxapi/check_types.h"
#include "vxapi/entity_types.h"

namespace vxapi {

/// Valid: 0, 1.
enum class BodyCompareEnum1 : std::int32_t {};

/// Valid: 0-2, 5.
enum class BodyCompareEnum2 : std::int32_t {};

/// Valid: 0, 1.
enum class BodyCompareEnum3 : std::int32_t {};

/// Valid: 0, 1.
enum class DebugReportOption1 : std::int32_t {};

/// Valid: 0.
enum class DebugReportOption2 : std::int32_t {};

struct BodyCompareOptions {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  Flag flag1 = 0;
  Flag flag2 = 0;
  Flag flag3 = 0;
  Flag flag4 = 0;
  Flag flag5 = 0;
  Flag flag6 = 0;
  Flag flag7 = 0;
  Flag flag8 = 0;
  Flag flag9 = 0;
};

struct BodyCompareItem {
  BodyCompareEnum2 kind{};
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
};

struct BodyCompareEntry {
  BodyCompareEnum2 kind{};
  std::int32_t firstValue1 = 0;
  std::int32_t firstValue2 = 0;
  Word firstWord = 0;
  EntityClass firstClass{};
  Flag firstFlag = 0;
  std::int32_t secondValue1 = 0;
  std::int32_t secondValue2 = 0;
  Word secondWord = 0;
  EntityClass secondClass{};
  Flag secondFlag = 0;
};

struct BodyCompareGroup {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  std::int32_t count = 0;
  BodyCompareEntry* entries = nullptr;  ///< `count` elements.
};

/// Release with `ApiSystem::FreeDebugBodyCompareResult`.
struct BodyCompareResult {
  BodyCompareEnum1 kind1{};
  std::int32_t itemCount = 0;
  BodyCompareItem* items = nullptr;  ///< `itemCount` elements.
  BodyCompareEnum3 kind3{};
  std::int32_t groupCount = 0;
  BodyCompareGroup* groups = nullptr;  ///< `groupCount` elements.
};
using DebugBodyCompareResult = BodyCompareResult;

struct DebugReportOptions {
  std::int32_t value = 0;
  Flag flag1 = 0;
  Flag flag2 = 0;
  Flag flag3 = 0;
  DebugReportOption1 option1{};
  DebugReportOption2 option2{};
};

struct SessionCheckOptions {
  std::int32_t reserved1 = 0;
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  Word word = 0;
  std::int32_t reserved2 = 0;
};

/// Release with `ApiSystem::FreeDebugCheckSessionFault`.
struct SessionCheckResult {
  CheckFault fault{};
  std::int32_t value = 0;
  void* array = nullptr;
};
using DebugCheckSessionFault = SessionCheckResult;

/// No operation takes this record.
struct DebugBehaviourRecord {
  std::int32_t value = 0;
  std::int32_t reserved = 0;
};

}  // namespace vxapi
