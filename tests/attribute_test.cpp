#include "support/families.h"
#include "support/sweep.h"
#include "support/tables.h"

#include "callbacks/attribute_adapters.h"
#include "impl/attribute_mappings.h"

namespace vxapi::test {
namespace {

class AttributeTest : public SweepTest {
 protected:
  using Api = ApiAttribute;
  Api* api_ = Get(&ApiSession::GetApiAttribute);
};

TEST_F(AttributeTest, Sweep) {
  // clang-format off
  Sweep(api_, 52, {
    Row(&Api::TopologyGetEntitiesByAttributeDefinition, "topoGetEntitiesByAttrDefinition"),
    Row(&Api::GetAttributeDefinition, "getAttrDefinition",
        {Out(1, &ApiSystem::FreeAttributeDefinitionDescriptor)}),
    Row(&Api::CreateAttributeDefinition, "createAttrDefinition", {In(0)}),
    Row(&Api::GetAttributeDefinitionTag, "getAttrDefTag"),
    Row(&Api::AttributeGetAttributeDefinition, "attrGetAttrDefinition"),
    Row(&Api::AttributeGetDoubles, "attrGetDoubles"),
    Row(&Api::AttributeGetIntegers, "attrGetIntegers"),
    Row(&Api::AttributeGetOwner, "attrGetOwner"),
    Row(&Api::AttributeGetPointers, "attrGetPointers"),
    Row(&Api::AttributeGetString, "attrGetString"),
    Row(&Api::AttributeGetVectors, "attrGetVectors"),
    Row(&Api::AttributeCreateEmpty, "attrCreateEmpty"),
    Row(&Api::AttributeSetDoubles, "attrSetDoubles"),
    Row(&Api::AttributeSetIntegers, "attrSetIntegers"),
    Row(&Api::AttributeSetPointers, "attrSetPointers"),
    Row(&Api::AttributeSetString, "attrSetString"),
    Row(&Api::AttributeSetVectors, "attrSetVectors"),
    Row(&Api::GetAttributes, "getAttributes"),
    Row(&Api::GetFirstAttribute, "getFirstAttribute"),
    Row(&Api::DeleteAttributes, "deleteAttributes"),
    Row(&Api::HasAttributeDefinition, "hasAttrDefinition"),
    Row(&Api::ModelGetAllAttributeDefinitions, "modelGetAllAttrDefinitions"),
    Row(&Api::ModelGetAllAttributes, "modelGetAllAttributes"),
    Row(&Api::ModelDeleteAttributes, "modelDeleteAttributes", {In(3)}),
    Row(&Api::GetAttributeDefinitions, "getAttrDefinitions", {In(0)}),
    Row(&Api::AttributeGetNthDouble, "attrGetNthDouble"),
    Row(&Api::AttributeGetNthInteger, "attrGetNthInteger"),
    Row(&Api::AttributeGetNthPointer, "attrGetNthPointer"),
    Row(&Api::AttributeGetNthVector, "attrGetNthVector"),
    Row(&Api::AttributeSetNamedDoubles, "attrSetNamedDoubles"),
    Row(&Api::AttributeSetNamedIntegers, "attrSetNamedIntegers"),
    Row(&Api::AttributeSetNamedPointers, "attrSetNamedPointers"),
    Row(&Api::AttributeSetNamedString, "attrSetNamedString"),
    Row(&Api::AttributeSetNamedVectors, "attrSetNamedVectors"),
    Row(&Api::AttributeGetNamedString, "attrGetNamedString"),
    Row(&Api::AttributeGetNamedIntegers, "attrGetNamedIntegers"),
    Row(&Api::AttributeDefinitionGetCallbackFlags, "attrDefGetCallbackFlags", {Out(1)}),
    Row(&Api::AttributeDefinitionGetCallbacks, "attrDefGetCallbacks", {Out(1)}),
    Row(&Api::AttributeDefinitionRegisterCallback, "attrDefRegisterCallback",
        {InAllocated(1), InOrDefault(2)}),
    Row(&Api::AttributeDefinitionSetCallbackFlags, "attrDefSetCallbackFlags", {In(1)}),
    Row(&Api::AttributeGetAxes, "attrGetAxes", {OutArray(3, 2)}),
    Row(&Api::AttributeGetNamedAxes, "attrGetNamedAxes", {OutArray(3, 2)}),
    Row(&Api::AttributeGetNamedDoubles, "attrGetNamedDoubles"),
    Row(&Api::AttributeGetNamedPointers, "attrGetNamedPointers"),
    Row(&Api::AttributeGetNamedVectors, "attrGetNamedVectors"),
    Row(&Api::AttributeGetNthAxis, "attrGetNthAxis", {Out(3)}),
    Row(&Api::AttributeSetAxes, "attrSetAxes", {InBuffer(3, 2)}),
    Row(&Api::AttributeSetNamedAxes, "attrSetNamedAxes", {InBuffer(3, 2)}),
    Reserved(&Api::UnsupportedOperation1),
    Reserved(&Api::UnsupportedOperation2),
    Row(&Api::GetAttributesNoRoll, "getAttrNoRoll", {In(2), OutBuffer(3, 0)}),
    Row(&Api::SetAttributesNoRoll, "setAttrNoRoll", {In(2)}),
  });
  // clang-format on
}

TEST(AttributeTables, HoldZeroAndOne) {
  ExpectTable<AttributeDefinitionCallbackOption>({0, 1});
  ExpectTable<AttributeNoRollValue>({0, 1});
}

TEST_F(AttributeTest, FailedGetNthAxisGivesThePreset) {
  kernel_.Returns(&KernelAttributeInterface::attrGetNthAxis, 300);
  Axis axis{{7, 7, 7}, {7, 7, 7}};
  EXPECT_EQ(api_->AttributeGetNthAxis(1, 0, 0, &axis), 300);
  const auto& [at, along] = axis;
  EXPECT_EQ(NumbersOf(at.x, at.y, at.z, along.x, along.y, along.z), (Numbers{0, 0, 0, 1, 0, 0}));
}

TEST_F(AttributeTest, NoRollValuesStartAtZeroAndTakeNoKernelMemory) {
  kernel_.On(&KernelAttributeInterface::getAttrNoRoll,
             [](auto, auto, auto, tarn::AttributeNoRollValue* values) {
               values[0] = tarn::AttributeNoRollValue{1};
               values[1] = tarn::AttributeNoRollValue{2};
             });
  const AttributeNoRollOptions options;
  std::vector values(4, AttributeNoRollValue{7});
  EXPECT_EQ(api_->GetAttributesNoRoll(3, nullptr, &options, values.data()), 0);
  EXPECT_EQ(NumbersIn(values.data(), 4), (Numbers{1, 0, 0, 7}));
  EXPECT_EQ(kernel_.memory.Requests(), 0);
}

TEST_F(AttributeTest, CallbackOptionsConvertOneRecordIntoANewBlock) {
  const AttributeDefinitionCallbackOptions options{7, AttributeDefinitionCallbackOption{1}};
  tarn::AttributeDefinitionCallbackOptions* converted = nullptr;
  ConvertAttributeDefinitionCallbackOptionsToKernel(&services_, &options, &converted, 3);
  ASSERT_EQ(kernel_.memory.SizeOf(converted), 4U);
  EXPECT_EQ(Number(converted->option), 1);
  kernel_.memory.Free(converted);
}

/// Answers every call with its number.
struct Handler : IAttributeDefinitionHandlerCallback {
  explicit Handler(std::int32_t answer) : number(answer) {}

  std::int32_t OnSplit(EntityId, std::int32_t, const EntityId*, EntityId) override {
    return number;
  }
  std::int32_t OnMerge(EntityId, std::int32_t, const EntityId*, EntityId) override {
    return number;
  }
  std::int32_t OnDelete(EntityId, std::int32_t, const EntityId*) override { return number; }
  std::int32_t OnCopy(EntityId, std::int32_t, const EntityId*, EntityId) override { return number; }
  std::int32_t OnSave(EntityId, std::int32_t, const EntityId*) override { return number; }
  std::int32_t OnLoad(EntityId, std::int32_t, const EntityId*) override { return number; }

  std::int32_t number;
};

TEST_F(AttributeTest, TheHandlerIsTheCallersOwnUntilTheKernelAcceptsAnother) {
  TarnIApiAttrDefHandlerCallback* held = nullptr;
  kernel_.On(&KernelAttributeInterface::attrDefRegisterCallback,
             [&](auto, tarn::AttributeDefinitionHandlerCallbacks* callbacks,
                 tarn::AttributeDefinitionCallbackOptions* options) {
               EXPECT_GT(kernel_.memory.SizeOf(callbacks), 0U);
               EXPECT_EQ(Number(options->option), 0);
               held = callbacks->callback;
             });
  Handler accepted(20);
  AttributeDefinitionHandlerCallbacks callbacks{&accepted};
  EXPECT_EQ(api_->AttributeDefinitionRegisterCallback(1, &callbacks, nullptr), 0);
  ASSERT_NE(held, nullptr);

  kernel_.Returns(&KernelAttributeInterface::attrDefRegisterCallback, 300);
  Handler refused(21);
  callbacks.callback = &refused;
  EXPECT_EQ(api_->AttributeDefinitionRegisterCallback(2, &callbacks, nullptr), 300);
  EXPECT_EQ(held->onDelete(1, 0, nullptr), 20);

  kernel_.On(
      &KernelAttributeInterface::attrDefGetCallbacks,
      [&](auto, tarn::AttributeDefinitionHandlerCallbacks* current) { current->callback = held; });
  EXPECT_EQ(api_->AttributeDefinitionGetCallbacks(1, &callbacks), 0);
  EXPECT_EQ(callbacks.callback, &accepted);
}

}  // namespace
}  // namespace vxapi::test
