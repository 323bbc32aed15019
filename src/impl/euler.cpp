#include "vxapi/euler.h"

#include <cstdint>
#include <memory>

#include "frame/call.h"
#include "impl/factories.h"

namespace vxapi {
namespace {

class ApiEulerImpl final : public frame::Implementation<ApiEuler> {
 public:
  using Implementation::Implementation;
};

}  // namespace

std::unique_ptr<ApiEuler> MakeApiEuler(const KernelServices* session) {
  return std::make_unique<ApiEulerImpl>(session);
}

}  // namespace vxapi
