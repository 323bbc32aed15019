// Shared mappings of attribute definitions and values.
#pragma once

#include "convert/basic_mappings.h"
#include "convert/entity_mappings.h"
#include "frame/mapping.h"
#include "tarn/attribute_types.h"

namespace vxapi {

VXAPI_ENUM(AttributeDefinitionKind, Identity(0, 8));
VXAPI_ENUM(AttributeFieldType, Identity(0, 4), Pair(7, 6), Pair(9, 5));

VXAPI_RECORD(AttributeDefinitionDescriptor, Value(word), Value(kind), Value(classCount),
             Array(classes, classCount), Value(fieldCount), Array(fieldTypes, fieldCount),
             HandedOverPointers(fieldPointers, fieldCount), PublicOnly(reserved), SingleFromKernel);
VXAPI_RECORD(AttributeValues, Value(word1), Value(word2), Value(word3), HandedOver(array),
             Value(word4), Pointer(axis));
VXAPI_NAMES(AttributeValueRecord);
VXAPI_RECORD(CallbackAttributeValues, Value(word1), Value(word2), Value(word3), HandedOver(array),
             Value(word4), Pointer(axis));

}  // namespace vxapi
