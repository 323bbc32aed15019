#include "vxapi/persistent.h"

#include <cstdint>
#include <memory>

#include "frame/call.h"
#include "impl/factories.h"

namespace vxapi {
namespace {

class ApiPersistentImpl final : public frame::Implementation<ApiPersistent> {
 public:
  using Implementation::Implementation;
};

}  // namespace

std::unique_ptr<ApiPersistent> MakeApiPersistent(const KernelServices* session) {
  return std::make_unique<ApiPersistentImpl>(session);
}

}  // namespace vxapi
