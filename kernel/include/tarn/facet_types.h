// Options and results of the faceting functions.
#pragma once

#include <cstdint>

#include "tarn/basic_types.h"
#include "tarn/render_types.h"
#include "vxapi/facet_types.h"

namespace tarn {

enum class FacetRecordKind : std::int32_t {};

using vxapi::FacetList;
using vxapi::FacetPair;
using vxapi::FacetPairList;

struct FacetSettings {
  FacetOption option{};
  Flag flag1 = 0;
  double realValue1 = 0;
  Flag flag2 = 0;
  double realValue2 = 0;
  Flag flag3 = 0;
  double realValue3 = 0;
  Flag flag4 = 0;
  double realValue4 = 0;
  Flag flag5 = 0;
  double realValue5 = 0;
  Flag flag6 = 0;
  double realValue6 = 0;
  Flag flag7 = 0;
  double realValue7 = 0;
  Flag flag8 = 0;
  double realValue8 = 0;
  Flag flag9 = 0;
  double realValue9 = 0;
};

struct FacetFlags {
  std::int32_t value1 = 0;
  Flag flag5 = 0;
  Flag flag6 = 0;
  Flag flag7 = 0;
  Flag flag8 = 0;
  Flag flag9 = 0;
  Flag flag10 = 0;
  Flag flag1 = 0;
  Flag kernelFlag = 0;
  Flag flag4 = 0;
  Flag flag11 = 0;
  Flag flag13 = 0;
  Flag flag12 = 0;
  std::int32_t value2 = 0;
  Flag flag2 = 0;
  Flag flag3 = 0;
};

struct DiscreteTopologyOptions {
  std::int32_t value = 1;
  FacetSettings settings;
  FacetFlags flags;
};

struct FacetRecord {
  FacetRecordKind kind{};
  FacetList* list1 = nullptr;
  FacetList* list2 = nullptr;
  FacetList* list3 = nullptr;
  Word word1 = 0;
  FacetList* list4 = nullptr;
  FacetList* list5 = nullptr;
  FacetList* list6 = nullptr;
  Word word2 = 0;
  Word word3 = 0;
  FacetList* list7 = nullptr;
  FacetPairList* pairs3 = nullptr;
  Word word4 = 0;
  FacetPairList* pairs1 = nullptr;
  FacetPairList* pairs2 = nullptr;
};

struct FacetOutput {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  std::int32_t value3 = 0;
  std::int32_t count = 0;
  FacetRecord* records = nullptr;
};
using DiscreteTopologyResult = FacetOutput;

}  // namespace tarn
