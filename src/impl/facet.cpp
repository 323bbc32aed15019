#include "vxapi/facet.h"

#include <cstdint>
#include <memory>

#include "frame/call.h"
#include "impl/factories.h"

namespace vxapi {
namespace {

class ApiFacetImpl final : public frame::Implementation<ApiFacet> {
 public:
  using Implementation::Implementation;
};

}  // namespace

std::unique_ptr<ApiFacet> MakeApiFacet(const KernelServices* session) {
  return std::make_unique<ApiFacetImpl>(session);
}

}  // namespace vxapi
