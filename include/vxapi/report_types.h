// The records of the kernel's reports.
#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"
#include "vxapi/entity_types.h"

namespace vxapi {

/// Which payload a `ReportRecord` has. Valid: 0-2.
enum class ReportRecordKind : std::int32_t { kItem1 = 0, kItem2 = 1, kItem3 = 2 };

/// What a `ReportItem1` reports. Valid: 0-61.
enum class ReportItemEnum1 : std::int32_t {};

/// What a `ReportItem2` reports. Valid: 0-4.
enum class ReportItemEnum2 : std::int32_t {};

/// What a `ReportItem3` reports. Valid: 0-32.
enum class ReportItemEnum3 : std::int32_t {};

struct ReportValueList1 {
  std::int32_t value = 0;
  void* array = nullptr;
};

struct ReportValueList2 {
  std::int32_t value = 0;
  void* array = nullptr;
};

struct ReportValueList3 {
  std::int32_t value = 0;
  void* array = nullptr;
};
using ReportItemValue = ReportValueList3;

struct ReportItem1 {
  ReportItemEnum1 kind{};
  std::int32_t count = 0;
  EntityId* entities = nullptr;
  EntityClass* classes = nullptr;  ///< `count` elements.
  std::int32_t secondValue = 0;
  void* secondArray = nullptr;
};

struct ReportItem2 {
  ReportItemEnum2 kind{};
  std::int32_t count = 0;
  ReportValueList1* lists = nullptr;      ///< `count` elements.
  EntityClassList* classLists = nullptr;  ///< `count` elements.
  std::int32_t furtherCount = 0;
  ReportValueList3* furtherLists = nullptr;  ///< `furtherCount` elements.
};

struct ReportItem3 {
  ReportItemEnum3 kind{};
  std::int32_t count = 0;
  ReportValueList1* lists = nullptr;  ///< `count` elements.
  std::int32_t secondCount = 0;
  ReportValueList2* secondLists = nullptr;  ///< `secondCount` elements.
  std::int32_t pointerCount = 0;
  void** pointers = nullptr;  ///< `pointerCount` pointers, each to a block of its own.
  std::int32_t thirdCount = 0;
  ReportValueList1* thirdLists = nullptr;  ///< `thirdCount` elements.
  EntityClassList* classLists = nullptr;   ///< `thirdCount` elements.
  std::int32_t furtherCount = 0;
  ReportValueList3* furtherLists = nullptr;  ///< `furtherCount` elements.
};

/// One entry of a report. Only the item that `kind` names is read or written, and it may be null.
/// A kind that is not valid becomes `kItem1` without an item.
struct ReportRecord {
  char text[256] = {};
  ReportRecordKind kind{};
  ReportItem1* item1 = nullptr;
  ReportItem2* item2 = nullptr;
  ReportItem3* item3 = nullptr;
  Word reserved = 0;
};

/// Release with `ApiSystem::FreeReport`.
struct ReportData {
  char name[256] = {};
  std::int32_t count = 0;
  ReportRecord* records = nullptr;  ///< `count` elements.
};
using Report = ReportData;

}  // namespace vxapi
