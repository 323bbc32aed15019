#include "support/scripted_kernel.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <tuple>

namespace vxapi::test {
namespace {

ScriptedKernel* current = nullptr;

template <class Signature>
struct ParametersOf;

template <class... Parameters>
struct ParametersOf<void(Parameters...)> {
  template <std::size_t kIndex>
  using At = std::tuple_element_t<kIndex, std::tuple<Parameters...>>;
};

tarn::Status Receive(const std::type_info& interface, std::size_t slot, const char* name,
                     std::initializer_list<ScriptedKernel::Argument> arguments) {
  return current->Receive({interface, slot}, name, arguments);
}

template <class T>
T* Give(const char* name, T* object) {
  current->calls.emplace_back(name);
  return object;
}

// A .def list gives each parameter with its type, so an override cannot name them to pass them on.
// It counts them instead, and declares as many of its own.
#define EACH0(F, name)
#define EACH1(F, name) F(name, 0)
#define EACH2(F, name) EACH1(F, name), F(name, 1)
#define EACH3(F, name) EACH2(F, name), F(name, 2)
#define EACH4(F, name) EACH3(F, name), F(name, 3)
#define EACH5(F, name) EACH4(F, name), F(name, 4)
#define EACH6(F, name) EACH5(F, name), F(name, 5)
#define EACH7(F, name) EACH6(F, name), F(name, 6)
#define EACH8(F, name) EACH7(F, name), F(name, 7)
#define EACH9(F, name) EACH8(F, name), F(name, 8)
#define EACH10(F, name) EACH9(F, name), F(name, 9)
#define EACH11(F, name) EACH10(F, name), F(name, 10)
#define EACH12(F, name) EACH11(F, name), F(name, 11)
#define EACH13(F, name) EACH12(F, name), F(name, 12)
#define EACH14(F, name) EACH13(F, name), F(name, 13)
#define EACH15(F, name) EACH14(F, name), F(name, 14)
#define EACH16(F, name) EACH15(F, name), F(name, 15)
#define PICK(_0, _1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, chosen, ...) \
  chosen
#define EACH(F, name, ...)                                                                       \
  PICK(__VA_ARGS__ __VA_OPT__(, ) EACH16, EACH15, EACH14, EACH13, EACH12, EACH11, EACH10, EACH9, \
       EACH8, EACH7, EACH6, EACH5, EACH4, EACH3, EACH2, EACH1, EACH0)                            \
  (F, name)
#define PARAMETER(name, index) name##Parameters::At<index> parameter##index
#define BYTES(name, index) \
  {reinterpret_cast<const std::byte*>(&parameter##index), sizeof(name##Parameters::At<index>)}
#define TARN_OPERATION(name, ...)                                      \
  using name##Parameters = ParametersOf<void(__VA_ARGS__)>;            \
  tarn::Status name(EACH(PARAMETER, name, __VA_ARGS__)) override {     \
    return Receive(typeid(Interface), SlotOf(&Interface::name), #name, \
                   {EACH(BYTES, name, __VA_ARGS__)});                  \
  }

template <class Base>
struct Scripted : Base {
  using Interface = Base;
};

struct ScriptedOperation : Scripted<KernelOperationInterface> {
#include "tarn/operation.def"
};

struct ScriptedAttribute : Scripted<KernelAttributeInterface> {
#include "tarn/attribute.def"
};

struct ScriptedComponent : Scripted<KernelComponentInterface> {
#include "tarn/component.def"
};

struct ScriptedEntity : Scripted<KernelEntityInterface> {
#include "tarn/entity.def"
};

struct ScriptedEuler : Scripted<KernelEulerInterface> {
#include "tarn/euler.def"
};

struct ScriptedGeometry : Scripted<KernelGeometryInterface> {
#include "tarn/geometry.def"
};

struct ScriptedPrimitive : Scripted<KernelPrimitiveInterface> {
#include "tarn/primitive.def"
};

struct ScriptedTopology : Scripted<KernelTopologyInterface> {
#include "tarn/topology.def"
};

struct ScriptedGraphics : Scripted<KernelGraphicsInterface> {
#include "tarn/graphics.def"
};

struct ScriptedMemory : Scripted<KernelMemoryInterface> {
  tarn::Status allocMemory(std::uint64_t size, void** block) override {
    void* granted = current->memory.Request(size);
    if (!granted) return tarn::Status{9};
    *block = granted;
    return tarn::Status::kSuccess;
  }
  tarn::Status freeMemory(void* block) override {
    current->memory.Free(block);
    return tarn::Status::kSuccess;
  }
#include "tarn/memory.def"
};

struct ScriptedSession : Scripted<KernelSessionInterface> {
  KernelOperationInterface* getOperationInterface() override { return Give(__func__, &operation); }
  KernelAttributeInterface* getAttributeInterface() override { return Give(__func__, &attribute); }
  KernelComponentInterface* getComponentInterface() override { return Give(__func__, &component); }
  KernelEntityInterface* getEntityInterface() override { return Give(__func__, &entity); }
  KernelEulerInterface* getEulerInterface() override { return Give(__func__, &euler); }
  KernelGeometryInterface* getGeometryInterface() override { return Give(__func__, &geometry); }
  KernelPrimitiveInterface* getPrimitiveInterface() override { return Give(__func__, &primitive); }
  KernelTopologyInterface* getTopologyInterface() override { return Give(__func__, &topology); }
  KernelGraphicsInterface* getGraphicsInterface() override { return Give(__func__, &graphics); }
#include "tarn/session.def"

  ScriptedOperation operation;
  ScriptedAttribute attribute;
  ScriptedComponent component;
  ScriptedEntity entity;
  ScriptedEuler euler;
  ScriptedGeometry geometry;
  ScriptedPrimitive primitive;
  ScriptedTopology topology;
  ScriptedGraphics graphics;
};

}  // namespace

struct ScriptedKernel::Interfaces : KernelEngineInterface {
  KernelSessionInterface* createSession(tarn::KernelSessionStartRecord* record) override {
    current->lifecycle.sessionRecord = *record;
    return Give(__func__, current->lifecycle.givesSession ? &session : nullptr);
  }
  tarn::Status deleteSession(tarn::SessionId id) override {
    current->calls.emplace_back(__func__);
    current->lifecycle.deleted = id;
    return current->lifecycle.status;
  }
  tarn::Status getSessionIds(tarn::SessionIdList* ids) override {
    current->calls.emplace_back(__func__);
    ids->count = current->lifecycle.ids.count;
    ids->ids = current->lifecycle.ids.ids;
    return current->lifecycle.status;
  }
  KernelMemoryInterface* getMemoryInterface() override { return Give(__func__, &memory); }

  ScriptedSession session;
  ScriptedMemory memory;
};

ScriptedKernel::ScriptedKernel() : interfaces_(std::make_unique<Interfaces>()) {
  current = this;
}

ScriptedKernel::~ScriptedKernel() {
  for (const auto& [function, script] : scripts_) {
    EXPECT_TRUE(script.used) << "operation " << function.second << " of " << function.first.name()
                             << " was never called";
  }
  current = nullptr;
}

KernelEngineInterface* ScriptedKernel::Engine() {
  return interfaces_.get();
}

KernelSessionInterface* ScriptedKernel::Session() {
  return &interfaces_->session;
}

void ScriptedKernel::SetAnswer(const Function& function, Answer answer) {
  const auto earlier = scripts_.find(function);
  EXPECT_TRUE(earlier == scripts_.end() || earlier->second.used) << "replaced an unused answer";
  scripts_[function] = {std::move(answer)};
}

tarn::Status ScriptedKernel::Receive(const Function& function, const char* name,
                                     std::span<const Argument> arguments) {
  calls.emplace_back(name);
  if (const auto found = scripts_.find(function); found != scripts_.end()) {
    found->second.used = true;
    return found->second.answer(arguments);
  }
  return otherwise ? otherwise(arguments) : tarn::Status::kSuccess;
}

}  // namespace vxapi::test

// A program's own definitions come before those of libTarnKernel.so.

tarn::Status startEngine(tarn::KernelEngineStartRecord* record, KernelEngineInterface** engine) {
  auto& kernel = *vxapi::test::current;
  kernel.calls.emplace_back(__func__);
  kernel.lifecycle.engineRecord = *record;
  if (kernel.lifecycle.givesEngine) *engine = kernel.Engine();
  return kernel.lifecycle.status;
}

tarn::Status stopEngine() {
  auto& kernel = *vxapi::test::current;
  kernel.calls.emplace_back(__func__);
  return kernel.lifecycle.status;
}
