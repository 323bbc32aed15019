#include "vxapi/advanced_geometry.h"

#include <cstdint>
#include <memory>

#include "frame/call.h"
#include "impl/factories.h"

namespace vxapi {
namespace {

class ApiAdvancedGeometryImpl final : public frame::Implementation<ApiAdvancedGeometry> {
 public:
  using Implementation::Implementation;
};

}  // namespace

std::unique_ptr<ApiAdvancedGeometry> MakeApiAdvancedGeometry(const KernelServices* session) {
  return std::make_unique<ApiAdvancedGeometryImpl>(session);
}

}  // namespace vxapi
