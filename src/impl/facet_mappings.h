// Mappings of the facet interface.
#pragma once

#include "convert/basic_mappings.h"
#include "convert/render_mappings.h"
#include "frame/mapping.h"
#include "tarn/facet_types.h"

namespace vxapi {

VXAPI_ENUM(FacetRecordKind, Pair(0, 0), Pair(1, 7), Run(2, 4, 10), Pair(5, 3), Run(6, 7, 1),
           Run(9, 11, 4), Pair(14, 8), Pair(15, 13), Pair(16, 9));

VXAPI_PLAIN(FacetPair);

VXAPI_RECORD(FacetSettings, Value(option), Value(flag1), Value(realValue1), Value(flag2),
             Value(realValue2), Value(flag3), Value(realValue3), Value(flag4), Value(realValue4),
             Value(flag5), Value(realValue5), Value(flag6), Value(realValue6), Value(flag7),
             Value(realValue7), Value(flag8), Value(realValue8), Value(flag9), Value(realValue9),
             PublicOnly(reserved));

// The kernel has these fields in another order; each keeps its name.
VXAPI_RECORD(FacetFlags, Value(value1), Value(value2), Value(flag1), Value(flag2), Value(flag3),
             Value(flag4), Value(flag5), Value(flag6), Value(flag7), Value(flag8), Value(flag9),
             Value(flag10), Value(flag11), Value(flag12), Value(flag13), PublicOnly(reserved),
             KernelOnly(kernelFlag));
VXAPI_RECORD(DiscreteTopologyOptions, KernelOnly(value), Value(settings), PublicOnly(reserved1),
             Value(flags), PublicOnly(reserved2));

VXAPI_RECORD(FacetPairList, Value(count), Array(pairs, count), SingleToKernel, SingleFromKernel);
VXAPI_RECORD(FacetList, Value(count), HandedOver(items), SingleToKernel, SingleFromKernel);

/// The kernel's `list4` is handed over whole: the list and its items are released together or not
/// at all.
struct WholeFacetList : frame::BasicRule {
  static constexpr bool kHoldsMemory = true;

  static bool Convert(const KernelServices* /*session*/, const auto& /*from*/, auto& /*to*/) {
    return true;
  }
  static void Release(KernelMemoryInterface* memory, auto& record, bool keepHandedOver) {
    if (!keepHandedOver) frame::ReleaseArray(memory, record.list4, 1, keepHandedOver);
  }
};

VXAPI_RECORD(FacetRecord, Value(kind), Pointer(pairs1), Pointer(pairs2), PublicOnly(reserved1),
             Pointer(list1), Pointer(list2), Pointer(list3), Value(list4), ByHand(WholeFacetList),
             Pointer(list5), Pointer(list6), Pointer(list7), Pointer(pairs3), PublicOnly(reserved2),
             KernelOnly(word1), KernelOnly(word2), KernelOnly(word3), KernelOnly(word4));
VXAPI_RECORD(FacetOutput, Value(value1), Value(value2), Value(value3), Value(count),
             Array(records, count), SingleFromKernel);
VXAPI_NAMES(DiscreteTopologyResult);

/// Releases what is left of a kernel's record once it has been converted.
inline void ReleaseKernelFacetRecord(KernelMemoryInterface* memory, tarn::FacetRecord* record) {
  ReleaseFacetRecord(memory, record, /*callerOwned=*/true);
}

}  // namespace vxapi
