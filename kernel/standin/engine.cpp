// A stand-in for TarnKernel, so that the library links and a client runs. It makes solid blocks and
// answers questions about their topology; everything else it refuses.

#include <map>
#include <memory>
#include <vector>

#include "standin/memory.h"
#include "standin/model.h"
#include "standin/refusing.h"
#include "standin/topology.h"

namespace tarn::standin {
namespace {

class Primitive final : public RefusingPrimitive {
 public:
  explicit Primitive(Model& model) : model_(model) {}

  Status createSolidBlock(double length, double width, double height, Basis* /*basis*/,
                          EntityId* body) override {
    if (!(length > 0 && width > 0 && height > 0) || !body) return kBadArgument;
    return Give(model_.AddBlock(), body);
  }

 private:
  Model& model_;
};

class Session final : public RefusingSession {
 public:
  KernelOperationInterface* getOperationInterface() override { return &operation_; }
  KernelAttributeInterface* getAttributeInterface() override { return &attribute_; }
  KernelComponentInterface* getComponentInterface() override { return &component_; }
  KernelEntityInterface* getEntityInterface() override { return &entity_; }
  KernelEulerInterface* getEulerInterface() override { return &euler_; }
  KernelGeometryInterface* getGeometryInterface() override { return &geometry_; }
  KernelPrimitiveInterface* getPrimitiveInterface() override { return &primitive_; }
  KernelTopologyInterface* getTopologyInterface() override { return topology_.get(); }
  KernelGraphicsInterface* getGraphicsInterface() override { return &graphics_; }

 private:
  Model model_;
  Primitive primitive_{model_};
  std::unique_ptr<KernelTopologyInterface> topology_ = MakeTopology(model_);
  RefusingOperation operation_;
  RefusingAttribute attribute_;
  RefusingComponent component_;
  RefusingEntity entity_;
  RefusingEuler euler_;
  RefusingGeometry geometry_;
  RefusingGraphics graphics_;
};

class Engine final : public KernelEngineInterface {
 public:
  KernelSessionInterface* createSession(KernelSessionStartRecord* /*record*/) override {
    return &sessions_[++lastId_];
  }

  Status deleteSession(SessionId session) override {
    return sessions_.erase(session) == 1 ? Status::kSuccess : kUnknownIdentifier;
  }

  Status getSessionIds(SessionIdList* list) override {
    std::vector<SessionId> ids;
    ids.reserve(sessions_.size());
    for (const auto& session : sessions_) ids.push_back(session.first);
    return GiveList(ids, &list->count, &list->ids);
  }

  KernelMemoryInterface* getMemoryInterface() override { return &memory_; }

 private:
  Memory memory_;
  std::map<SessionId, Session> sessions_;
  SessionId lastId_ = 0;
};

std::unique_ptr<Engine> running;

}  // namespace
}  // namespace tarn::standin

tarn::Status startEngine(tarn::KernelEngineStartRecord* /*record*/,
                         KernelEngineInterface** engine) {
  using tarn::standin::running;
  if (!running) running = std::make_unique<tarn::standin::Engine>();
  *engine = running.get();
  return tarn::Status::kSuccess;
}

tarn::Status stopEngine() {
  tarn::standin::running.reset();
  return tarn::Status::kSuccess;
}
