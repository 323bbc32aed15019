#include "vxapi/repair.h"

#include <cstdint>
#include <memory>

#include "frame/call.h"
#include "impl/factories.h"

namespace vxapi {
namespace {

class ApiRepairImpl final : public frame::Implementation<ApiRepair> {
 public:
  using Implementation::Implementation;
};

}  // namespace

std::unique_ptr<ApiRepair> MakeApiRepair(const KernelServices* session) {
  return std::make_unique<ApiRepairImpl>(session);
}

}  // namespace vxapi
