// Options and results of the debugging functions.
#pragma once

#include <cstdint>

#include "tarn/basic_types.h"
#include "tarn/check_types.h"
#include "tarn/entity_types.h"
#include "vxapi/debug_types.h"

namespace tarn {

enum class BodyCompareEnum1 : std::int32_t {};
enum class BodyCompareEnum2 : std::int32_t {};
enum class BodyCompareEnum3 : std::int32_t {};
enum class DebugReportOption1 : std::int32_t {};
enum class DebugReportOption2 : std::int32_t {};

using vxapi::BodyCompareOptions;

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
  BodyCompareEntry* entries = nullptr;
};

struct BodyCompareResult {
  BodyCompareEnum1 kind1{};
  std::int32_t itemCount = 0;
  BodyCompareItem* items = nullptr;
  BodyCompareEnum3 kind3{};
  std::int32_t groupCount = 0;
  BodyCompareGroup* groups = nullptr;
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
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  Word word = 0;
};

struct SessionCheckResult {
  CheckFault fault{};
  std::int32_t value = 0;
  void* array = nullptr;
};
using DebugCheckSessionFault = SessionCheckResult;

struct DebugBehaviourRecord {
  std::int32_t value = 0;
};

}  // namespace tarn
