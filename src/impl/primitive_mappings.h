// Mappings of the primitive interface.
#pragma once

#include "convert/basic_mappings.h"
#include "convert/body_mappings.h"
#include "convert/check_mappings.h"
#include "convert/result_mappings.h"
#include "frame/mapping.h"
#include "tarn/primitive_types.h"

namespace vxapi {

VXAPI_ENUM(SheetBodiesByFacesOption3, Identity(0, 1));
VXAPI_ENUM(SheetBodiesByFacesOption4, Identity(0, 2));

VXAPI_PLAIN(SheetPlanarData);
VXAPI_PLAIN(TopologyMakeNewOptions);
VXAPI_PLAIN(TrimmedSheetBodyData);
VXAPI_PLAIN(TrimmedSheetBodyOptions);
VXAPI_PLAIN(WireBodyByEdgesOptions);

VXAPI_RECORD(WireBodyByCurvesOptions, Value(value), Value(realValue), Value(flag1), Value(flag2),
             Value(flag3), Value(flag4), Value(flag5), PublicOnly(reserved));
VXAPI_RECORD(SheetBodiesByFacesOptions, Value(value), Value(flag1), Value(option3), Value(flag2),
             Value(option4), Value(option1), Value(option2));

}  // namespace vxapi
