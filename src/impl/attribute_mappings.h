// Mappings of the attribute interface.
#pragma once

#include "convert/attribute_mappings.h"
#include "convert/basic_mappings.h"
#include "convert/entity_mappings.h"
#include "frame/mapping.h"
#include "tarn/attribute_types.h"

namespace vxapi {

VXAPI_ENUM(AttributeDefinitionCallbackOption, Identity(0, 1), SingleToKernel);
VXAPI_ENUM(AttributeNoRollValue, Identity(0, 1));

VXAPI_PLAIN(AttributeCallbackFlags);
VXAPI_PLAIN(AttributeNoRollOptions);
VXAPI_PLAIN(AttributeRecord4);

VXAPI_RECORD(AttributeDefinitionQuery, Value(value), Value(flag), PublicOnly(reserved));
VXAPI_RECORD(ModelAttributeSelection, Value(value), Value(entityClass));
VXAPI_RECORD(AttributeRecord3, Value(value), PublicOnly(reserved));

// No family: its one converter takes a single record to the kernel, as an array form would.
VXAPI_MAPPING(
    AttributeDefinitionCallbackOptions, tarn::AttributeDefinitionCallbackOptions,
    FieldList<Public, Kernel, VXAPI_FIELD_PublicOnly(reserved), VXAPI_FIELD_Value(option)>);
inline constexpr frame::ArrayConverter<AttributeDefinitionCallbackOptions,
                                       tarn::AttributeDefinitionCallbackOptions, 1>
    ConvertAttributeDefinitionCallbackOptionsToKernel;

}  // namespace vxapi
