// Mappings of the session interface.
#pragma once

#include "convert/entity_mappings.h"
#include "convert/error_mappings.h"
#include "convert/session_mappings.h"
#include "frame/mapping.h"
#include "tarn/session_types.h"

namespace vxapi {

VXAPI_ENUM(AbortOption, Identity(0, 2));
VXAPI_ENUM(SetBehaviourResult, Identity(0, 1), SingleFromKernel);
VXAPI_ENUM(BulletinBoardEvent, Identity(0, 9));

VXAPI_PLAIN(JournallingOptions);
VXAPI_PLAIN(KernelVersionInfo);
VXAPI_PLAIN(SessionStartOptions);

/// A number on the public side and a flag on the kernel's.
struct GotoMarkFlag : frame::BasicRule {
  static bool Convert(const KernelServices* /*session*/, const GotoMarkOptions& from,
                      tarn::GotoMarkOptions& to) {
    to.flag = from.option == 1;
    return true;
  }
  static bool Convert(const KernelServices* /*session*/, const tarn::GotoMarkOptions& from,
                      GotoMarkOptions& to) {
    to.option = from.flag != 0;
    return true;
  }
};

VXAPI_RECORD(GotoMarkOptions, PublicOnly(reserved), PublicOnly(option), KernelOnly(flag),
             ByHand(GotoMarkFlag));
VXAPI_RECORD(GotoMarkItem, Value(value1), HandedOver(array1), Value(value2), HandedOver(array2),
             Value(value3), HandedOver(array3));
VXAPI_RECORD(GotoMarkResult, Value(count), HandedOver(array), Array(items, count));
VXAPI_RECORD(SmpResult, Value(setting), Value(value1), Value(value2));
VXAPI_RECORD(SmpOptions, Value(value1), Value(setting), Value(value2));
VXAPI_RECORD(ThreadChainOptions, Value(value1), Value(value2), Value(option));

}  // namespace vxapi
