// Shared mappings of report records.
#pragma once

#include "convert/entity_mappings.h"
#include "frame/mapping.h"
#include "tarn/report_types.h"

namespace vxapi {

// Converts report records whose payload type depends on a kind. The field lists convert the three
// item types, and `ReportPayload` picks the one that fits the record's kind, converts it into a
// new block and later releases it by the same kind. The kind therefore has to stay unchanged
// between conversion and release.
VXAPI_ENUM(ReportRecordKind, Identity(0, 2));
VXAPI_ENUM(ReportItemEnum1, Identity(0, 61));
VXAPI_ENUM(ReportItemEnum2, Identity(0, 4));
// Only the last three values are rotated: 30 and 31 pair with 31 and 32, and 32 pairs with 30.
VXAPI_ENUM(ReportItemEnum3, Identity(0, 29), Run(30, 31, 31), Pair(32, 30));

VXAPI_RECORD(ReportValueList1, Value(value), HandedOver(array));
VXAPI_RECORD(ReportValueList2, Value(value), HandedOver(array));
VXAPI_RECORD(ReportValueList3, Value(value), HandedOver(array));
VXAPI_NAMES(ReportItemValue);
VXAPI_RECORD(ReportItem1, Value(kind), Value(count), HandedOver(entities), Array(classes, count),
             Value(secondValue), HandedOver(secondArray));
VXAPI_RECORD(ReportItem2, Value(kind), Value(count), Array(lists, count), Array(classLists, count),
             Value(furtherCount), Array(furtherLists, furtherCount));
// `thirdCount` sizes both `thirdLists` and `classLists`, whereas in `ReportItem2` the class lists
// go with `count`.
VXAPI_RECORD(ReportItem3, Value(kind), Value(count), Array(lists, count), Value(secondCount),
             Array(secondLists, secondCount), Value(pointerCount),
             HandedOverPointers(pointers, pointerCount), Value(thirdCount),
             Array(thirdLists, thirdCount), Array(classLists, thirdCount), Value(furtherCount),
             Array(furtherLists, furtherCount));

/// By hand, because the kind chooses the payload's type: the public form has a pointer for each
/// kind, and the kernel's has one for all.
struct ReportPayload : frame::BasicRule {
  // The other listed fields of `ReportRecord` show no array, so this rule itself says that there
  // is memory to release.
  static constexpr bool kHoldsMemory = true;

  static bool Convert(const KernelServices* session, const ReportRecord& from,
                      tarn::ReportRecord& to) {
    switch (from.kind) {
      case ReportRecordKind::kItem1:
        return ToKernel(session, from.item1, to.payload);
      case ReportRecordKind::kItem2:
        return ToKernel(session, from.item2, to.payload);
      case ReportRecordKind::kItem3:
        return ToKernel(session, from.item3, to.payload);
    }
    // A kind outside the three values gives no payload, and the conversion still counts as
    // complete.
    to.payload = nullptr;
    return true;
  }

  static bool Convert(const KernelServices* session, const tarn::ReportRecord& from,
                      ReportRecord& to) {
    switch (from.kind) {
      case tarn::ReportRecordKind::kItem1:
        return FromKernel(session, from.payload, to.item1);
      case tarn::ReportRecordKind::kItem2:
        return FromKernel(session, from.payload, to.item2);
      case tarn::ReportRecordKind::kItem3:
        return FromKernel(session, from.payload, to.item3);
    }
    // The kind has become `kItem1`, so this is the pointer that a release will follow.
    to.item1 = nullptr;
    return true;
  }

  // Follows only the pointer that matches the kind, the same one that the conversion filled; an
  // unknown kind releases nothing.
  static void Release(KernelMemoryInterface* memory, ReportRecord& record, bool keepHandedOver) {
    switch (record.kind) {
      case ReportRecordKind::kItem1:
        return frame::ReleaseArray(memory, record.item1, 1, keepHandedOver);
      case ReportRecordKind::kItem2:
        return frame::ReleaseArray(memory, record.item2, 1, keepHandedOver);
      case ReportRecordKind::kItem3:
        return frame::ReleaseArray(memory, record.item3, 1, keepHandedOver);
    }
  }

  static void Release(KernelMemoryInterface* memory, tarn::ReportRecord& record,
                      bool keepHandedOver) {
    switch (record.kind) {
      case tarn::ReportRecordKind::kItem1:
        // The item's own memory goes first, because its pointers lie in the block that `Free`
        // returns below.
        ReleaseItem<tarn::ReportItem1>(memory, record.payload, keepHandedOver);
        break;
      case tarn::ReportRecordKind::kItem2:
        ReleaseItem<tarn::ReportItem2>(memory, record.payload, keepHandedOver);
        break;
      case tarn::ReportRecordKind::kItem3:
        ReleaseItem<tarn::ReportItem3>(memory, record.payload, keepHandedOver);
        break;
    }
    // The payload of an unknown kind cannot be looked into, but it is a block all the same.
    frame::Free(memory, record.payload);
  }

 private:
  template <class Item>
  static bool ToKernel(const KernelServices* session, const Item* item, void*& payload) {
    frame::Other<Item>* copy = nullptr;
    const bool complete = frame::ConvertToNewArray(session, item, copy, 1);
    // Stored even when the conversion was incomplete, so that a release can still reach the block.
    payload = copy;
    return complete;
  }

  // The cast is right only for the `Item` that belongs to the kernel's kind, which the switch in
  // `Convert` ensures.
  template <class Item>
  static bool FromKernel(const KernelServices* session, const void* payload, Item*& item) {
    return frame::ConvertToNewArray(session, static_cast<const frame::Other<Item>*>(payload), item,
                                    1);
  }

  // `Item` is the kernel's type here, while the two helpers above take the public one. The block
  // itself stays, for the caller to free.
  template <class Item>
  static void ReleaseItem(KernelMemoryInterface* memory, void* payload, bool keepHandedOver) {
    frame::ReleaseElements(memory, static_cast<Item*>(payload), 1, keepHandedOver);
  }
};

// The item pointers and `payload` are marked one-sided, so the field list passes over them and
// leaves them to `ReportPayload`.
VXAPI_RECORD(ReportRecord, Value(text), Value(kind), PublicOnly(item1), PublicOnly(item2),
             PublicOnly(item3), PublicOnly(reserved), KernelOnly(payload), ByHand(ReportPayload));

}  // namespace vxapi
