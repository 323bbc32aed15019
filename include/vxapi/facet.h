#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"
#include "vxapi/export.h"
#include "vxapi/facet_types.h"

namespace vxapi {

/// Turns topology into facets.
class VXAPI_EXPORT ApiFacet {
 public:
  ApiFacet();
  ApiFacet(const ApiFacet&);
  ApiFacet& operator=(const ApiFacet&);
  virtual ~ApiFacet();

  /// Reserved: each returns `kNotImplemented`.
  virtual ErrorCode UnsupportedOperation1() = 0;
  virtual ErrorCode UnsupportedOperation2() = 0;
  virtual ErrorCode UnsupportedOperation3() = 0;
  virtual ErrorCode UnsupportedOperation4() = 0;
  virtual ErrorCode UnsupportedOperation5() = 0;
  virtual ErrorCode UnsupportedOperation6() = 0;
  virtual ErrorCode UnsupportedOperation7() = 0;
  virtual ErrorCode UnsupportedOperation8() = 0;
  virtual ErrorCode UnsupportedOperation9() = 0;
  virtual ErrorCode UnsupportedOperation10() = 0;
  virtual ErrorCode UnsupportedOperation11() = 0;
  virtual ErrorCode UnsupportedOperation12() = 0;
  virtual ErrorCode UnsupportedOperation13() = 0;
  virtual ErrorCode UnsupportedOperation14() = 0;
  virtual ErrorCode UnsupportedOperation15() = 0;
  virtual ErrorCode UnsupportedOperation16() = 0;
  virtual ErrorCode UnsupportedOperation17() = 0;
  virtual ErrorCode UnsupportedOperation18() = 0;
  virtual ErrorCode UnsupportedOperation19() = 0;
  virtual ErrorCode UnsupportedOperation20() = 0;
  virtual ErrorCode UnsupportedOperation21() = 0;
  virtual ErrorCode UnsupportedOperation22() = 0;
  virtual ErrorCode UnsupportedOperation23() = 0;
  virtual ErrorCode UnsupportedOperation24() = 0;
  virtual ErrorCode UnsupportedOperation25() = 0;
  virtual ErrorCode UnsupportedOperation26() = 0;
  virtual ErrorCode UnsupportedOperation27() = 0;
  virtual ErrorCode UnsupportedOperation28() = 0;
  virtual ErrorCode UnsupportedOperation29() = 0;
  virtual ErrorCode UnsupportedOperation30() = 0;
  virtual ErrorCode UnsupportedOperation31() = 0;
  virtual ErrorCode UnsupportedOperation32() = 0;
  virtual ErrorCode UnsupportedOperation33() = 0;
  virtual ErrorCode UnsupportedOperation34() = 0;
  virtual ErrorCode UnsupportedOperation35() = 0;
  virtual ErrorCode UnsupportedOperation36() = 0;
  virtual ErrorCode UnsupportedOperation37() = 0;
  virtual ErrorCode UnsupportedOperation38() = 0;
  virtual ErrorCode UnsupportedOperation39() = 0;
  virtual ErrorCode UnsupportedOperation40() = 0;
  virtual ErrorCode UnsupportedOperation41() = 0;
  virtual ErrorCode UnsupportedOperation42() = 0;
  virtual ErrorCode UnsupportedOperation43() = 0;
  virtual ErrorCode UnsupportedOperation44() = 0;
  virtual ErrorCode UnsupportedOperation45() = 0;
  virtual ErrorCode UnsupportedOperation46() = 0;
  virtual ErrorCode UnsupportedOperation47() = 0;
  virtual ErrorCode UnsupportedOperation48() = 0;
  virtual ErrorCode UnsupportedOperation49() = 0;
  virtual ErrorCode UnsupportedOperation50() = 0;
  virtual ErrorCode UnsupportedOperation51() = 0;
  virtual ErrorCode UnsupportedOperation52() = 0;
  virtual ErrorCode UnsupportedOperation53() = 0;
  virtual ErrorCode UnsupportedOperation54() = 0;
  virtual ErrorCode UnsupportedOperation55() = 0;
  virtual ErrorCode UnsupportedOperation56() = 0;
  virtual ErrorCode UnsupportedOperation57() = 0;
  virtual ErrorCode UnsupportedOperation58() = 0;
  virtual ErrorCode UnsupportedOperation59() = 0;
  virtual ErrorCode UnsupportedOperation60() = 0;
  virtual ErrorCode UnsupportedOperation61() = 0;
  virtual ErrorCode UnsupportedOperation62() = 0;
  virtual ErrorCode UnsupportedOperation63() = 0;
  virtual ErrorCode UnsupportedOperation64() = 0;
  virtual ErrorCode UnsupportedOperation65() = 0;
  virtual ErrorCode UnsupportedOperation66() = 0;
  virtual ErrorCode UnsupportedOperation67() = 0;
  virtual ErrorCode UnsupportedOperation68() = 0;
  virtual ErrorCode UnsupportedOperation69() = 0;
  virtual ErrorCode UnsupportedOperation70() = 0;
  virtual ErrorCode UnsupportedOperation71() = 0;
  virtual ErrorCode UnsupportedOperation72() = 0;
  virtual ErrorCode UnsupportedOperation73() = 0;
  virtual ErrorCode UnsupportedOperation74() = 0;
  virtual ErrorCode UnsupportedOperation75() = 0;
  virtual ErrorCode UnsupportedOperation76() = 0;

  /// Describes topologies, each placed by its transform, as facets. `output` may be null. Release
  /// it with `FreeDiscreteTopologyResult`.
  virtual ErrorCode DiscreteTopology(std::int32_t count, const EntityId* topologies,
                                     const EntityId* transforms,
                                     const DiscreteTopologyOptions* options,
                                     FacetOutput* output) = 0;
};

}  // namespace vxapi
