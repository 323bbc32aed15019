#include "support/families.h"
#include "support/sweep.h"

#include "callbacks/component_adapters.h"
#include "impl/component_mappings.h"

namespace vxapi::test {
namespace {

class ComponentTest : public SweepTest {
 protected:
  using Api = ApiComponent;
  Api* api_ = Get(&ApiSession::GetApiComponent);
};

TEST_F(ComponentTest, Sweep) {
  // clang-format off
  Sweep(api_, 29, {
    Row(&Api::PartitionGetAssemblies, "partitionGetAssemblies"),
    Row(&Api::AssemblyGetInstances, "assemblyGetInstances"),
    Row(&Api::AssemblyGetModels, "assemblyGetModels"),
    Row(&Api::AssemblyGetModelsAndTransforms, "assemblyGetModelsAndTransforms"),
    Row(&Api::AssemblyCreateEmpty, "assemblyCreateEmpty"),
    Row(&Api::TransformAssembly, "transformAssembly"),
    Row(&Api::GetInstance, "getInstance", {Out(1)}),
    Row(&Api::InstanceChangeModel, "instanceChangeModel"),
    Row(&Api::CreateInstance, "createInstance", {In(0)}),
    Row(&Api::TransformInstance, "transformInstance"),
    Row(&Api::CreateCompoundBody, "createCompoundBody", {In(2)}),
    Row(&Api::CheckAssembly, "checkAssembly", {In(1), Out(2, &ApiSystem::FreeCheckAssemblyResult)}),
    Row(&Api::AssemblyCreateLevelAssembly, "assemblyCreateLevelAssembly"),
    Row(&Api::InstanceReplaceTransform, "instanceReplaceTransform"),
    Row(&Api::ModelGetAttributesByCallback, "modelGetAttrsByCallback", {Irregular(1), In(3)}),
    Row(&Api::ModelGetConstructionCurves, "modelGetConstructionCurves"),
    Row(&Api::ModelGetConstructionPoints, "modelGetConstructionPoints"),
    Row(&Api::ModelGetConstructionSurfaces, "modelGetConstructionSurfaces"),
    Row(&Api::ModelGetGroups, "modelGetGroups", {In(1)}),
    Row(&Api::ModelGetReferenceInstances, "modelGetRefInstances"),
    Reserved(&Api::UnsupportedOperation1),
    Reserved(&Api::UnsupportedOperation2),
    Reserved(&Api::UnsupportedOperation3),
    Reserved(&Api::UnsupportedOperation4),
    Reserved(&Api::UnsupportedOperation5),
    Row(&Api::AddBodyToCompound, "bodyAddToCompound", {In(3)}),
    Row(&Api::GetBodyChildren, "bodyGetChildren", {In(1)}),
    Row(&Api::BodyRemoveFromParents, "bodyRemoveFromParents", {In(2)}),
    Row(&Api::TopologyRemoveBodyComponent, "topoRemoveBodyComponent"),
  });
  // clang-format on
}

TEST_F(ComponentTest, FailedCheckAssemblyGivesThePreset) {
  kernel_.Returns(&KernelOperationInterface::checkAssembly, 300);
  const CheckAssemblyOptions options;
  CheckFaultRecord stale;
  CheckAssemblyResult result{7, 7, &stale};
  EXPECT_EQ(api_->CheckAssembly(1, &options, &result), 300);
  EXPECT_EQ(NumbersOf(result.value, result.count), (Numbers{1, 0}));
  EXPECT_EQ(result.faults, nullptr);
}

struct AttributeFilter : IModelGetAttributesCallback {
  Flag QueryAttribute(const AttributeDefinitionDescriptor* definition, Word word,
                      const CallbackAttributeValues* values, void* context) override {
    ++calls;
    if (inspect) inspect(definition, word, values, context);
    return 7;
  }

  std::function<void(const AttributeDefinitionDescriptor*, Word, const CallbackAttributeValues*,
                     void*)>
      inspect;
  int calls = 0;
};

class ModelAttributesTest : public ComponentTest {
 protected:
  /// The callback that the kernel gets for `callbacks`.
  TarnApiModelGetAttrCallback* Give(const ModelGetAttributesCallbacks* callbacks) {
    kernel_.On(&KernelTopologyInterface::modelGetAttrsByCallback,
               [this](auto, TarnApiModelGetAttrCallback* callback, auto...) { given_ = callback; });
    const ModelGetAttributesOptions options;
    EXPECT_EQ(api_->ModelGetAttributesByCallback(1, callbacks, nullptr, &options, nullptr, nullptr,
                                                 nullptr),
              0);
    return given_;
  }

  AttributeFilter filter_;
  const ModelGetAttributesCallbacks callbacks_{&filter_};
  TarnApiModelGetAttrCallback* given_ = nullptr;

  // None of this is in the ledger, so freeing any of it fails the test.
  tarn::EntityClass owner_{16};
  tarn::AttributeFieldType types_[2] = {tarn::AttributeFieldType{5}, tarn::AttributeFieldType{6}};
  Axis axis_{{1, 2, 3}, {4, 5, 6}};
  void* pointers_[2] = {&axis_, &axis_};
  const tarn::AttributeDefinitionDescriptor definition_{0, {}, -1, &owner_, 2, types_, pointers_};
  const tarn::CallbackAttributeValues values_[2] = {{.array = &owner_},
                                                    {.word4 = 9, .axis = &axis_}};
};

TEST_F(ModelAttributesTest, TheCallbackGetsOneConvertedValuePerFieldAndItsAnswerGoesBack) {
  filter_.inspect = [&](auto* definition, Word word, auto* values, void* context) {
    EXPECT_EQ(NumbersIn(definition->classes, 1), Numbers{12});
    EXPECT_EQ(NumbersIn(definition->fieldTypes, 2), (Numbers{9, 7}));
    EXPECT_EQ(values[0].array, &owner_);
    EXPECT_EQ(values[0].axis, nullptr);
    EXPECT_NE(values[1].axis, &axis_);
    EXPECT_EQ(NumbersOf(word, values[1].word4, values[1].axis->direction.z), (Numbers{41, 9, 6}));
    EXPECT_EQ(context, this);
  };
  EXPECT_EQ(Give(&callbacks_)->queryAttribute(&definition_, 41, values_, this), 7);
}

TEST_F(ModelAttributesTest, WithoutADefinitionThereAreNoValues) {
  filter_.inspect = [](auto* definition, Word, auto* values, void*) {
    EXPECT_EQ(definition, nullptr);
    EXPECT_EQ(values, nullptr);
  };
  EXPECT_EQ(Give(&callbacks_)->queryAttribute(nullptr, 0, values_, nullptr), 7);
  EXPECT_EQ(kernel_.memory.Requests(), 0);
}

TEST_F(ModelAttributesTest, WithoutMemoryTheCallbackIsNotCalledAndNothingIsLeft) {
  TarnApiModelGetAttrCallback* adapter = Give(&callbacks_);
  // The definition, its two arrays, the values and one axis.
  for (int granted = 0; granted < 5; ++granted) {
    kernel_.memory.RefuseAfter(granted);
    EXPECT_EQ(adapter->queryAttribute(&definition_, 0, values_, nullptr), 0);
    EXPECT_TRUE(kernel_.memory.StopRefusing());
    kernel_.memory.ExpectEmpty();
  }
  EXPECT_EQ(filter_.calls, 0);
}

TEST_F(ModelAttributesTest, TheLastCallbackWinsAndNullReplacesNothing) {
  AttributeFilter later;
  const ModelGetAttributesCallbacks laterCallbacks{&later};
  const ModelGetAttributesCallbacks empty;
  TarnApiModelGetAttrCallback* adapter = Give(&callbacks_);
  EXPECT_EQ(Give(&laterCallbacks), adapter);
  EXPECT_EQ(Give(&empty), nullptr);
  EXPECT_EQ(Give(nullptr), nullptr);
  adapter->queryAttribute(nullptr, 0, nullptr, nullptr);
  EXPECT_EQ(NumbersOf(filter_.calls, later.calls), (Numbers{0, 1}));
}

TEST_F(ModelAttributesTest, TheAdapterCanBeBoundAndResetDirectly) {
  InnerTarnApiModelGetAttrCallback* adapter = ResetModelGetAttributesAdapter();
  BindModelGetAttributesAdapter(adapter, &services_, &filter_);
  EXPECT_EQ(adapter->Session()->Memory(), services_.Memory());
  EXPECT_EQ(adapter->queryAttribute(nullptr, 0, nullptr, nullptr), 7);
  EXPECT_EQ(ResetModelGetAttributesAdapter(), adapter);
  EXPECT_EQ(adapter->Session()->Memory(), nullptr);
}

}  // namespace
}  // namespace vxapi::test
