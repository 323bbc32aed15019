#include "vxapi/visualization.h"

#include <cstdint>
#include <memory>

#include "frame/call.h"
#include "impl/factories.h"
#include "impl/visualization_mappings.h"

namespace vxapi {
namespace {

class ApiVisualizationImpl final : public frame::Implementation<ApiVisualization> {
 public:
  using Implementation::Implementation;

  ErrorCode BodyPickTopologies(std::int32_t count, const EntityId* bodies,
                               const EntityId* transforms, const PickRay* ray,
                               const BodyPickOptions* options, BodyPickResult* result) override {
    return Call(&KernelGraphicsInterface::pickBodies, count, bodies, transforms, In(ray),
                In(options), Out(result));
  }

  ErrorCode RenderGeometry(std::int32_t count, const EntityId* geometries,
                           const EntityId* transforms,
                           const RenderGeometryOptions* options) override {
    return Call(&KernelGraphicsInterface::renderGeometry, count, geometries, transforms,
                In(options));
  }

  ErrorCode RenderTopologyFacet(std::int32_t count, const EntityId* topologies,
                                const EntityId* transforms, EntityId viewTransform,
                                const RenderTopologyFacetOptions* options) override {
    return Call(&KernelGraphicsInterface::renderTopoFacet, count, topologies, transforms,
                viewTransform, In(options));
  }

  ErrorCode RenderTopologyLine(std::int32_t count, const EntityId* topologies,
                               const EntityId* transforms, EntityId viewTransform,
                               const RenderTopologyLineOptions* options) override {
    return Call(&KernelGraphicsInterface::renderTopoLine, count, topologies, transforms,
                viewTransform, In(options));
  }

  ErrorCode UnsupportedOperation1() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation2() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation3() override { return kNotImplemented; }
};

}  // namespace

std::unique_ptr<ApiVisualization> MakeApiVisualization(const KernelServices* session) {
  return std::make_unique<ApiVisualizationImpl>(session);
}

}  // namespace vxapi
