#include "vxapi/visualization.h"

#include <cstdint>
#include <memory>

#include "frame/call.h"
#include "impl/factories.h"

namespace vxapi {
namespace {

class ApiVisualizationImpl final : public frame::Implementation<ApiVisualization> {
 public:
  using Implementation::Implementation;
};

}  // namespace

std::unique_ptr<ApiVisualization> MakeApiVisualization(const KernelServices* session) {
  return std::make_unique<ApiVisualizationImpl>(session);
}

}  // namespace vxapi
