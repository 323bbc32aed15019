// A stand-in for TarnKernel, so that the library links and a client runs. It makes solid blocks,
// answers questions about their topology and reports its errors; everything else it refuses.

#include <map>
#include <memory>
#include <utility>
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
    if (!(length > 0 && width > 0 && height > 0) || !body) return Fail(kBadArgument);
    return Give(model_.AddBlock(), body);
  }

 private:
  Model& model_;
};

class Entities final : public RefusingEntity {
 public:
  explicit Entities(Model& model) : model_(model) {}

  Status getType(EntityId entity, EntityClass* entityClass) override {
    return model_.Has(entity) ? Give(model_.ClassOf(entity), entityClass)
                              : Fail(kUnknownIdentifier);
  }

  Status isEntity(EntityId candidate, Flag* answer) override {
    return Give<Flag>(model_.Has(candidate), answer);
  }

  Status isTopology(EntityId entity, Flag* answer) override {
    return model_.Has(entity) ? Give<Flag>(true, answer) : Fail(kUnknownIdentifier);
  }

  // Only a whole block: to take a piece out of one would be modelling.
  Status deleteEntity(EntityId entity) override {
    if (!model_.Has(entity)) return Fail(kUnknownIdentifier);
    if (!model_.Has(entity, EntityClass::kBody)) return Fail(kNotSupported);
    model_.RemoveBlock(entity);
    return Status::kSuccess;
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

  Status threadGetLastError(Flag* wasError, ErrorReport* report) override {
    const auto& last = Errors().last;
    if (last) Give(*last, report);
    return Give<Flag>(last.has_value(), wasError);
  }

  Status threadClearLastError(Flag* wasError) override {
    return Give<Flag>(std::exchange(Errors().last, std::nullopt).has_value(), wasError);
  }

  Status threadRegisterErrorCallback(ErrorHandlerCallbackRecord* callbacks) override {
    Errors().handler = callbacks->callback;
    return Status::kSuccess;
  }

  Status threadGetErrorCallback(ErrorHandlerCallbackRecord* callbacks) override {
    return Give({Errors().handler}, callbacks);
  }

 private:
  Model model_;
  Entities entity_{model_};
  Primitive primitive_{model_};
  std::unique_ptr<KernelTopologyInterface> topology_ = MakeTopology(model_);
  RefusingOperation operation_;
  RefusingAttribute attribute_;
  RefusingComponent component_;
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
    return sessions_.erase(session) == 1 ? Status::kSuccess : Fail(kUnknownIdentifier);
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
  tarn::standin::ForgetErrors();
  return tarn::Status::kSuccess;
}
