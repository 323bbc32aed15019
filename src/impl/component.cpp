#include "vxapi/component.h"

#include <cstdint>
#include <memory>

#include "frame/call.h"
#include "impl/factories.h"

namespace vxapi {
namespace {

class ApiComponentImpl final : public frame::Implementation<ApiComponent> {
 public:
  using Implementation::Implementation;
};

}  // namespace

std::unique_ptr<ApiComponent> MakeApiComponent(const KernelServices* session) {
  return std::make_unique<ApiComponentImpl>(session);
}

}  // namespace vxapi
