#include "vxapi/facet.h"

#include <cstdint>
#include <memory>

#include "frame/call.h"
#include "impl/facet_mappings.h"
#include "impl/factories.h"

namespace vxapi {
namespace {

class ApiFacetImpl final : public frame::Implementation<ApiFacet> {
 public:
  using Implementation::Implementation;

  ErrorCode UnsupportedOperation1() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation2() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation3() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation4() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation5() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation6() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation7() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation8() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation9() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation10() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation11() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation12() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation13() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation14() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation15() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation16() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation17() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation18() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation19() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation20() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation21() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation22() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation23() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation24() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation25() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation26() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation27() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation28() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation29() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation30() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation31() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation32() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation33() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation34() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation35() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation36() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation37() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation38() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation39() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation40() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation41() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation42() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation43() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation44() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation45() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation46() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation47() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation48() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation49() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation50() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation51() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation52() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation53() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation54() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation55() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation56() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation57() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation58() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation59() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation60() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation61() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation62() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation63() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation64() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation65() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation66() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation67() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation68() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation69() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation70() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation71() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation72() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation73() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation74() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation75() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation76() override { return kNotImplemented; }

  ErrorCode DiscreteTopology(std::int32_t count, const EntityId* topologies,
                             const EntityId* transforms, const DiscreteTopologyOptions* options,
                             FacetOutput* output) override {
    return Call(&KernelGraphicsInterface::discreteTopology, count, topologies, transforms,
                In(options), Out(output));
  }
};

}  // namespace

std::unique_ptr<ApiFacet> MakeApiFacet(const KernelServices* session) {
  return std::make_unique<ApiFacetImpl>(session);
}

}  // namespace vxapi
