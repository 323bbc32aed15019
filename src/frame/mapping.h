// All that a header of mappings needs: VXAPI_ENUM, VXAPI_RECORD and VXAPI_PLAIN.
#pragma once

#include "frame/enum_table.h"
#include "frame/field_list.h"
