#include "vxapi/entity.h"

#include <cstdint>
#include <memory>

#include "frame/call.h"
#include "impl/factories.h"

namespace vxapi {
namespace {

class ApiEntityImpl final : public frame::Implementation<ApiEntity> {
 public:
  using Implementation::Implementation;
};

}  // namespace

std::unique_ptr<ApiEntity> MakeApiEntity(const KernelServices* session) {
  return std::make_unique<ApiEntityImpl>(session);
}

}  // namespace vxapi
