#include "vxapi/geometry.h"

#include <cstdint>
#include <memory>

#include "frame/call.h"
#include "impl/factories.h"

namespace vxapi {
namespace {

class ApiGeometryImpl final : public frame::Implementation<ApiGeometry> {
 public:
  using Implementation::Implementation;
};

}  // namespace

std::unique_ptr<ApiGeometry> MakeApiGeometry(const KernelServices* session) {
  return std::make_unique<ApiGeometryImpl>(session);
}

}  // namespace vxapi
