// Mappings of the entity interface.
#pragma once

#include "convert/check_mappings.h"
#include "convert/entity_mappings.h"
#include "convert/result_mappings.h"
#include "frame/mapping.h"
#include "tarn/entity_types.h"

namespace vxapi {

VXAPI_ENUM(CreateGroupOption1, Identity(0, 1));
VXAPI_ENUM(CreateGroupOption2, Identity(0, 1));
VXAPI_ENUM(CreateGroupOption3, Identity(0, 1));
VXAPI_ENUM(CreateGroupOption4, Identity(0, 1));

VXAPI_PLAIN(DescriptionOptions);
VXAPI_PLAIN(CheckAttributesOptions);
VXAPI_PLAIN(GroupFindEntitiesOptions);

VXAPI_RECORD(CopyEntityOptions, Value(value1), Value(value2), Value(flag1), Value(flag2),
             Value(flag3), Value(flag4), Value(classCount), Array(classes, classCount));
VXAPI_RECORD(CreateGroupOptions, Value(value1), Value(value2), Value(word1), Value(word2),
             Value(option1), Value(option2), Value(option3), Value(option4), Value(option5),
             Value(value3), Value(word3), Value(word4));

}  // namespace vxapi
