// Options and results of `ApiFacet`.
#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"
#include "vxapi/render_types.h"

namespace vxapi {

/// Valid: 0-7, 9-11, 14-16.
enum class FacetRecordKind : std::int32_t {};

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
  std::int32_t reserved = 0;
};

struct FacetFlags {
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
  Flag flag10 = 0;
  Flag flag11 = 0;
  Flag flag12 = 0;
  Flag flag13 = 0;
  std::int32_t reserved = 0;
};

struct DiscreteTopologyOptions {
  FacetSettings settings;
  std::int32_t reserved1 = 0;
  FacetFlags flags;
  std::int32_t reserved2 = 0;
};

struct FacetPair {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
};

struct FacetPairList {
  std::int32_t count = 0;
  FacetPair* pairs = nullptr;  ///< `count` elements.
};

struct FacetList {
  std::int32_t count = 0;
  void* items = nullptr;  ///< `count` elements that only the kernel interprets.
};

/// Each pointer is to one list, or null.
struct FacetRecord {
  FacetRecordKind kind{};
  FacetPairList* pairs1 = nullptr;
  FacetPairList* pairs2 = nullptr;
  std::int32_t reserved1 = 0;
  FacetList* list1 = nullptr;
  FacetList* list2 = nullptr;
  FacetList* list3 = nullptr;
  FacetList* list4 = nullptr;
  FacetList* list5 = nullptr;
  FacetList* list6 = nullptr;
  FacetList* list7 = nullptr;
  FacetPairList* pairs3 = nullptr;
  Word reserved2[4] = {};
};

/// Release with `ApiSystem::FreeDiscreteTopologyResult`.
struct FacetOutput {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  std::int32_t value3 = 0;
  std::int32_t count = 0;
  FacetRecord* records = nullptr;  ///< `count` elements.
};
using DiscreteTopologyResult = FacetOutput;

}  // namespace vxapi
