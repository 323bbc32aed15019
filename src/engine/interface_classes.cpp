// The special members of the interface classes. Defining them here makes the library the one home
// of each class's virtual table and type information.

#include "vxapi/vxapi.h"

#define VXAPI_SPECIAL_MEMBERS(Api)           \
  Api::Api() = default;                      \
  Api::Api(const Api&) = default;            \
  Api& Api::operator=(const Api&) = default; \
  Api::~Api() = default

namespace vxapi {

VXAPI_SPECIAL_MEMBERS(ApiAdvancedGeometry);
VXAPI_SPECIAL_MEMBERS(ApiAnalysis);
VXAPI_SPECIAL_MEMBERS(ApiAttribute);
VXAPI_SPECIAL_MEMBERS(ApiComponent);
VXAPI_SPECIAL_MEMBERS(ApiDebug);
VXAPI_SPECIAL_MEMBERS(ApiEngine);
VXAPI_SPECIAL_MEMBERS(ApiEntity);
VXAPI_SPECIAL_MEMBERS(ApiEuler);
VXAPI_SPECIAL_MEMBERS(ApiFacet);
VXAPI_SPECIAL_MEMBERS(ApiGeometry);
VXAPI_SPECIAL_MEMBERS(ApiOperation);
VXAPI_SPECIAL_MEMBERS(ApiPartition);
VXAPI_SPECIAL_MEMBERS(ApiPersistent);
VXAPI_SPECIAL_MEMBERS(ApiPrimitive);
VXAPI_SPECIAL_MEMBERS(ApiRepair);
VXAPI_SPECIAL_MEMBERS(ApiSession);
VXAPI_SPECIAL_MEMBERS(ApiSystem);
VXAPI_SPECIAL_MEMBERS(ApiTopology);
VXAPI_SPECIAL_MEMBERS(ApiVisualization);

}  // namespace vxapi
