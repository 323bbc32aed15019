#include "vxapi/attribute.h"

#include <cstdint>
#include <memory>

#include "callbacks/attribute_adapters.h"
#include "frame/call.h"
#include "impl/attribute_mappings.h"
#include "impl/factories.h"

namespace vxapi {
namespace {

class ApiAttributeImpl final : public frame::Implementation<ApiAttribute> {
 public:
  using Implementation::Implementation;

  ErrorCode TopologyGetEntitiesByAttributeDefinition(EntityId topology, EntityClass entityClass,
                                                     Flag withAttribute, EntityId definition,
                                                     std::int32_t* count,
                                                     EntityId** entities) override {
    return Call(&KernelTopologyInterface::topoGetEntitiesByAttrDefinition, topology,
                In(entityClass), withAttribute, definition, count, entities);
  }

  ErrorCode GetAttributeDefinition(EntityId definition,
                                   AttributeDefinitionDescriptor* descriptor) override {
    return Call(&KernelAttributeInterface::getAttrDefinition, definition, Out(descriptor));
  }

  ErrorCode CreateAttributeDefinition(const AttributeDefinitionDescriptor* descriptor,
                                      EntityId* definition) override {
    return Call(&KernelAttributeInterface::createAttrDefinition, In(descriptor), definition);
  }

  ErrorCode GetAttributeDefinitionTag(const char* name, EntityId* definition) override {
    return Call(&KernelAttributeInterface::getAttrDefTag, name, definition);
  }

  ErrorCode AttributeGetAttributeDefinition(EntityId attribute, EntityId* definition) override {
    return Call(&KernelAttributeInterface::attrGetAttrDefinition, attribute, definition);
  }

  ErrorCode AttributeGetDoubles(EntityId attribute, std::int32_t field, std::int32_t* count,
                                double** values) override {
    return Call(&KernelAttributeInterface::attrGetDoubles, attribute, field, count, values);
  }

  ErrorCode AttributeGetIntegers(EntityId attribute, std::int32_t field, std::int32_t* count,
                                 std::int32_t** values) override {
    return Call(&KernelAttributeInterface::attrGetIntegers, attribute, field, count, values);
  }

  ErrorCode AttributeGetOwner(EntityId attribute, EntityId* owner) override {
    return Call(&KernelAttributeInterface::attrGetOwner, attribute, owner);
  }

  ErrorCode AttributeGetPointers(EntityId attribute, std::int32_t field, std::int32_t* count,
                                 void*** values) override {
    return Call(&KernelAttributeInterface::attrGetPointers, attribute, field, count, values);
  }

  ErrorCode AttributeGetString(EntityId attribute, std::int32_t field, char** text) override {
    return Call(&KernelAttributeInterface::attrGetString, attribute, field, text);
  }

  ErrorCode AttributeGetVectors(EntityId attribute, std::int32_t field, std::int32_t* count,
                                Vector** values) override {
    return Call(&KernelAttributeInterface::attrGetVectors, attribute, field, count, values);
  }

  ErrorCode AttributeCreateEmpty(EntityId owner, EntityId definition,
                                 EntityId* attribute) override {
    return Call(&KernelAttributeInterface::attrCreateEmpty, owner, definition, attribute);
  }

  ErrorCode AttributeSetDoubles(EntityId attribute, std::int32_t field, std::int32_t count,
                                const double* values) override {
    return Call(&KernelAttributeInterface::attrSetDoubles, attribute, field, count, values);
  }

  ErrorCode AttributeSetIntegers(EntityId attribute, std::int32_t field, std::int32_t count,
                                 const std::int32_t* values) override {
    return Call(&KernelAttributeInterface::attrSetIntegers, attribute, field, count, values);
  }

  ErrorCode AttributeSetPointers(EntityId attribute, std::int32_t field, std::int32_t count,
                                 void* const* values) override {
    return Call(&KernelAttributeInterface::attrSetPointers, attribute, field, count, values);
  }

  ErrorCode AttributeSetString(EntityId attribute, std::int32_t field, const char* text) override {
    return Call(&KernelAttributeInterface::attrSetString, attribute, field, text);
  }

  ErrorCode AttributeSetVectors(EntityId attribute, std::int32_t field, std::int32_t count,
                                const Vector* values) override {
    return Call(&KernelAttributeInterface::attrSetVectors, attribute, field, count, values);
  }

  ErrorCode GetAttributes(EntityId entity, EntityId definition, std::int32_t* count,
                          EntityId** attributes) override {
    return Call(&KernelEntityInterface::getAttributes, entity, definition, count, attributes);
  }

  ErrorCode GetFirstAttribute(EntityId entity, EntityId definition, EntityId* attribute) override {
    return Call(&KernelEntityInterface::getFirstAttribute, entity, definition, attribute);
  }

  ErrorCode DeleteAttributes(EntityId entity, EntityId definition,
                             std::int32_t* deletedCount) override {
    return Call(&KernelEntityInterface::deleteAttributes, entity, definition, deletedCount);
  }

  ErrorCode HasAttributeDefinition(EntityId entity, EntityId definition, Flag* has) override {
    return Call(&KernelEntityInterface::hasAttrDefinition, entity, definition, has);
  }

  ErrorCode ModelGetAllAttributeDefinitions(EntityId model, std::int32_t* count,
                                            EntityId** definitions) override {
    return Call(&KernelTopologyInterface::modelGetAllAttrDefinitions, model, count, definitions);
  }

  ErrorCode ModelGetAllAttributes(EntityId model, EntityId definition, std::int32_t* count,
                                  EntityId** attributes) override {
    return Call(&KernelTopologyInterface::modelGetAllAttributes, model, definition, count,
                attributes);
  }

  ErrorCode ModelDeleteAttributes(EntityId model, std::int32_t count, const EntityId* definitions,
                                  const ModelAttributeSelection* selection,
                                  std::int32_t* deletedCount) override {
    return Call(&KernelTopologyInterface::modelDeleteAttributes, model, count, definitions,
                In(selection), deletedCount);
  }

  ErrorCode GetAttributeDefinitions(const AttributeDefinitionQuery* query, std::int32_t* count,
                                    EntityId** definitions) override {
    return Call(&KernelSessionInterface::getAttrDefinitions, In(query), count, definitions);
  }

  ErrorCode AttributeGetNthDouble(EntityId attribute, std::int32_t field, std::int32_t index,
                                  double* value) override {
    return Call(&KernelAttributeInterface::attrGetNthDouble, attribute, field, index, value);
  }

  ErrorCode AttributeGetNthInteger(EntityId attribute, std::int32_t field, std::int32_t index,
                                   std::int32_t* value) override {
    return Call(&KernelAttributeInterface::attrGetNthInteger, attribute, field, index, value);
  }

  ErrorCode AttributeGetNthPointer(EntityId attribute, std::int32_t field, std::int32_t index,
                                   void** value) override {
    return Call(&KernelAttributeInterface::attrGetNthPointer, attribute, field, index, value);
  }

  ErrorCode AttributeGetNthVector(EntityId attribute, std::int32_t field, std::int32_t index,
                                  Vector* value) override {
    return Call(&KernelAttributeInterface::attrGetNthVector, attribute, field, index, value);
  }

  ErrorCode AttributeSetNamedDoubles(EntityId attribute, const char* fieldName, std::int32_t count,
                                     const double* values) override {
    return Call(&KernelAttributeInterface::attrSetNamedDoubles, attribute, fieldName, count,
                values);
  }

  ErrorCode AttributeSetNamedIntegers(EntityId attribute, const char* fieldName, std::int32_t count,
                                      const std::int32_t* values) override {
    return Call(&KernelAttributeInterface::attrSetNamedIntegers, attribute, fieldName, count,
                values);
  }

  ErrorCode AttributeSetNamedPointers(EntityId attribute, const char* fieldName, std::int32_t count,
                                      void* const* values) override {
    return Call(&KernelAttributeInterface::attrSetNamedPointers, attribute, fieldName, count,
                values);
  }

  ErrorCode AttributeSetNamedString(EntityId attribute, const char* fieldName,
                                    const char* text) override {
    return Call(&KernelAttributeInterface::attrSetNamedString, attribute, fieldName, text);
  }

  ErrorCode AttributeSetNamedVectors(EntityId attribute, const char* fieldName, std::int32_t count,
                                     const Vector* values) override {
    return Call(&KernelAttributeInterface::attrSetNamedVectors, attribute, fieldName, count,
                values);
  }

  ErrorCode AttributeGetNamedString(EntityId attribute, const char* fieldName,
                                    char** text) override {
    return Call(&KernelAttributeInterface::attrGetNamedString, attribute, fieldName, text);
  }

  ErrorCode AttributeGetNamedIntegers(EntityId attribute, const char* fieldName,
                                      std::int32_t* count, std::int32_t** values) override {
    return Call(&KernelAttributeInterface::attrGetNamedIntegers, attribute, fieldName, count,
                values);
  }

  ErrorCode AttributeDefinitionGetCallbackFlags(EntityId definition,
                                                AttributeCallbackFlags* flags) override {
    return Call(&KernelAttributeInterface::attrDefGetCallbackFlags, definition, Out(flags));
  }

  ErrorCode AttributeDefinitionGetCallbacks(
      EntityId definition, AttributeDefinitionHandlerCallbacks* callbacks) override {
    return Call(&KernelAttributeInterface::attrDefGetCallbacks, definition, Out(callbacks));
  }

  ErrorCode AttributeDefinitionRegisterCallback(
      EntityId definition, const AttributeDefinitionHandlerCallbacks* callbacks,
      const AttributeDefinitionCallbackOptions* options) override {
    return Registration<IAttributeDefinitionHandlerCallback>().UndoIfFailed(
        Call(&KernelAttributeInterface::attrDefRegisterCallback, definition, InAllocated(callbacks),
             InOrDefault(options)));
  }

  ErrorCode AttributeDefinitionSetCallbackFlags(EntityId definition,
                                                const AttributeCallbackFlags* flags) override {
    return Call(&KernelAttributeInterface::attrDefSetCallbackFlags, definition, In(flags));
  }

  ErrorCode AttributeGetAxes(EntityId attribute, std::int32_t field, std::int32_t* count,
                             Axis** axes) override {
    return Call(&KernelAttributeInterface::attrGetAxes, attribute, field, count,
                OutArray(axes, count));
  }

  ErrorCode AttributeGetNamedAxes(EntityId attribute, const char* fieldName, std::int32_t* count,
                                  Axis** axes) override {
    return Call(&KernelAttributeInterface::attrGetNamedAxes, attribute, fieldName, count,
                OutArray(axes, count));
  }

  ErrorCode AttributeGetNamedDoubles(EntityId attribute, const char* fieldName, std::int32_t* count,
                                     double** values) override {
    return Call(&KernelAttributeInterface::attrGetNamedDoubles, attribute, fieldName, count,
                values);
  }

  ErrorCode AttributeGetNamedPointers(EntityId attribute, const char* fieldName,
                                      std::int32_t* count, void*** values) override {
    return Call(&KernelAttributeInterface::attrGetNamedPointers, attribute, fieldName, count,
                values);
  }

  ErrorCode AttributeGetNamedVectors(EntityId attribute, const char* fieldName, std::int32_t* count,
                                     Vector** values) override {
    return Call(&KernelAttributeInterface::attrGetNamedVectors, attribute, fieldName, count,
                values);
  }

  ErrorCode AttributeGetNthAxis(EntityId attribute, std::int32_t field, std::int32_t index,
                                Axis* axis) override {
    return Call(&KernelAttributeInterface::attrGetNthAxis, attribute, field, index, Out(axis));
  }

  ErrorCode AttributeSetAxes(EntityId attribute, std::int32_t field, std::int32_t count,
                             const Axis* axes) override {
    return Call(&KernelAttributeInterface::attrSetAxes, attribute, field, count,
                InBuffer(axes, count));
  }

  ErrorCode AttributeSetNamedAxes(EntityId attribute, const char* fieldName, std::int32_t count,
                                  const Axis* axes) override {
    return Call(&KernelAttributeInterface::attrSetNamedAxes, attribute, fieldName, count,
                InBuffer(axes, count));
  }

  ErrorCode UnsupportedOperation1() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation2() override { return kNotImplemented; }

  ErrorCode GetAttributesNoRoll(std::int32_t count, const EntityId* definitions,
                                const AttributeNoRollOptions* options,
                                AttributeNoRollValue* values) override {
    return Call(&KernelAttributeInterface::getAttrNoRoll, count, definitions, In(options),
                OutBuffer(values, count));
  }

  ErrorCode SetAttributesNoRoll(std::int32_t count, const EntityId* definitions,
                                const AttributeNoRollOptions* options) override {
    return Call(&KernelAttributeInterface::setAttrNoRoll, count, definitions, In(options));
  }
};

}  // namespace

std::unique_ptr<ApiAttribute> MakeApiAttribute(const KernelServices* session) {
  return std::make_unique<ApiAttributeImpl>(session);
}

}  // namespace vxapi
