#include "vxapi/debug.h"

#include <cstdint>
#include <memory>

#include "frame/call.h"
#include "impl/factories.h"

namespace vxapi {
namespace {

class ApiDebugImpl final : public frame::Implementation<ApiDebug> {
 public:
  using Implementation::Implementation;
};

}  // namespace

std::unique_ptr<ApiDebug> MakeApiDebug(const KernelServices* session) {
  return std::make_unique<ApiDebugImpl>(session);
}

}  // namespace vxapi
