// Mappings of the partition interface.
#pragma once

#include "callbacks/partition_adapters.h"
#include "convert/entity_mappings.h"
#include "convert/partition_mappings.h"
#include "convert/persistence_mappings.h"
#include "frame/mapping.h"
#include "tarn/partition_types.h"

namespace vxapi {

VXAPI_ENUM(CopyPartitionOption, Identity(0, 3));
VXAPI_ENUM(PartitionEnum1, Identity(0, 1));

VXAPI_PLAIN(CopyPartitionOptions);
VXAPI_PLAIN(CreatePartitionOptions);
VXAPI_PLAIN(CreatePartitionResult);
VXAPI_PLAIN(DeletePartitionOptions);
VXAPI_PLAIN(AdvancePartitionMarkOptions);
VXAPI_PLAIN(ResetAttributeOptions);

VXAPI_RECORD(CreatePartitionMarkOptions, Value(value), Value(flag1), Value(flag2), Value(flag3),
             Value(flag4), Value(flag5), Value(classCount1), Array(classes1, classCount1),
             Value(classCount2), Array(classes2, classCount2), Value(classCount3),
             Array(classes3, classCount3), Value(value2));
VXAPI_RECORD(PartitionMarkEntitiesOptions, Value(value), Value(value2), Value(flag1), Value(flag2),
             Value(flag3), Value(flag4), Value(classCount1), Array(classes1, classCount1),
             Value(classCount2), Array(classes2, classCount2), Value(classCount3),
             Array(classes3, classCount3));

/// The caller's function goes to the kernel without an adapter, and never comes back.
struct GotoPartitionMarkFunctionRule : frame::BasicRule {
  static bool Convert(const KernelServices* /*session*/, const GotoPartitionMarkOptions& from,
                      tarn::GotoPartitionMarkOptions& to) {
    to.function = from.function;
    return true;
  }
  static bool Convert(const KernelServices* /*session*/,
                      const tarn::GotoPartitionMarkOptions& /*from*/,
                      GotoPartitionMarkOptions& /*to*/) {
    return true;
  }
};

VXAPI_RECORD(GotoPartitionMarkOptions, Value(value), Value(flag1), PublicOnly(function),
             KernelOnly(function), ByHand(GotoPartitionMarkFunctionRule), PublicOnly(reserved),
             Value(value2), Value(word), Value(flag2), Value(flag3), Value(flag4), Value(flag5),
             Value(classCount1), Array(classes1, classCount1), Value(classCount2),
             Array(classes2, classCount2), Value(classCount3), Array(classes3, classCount3),
             Value(value3), Value(option));
VXAPI_RECORD(PartitionMarksResult, Value(reserved), Value(count), HandedOver(marks));
VXAPI_RECORD(LoadDeltaOptions, Value(value), PublicOnly(reserved), KernelOnly(value2));
VXAPI_RECORD(SaveDeltaOptions, Value(value), Value(option), Value(count), Array(values, count));

}  // namespace vxapi
