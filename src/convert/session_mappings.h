// Shared mappings of a session's settings and state.
#pragma once

#include "convert/entity_mappings.h"
#include "frame/mapping.h"
#include "tarn/session_types.h"

namespace vxapi {

// Maps session settings and state between the public API and the kernel. `BehaviourKind` skips a
// number: 0 pairs with 0 and 2 with 1, so a 1 on the left has no entry.
VXAPI_ENUM(BehaviourKind, Pair(0, 0), Pair(2, 1));
VXAPI_ENUM(FacetGeometryFlag, Identity(0, 1), SingleFromKernel);
VXAPI_ENUM(SmpSetting, Identity(0, 2));
VXAPI_ENUM(BulletinBoardStatus, Identity(0, 2), SingleFromKernel);
VXAPI_ENUM(ThreadChainOption, Identity(0, 1));
VXAPI_ENUM(ThreadChainState, Identity(0, 2), SingleFromKernel);
VXAPI_ENUM(SpareEnumeration, Identity(0, 6));

VXAPI_RECORD(BehaviourRecord, Value(kind), Value(value), SingleFromKernel);
VXAPI_RECORD(BulletinBoardSettings, Value(lists), SingleFromKernel);
// `value4` exists only in the kernel's record, so it is dropped on the way out.
VXAPI_RECORD(KernelVersionRecord, Value(value1), Value(value2), Value(value3), PublicOnly(reserved),
             KernelOnly(value4), SingleFromKernel);

}  // namespace vxapi
