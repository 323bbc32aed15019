// Mappings of the system interface: those of every result, and its own numbered records.
#pragma once

#include "convert/attribute_mappings.h"
#include "convert/result_mappings.h"
#include "frame/mapping.h"
#include "impl/advanced_geometry_mappings.h"
#include "impl/analysis_mappings.h"
#include "impl/component_mappings.h"
#include "impl/debug_mappings.h"
#include "impl/facet_mappings.h"
#include "impl/geometry_mappings.h"
#include "impl/operation_mappings.h"
#include "impl/partition_mappings.h"
#include "impl/repair_mappings.h"
#include "impl/session_mappings.h"
#include "impl/topology_mappings.h"
#include "impl/visualization_mappings.h"
#include "tarn/engine_types.h"
#include "tarn/system_types.h"

namespace vxapi {

// It crosses unconverted, but has a release routine like every record that points to a block.
VXAPI_RECORD(SessionIdList, Value(count), HandedOver(ids));

/// A handed-over block whose pointer keeps its value when it is released.
template <class Field>
struct KeptPointerField : frame::field::HandedOver<Field> {
  static void Release(KernelMemoryInterface* memory, auto& record, bool keepHandedOver) {
    if (!keepHandedOver) FreeIfNotNull(memory, Field::Of(record));
  }
};

#define VXAPI_FIELD_KeptPointer(name) KeptPointerField<VXAPI_MEMBER(name)>

VXAPI_RECORD(NestedArrayRecord2, Value(word), KeptPointer(array));
VXAPI_RECORD(NestedArrayRecord3, Value(word), HandedOver(array));
VXAPI_RECORD(NestedArrayRecord4, Value(word), HandedOver(array1), HandedOver(array2),
             HandedOver(array3), HandedOver(array4));
VXAPI_RECORD(NestedArrayRecord6, Value(word), HandedOver(array));
VXAPI_RECORD(NestedArrayRecord8, Value(word), KeptPointer(array1), KeptPointer(array2),
             KeptPointer(array3), KeptPointer(array4));
VXAPI_RECORD(NestedArrayRecord12, Value(word), HandedOver(array));
VXAPI_RECORD(NestedArrayRecord14, Value(word), HandedOver(array));
VXAPI_RECORD(NestedArrayRecord15, Value(word), HandedOver(array));
VXAPI_RECORD(NestedArrayRecord17, Value(word), HandedOver(array1), HandedOver(array2));
VXAPI_RECORD(NestedArrayRecord25, Value(word), HandedOver(array1), HandedOver(array2),
             HandedOver(array3), HandedOver(array4));

VXAPI_NAMES(NestedArrayRecord1);
VXAPI_NAMES(NestedArrayRecord5);
VXAPI_NAMES(NestedArrayRecord7);
VXAPI_NAMES(NestedArrayRecord9);
VXAPI_NAMES(NestedArrayRecord10);
VXAPI_NAMES(NestedArrayRecord11);
VXAPI_NAMES(NestedArrayRecord13);
VXAPI_NAMES(NestedArrayRecord16);
VXAPI_NAMES(NestedArrayRecord18);
VXAPI_NAMES(NestedArrayRecord19);
VXAPI_NAMES(NestedArrayRecord20);
VXAPI_NAMES(NestedArrayRecord21);
VXAPI_NAMES(NestedArrayRecord22);
VXAPI_NAMES(NestedArrayRecord23);
VXAPI_NAMES(NestedArrayRecord24);

}  // namespace vxapi
