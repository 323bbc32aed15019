#include "vxapi/operation.h"

#include <cstdint>
#include <memory>

#include "frame/call.h"
#include "impl/factories.h"

namespace vxapi {
namespace {

class ApiOperationImpl final : public frame::Implementation<ApiOperation> {
 public:
  using Implementation::Implementation;
};

}  // namespace

std::unique_ptr<ApiOperation> MakeApiOperation(const KernelServices* session) {
  return std::make_unique<ApiOperationImpl>(session);
}

}  // namespace vxapi
