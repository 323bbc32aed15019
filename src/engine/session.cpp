#include "vxapi/session.h"

#include <cstdint>
#include <memory>

#include "engine/factories.h"
#include "frame/call.h"
#include "impl/factories.h"
#include "vxapi/vxapi.h"

namespace vxapi {
namespace {

class ApiSessionImpl final : public ApiSession, public KernelServices {
 public:
  using KernelServices::KernelServices;

  ErrorCode GetApiTopology(ApiTopology** api) override { return HandOut(topology_, api); }
  ErrorCode GetApiAnalysis(ApiAnalysis** api) override { return HandOut(analysis_, api); }
  ErrorCode GetApiAttribute(ApiAttribute** api) override { return HandOut(attribute_, api); }
  ErrorCode GetApiPrimitive(ApiPrimitive** api) override { return HandOut(primitive_, api); }
  ErrorCode GetApiRepair(ApiRepair** api) override { return HandOut(repair_, api); }
  ErrorCode GetApiPartition(ApiPartition** api) override { return HandOut(partition_, api); }
  ErrorCode GetApiGeometry(ApiGeometry** api) override { return HandOut(geometry_, api); }
  ErrorCode GetApiAdvancedGeometry(ApiAdvancedGeometry** api) override {
    return HandOut(advancedGeometry_, api);
  }
  ErrorCode GetApiEuler(ApiEuler** api) override { return HandOut(euler_, api); }
  ErrorCode GetApiOperation(ApiOperation** api) override { return HandOut(operation_, api); }
  ErrorCode GetApiEntity(ApiEntity** api) override { return HandOut(entity_, api); }
  ErrorCode GetApiComponent(ApiComponent** api) override { return HandOut(component_, api); }
  ErrorCode GetApiPersistent(ApiPersistent** api) override { return HandOut(persistent_, api); }
  ErrorCode GetApiVisualization(ApiVisualization** api) override {
    return HandOut(visualization_, api);
  }
  ErrorCode GetApiDebug(ApiDebug** api) override { return HandOut(debug_, api); }
  ErrorCode GetApiSystem(ApiSystem** api) override { return HandOut(system_, api); }
  ErrorCode GetApiFacet(ApiFacet** api) override { return HandOut(facet_, api); }
  ErrorCode GetApiEngine(ApiEngine** api) override { return HandOut(engine_, api); }

 private:
  template <class Api>
  static ErrorCode HandOut(const std::unique_ptr<Api>& object, Api** api) {
    if (!api) return kFailure;
    *api = object.get();
    return kSuccess;
  }

  std::unique_ptr<ApiAdvancedGeometry> advancedGeometry_ = MakeApiAdvancedGeometry(this);
  std::unique_ptr<ApiAnalysis> analysis_ = MakeApiAnalysis(this);
  std::unique_ptr<ApiAttribute> attribute_ = MakeApiAttribute(this);
  std::unique_ptr<ApiComponent> component_ = MakeApiComponent(this);
  std::unique_ptr<ApiDebug> debug_ = MakeApiDebug(this);
  std::unique_ptr<ApiEntity> entity_ = MakeApiEntity(this);
  std::unique_ptr<ApiEuler> euler_ = MakeApiEuler(this);
  std::unique_ptr<ApiFacet> facet_ = MakeApiFacet(this);
  std::unique_ptr<ApiGeometry> geometry_ = MakeApiGeometry(this);
  std::unique_ptr<ApiOperation> operation_ = MakeApiOperation(this);
  std::unique_ptr<ApiPartition> partition_ = MakeApiPartition(this);
  std::unique_ptr<ApiPersistent> persistent_ = MakeApiPersistent(this);
  std::unique_ptr<ApiPrimitive> primitive_ = MakeApiPrimitive(this);
  std::unique_ptr<ApiRepair> repair_ = MakeApiRepair(this);
  std::unique_ptr<ApiSystem> system_ = MakeApiSystem(this);
  std::unique_ptr<ApiTopology> topology_ = MakeApiTopology(this);
  std::unique_ptr<ApiVisualization> visualization_ = MakeApiVisualization(this);
  std::unique_ptr<ApiEngine> engine_ = MakeApiEngine(Kernel<KernelEngineInterface>());
};

}  // namespace

std::unique_ptr<ApiSession> MakeApiSession(KernelSessionInterface* session,
                                           KernelEngineInterface* engine) {
  return std::make_unique<ApiSessionImpl>(session, engine);
}

}  // namespace vxapi
