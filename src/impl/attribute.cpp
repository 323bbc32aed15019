#include "vxapi/attribute.h"

#include <cstdint>
#include <memory>

#include "frame/call.h"
#include "impl/factories.h"

namespace vxapi {
namespace {

class ApiAttributeImpl final : public frame::Implementation<ApiAttribute> {
 public:
  using Implementation::Implementation;
};

}  // namespace

std::unique_ptr<ApiAttribute> MakeApiAttribute(const KernelServices* session) {
  return std::make_unique<ApiAttributeImpl>(session);
}

}  // namespace vxapi
