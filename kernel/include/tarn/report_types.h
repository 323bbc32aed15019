// The records of the kernel's reports.
#pragma once

#include <cstdint>

#include "tarn/basic_types.h"
#include "tarn/entity_types.h"
#include "vxapi/report_types.h"

namespace tarn {

enum class ReportRecordKind : std::int32_t { kItem1 = 0, kItem2 = 1, kItem3 = 2 };
enum class ReportItemEnum1 : std::int32_t {};
enum class ReportItemEnum2 : std::int32_t {};
enum class ReportItemEnum3 : std::int32_t {};

using vxapi::ReportItemValue;
using vxapi::ReportValueList1;
using vxapi::ReportValueList2;
using vxapi::ReportValueList3;

struct ReportItem1 {
  ReportItemEnum1 kind{};
  std::int32_t count = 0;
  EntityId* entities = nullptr;
  EntityClass* classes = nullptr;
  std::int32_t secondValue = 0;
  void* secondArray = nullptr;
};

struct ReportItem2 {
  ReportItemEnum2 kind{};
  std::int32_t count = 0;
  ReportValueList1* lists = nullptr;
  EntityClassList* classLists = nullptr;
  std::int32_t furtherCount = 0;
  ReportValueList3* furtherLists = nullptr;
};

struct ReportItem3 {
  ReportItemEnum3 kind{};
  std::int32_t count = 0;
  ReportValueList1* lists = nullptr;
  std::int32_t secondCount = 0;
  ReportValueList2* secondLists = nullptr;
  std::int32_t pointerCount = 0;
  void** pointers = nullptr;
  std::int32_t thirdCount = 0;
  ReportValueList1* thirdLists = nullptr;
  EntityClassList* classLists = nullptr;
  std::int32_t furtherCount = 0;
  ReportValueList3* furtherLists = nullptr;
};

struct ReportRecord {
  char text[256] = {};
  ReportRecordKind kind{};
  void* payload = nullptr;  ///< One item of the type that `kind` names.
};

struct ReportData {
  char name[256] = {};
  std::int32_t count = 0;
  ReportRecord* records = nullptr;
};
using Report = ReportData;

}  // namespace tarn
