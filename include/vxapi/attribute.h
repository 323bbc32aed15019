#pragma once

#include <cstdint>

#include "vxapi/attribute_types.h"
#include "vxapi/basic_types.h"
#include "vxapi/callback_types.h"
#include "vxapi/entity_types.h"
#include "vxapi/export.h"

namespace vxapi {

/// Attribute definitions, attributes and their values. A field of an attribute is chosen by its
/// index in the definition, or by its name.
class VXAPI_EXPORT ApiAttribute {
 public:
  ApiAttribute();
  ApiAttribute(const ApiAttribute&);
  ApiAttribute& operator=(const ApiAttribute&);
  virtual ~ApiAttribute();

  /// The entities of one class in a topology that have, or lack, an attribute of a definition.
  /// Release `entities` with `FreeMemory`.
  virtual ErrorCode TopologyGetEntitiesByAttributeDefinition(
      EntityId topology, EntityClass entityClass, Flag withAttribute, EntityId definition,
      std::int32_t* count, EntityId** entities) = 0;

  /// The properties of a definition. `descriptor` may be null; release it with
  /// `FreeAttributeDefinitionDescriptor`.
  virtual ErrorCode GetAttributeDefinition(EntityId definition,
                                           AttributeDefinitionDescriptor* descriptor) = 0;

  /// Makes a definition. `descriptor` is required.
  virtual ErrorCode CreateAttributeDefinition(const AttributeDefinitionDescriptor* descriptor,
                                              EntityId* definition) = 0;

  /// The definition that has a name.
  virtual ErrorCode GetAttributeDefinitionTag(const char* name, EntityId* definition) = 0;

  /// The definition of an attribute.
  virtual ErrorCode AttributeGetAttributeDefinition(EntityId attribute, EntityId* definition) = 0;

  /// The real numbers in a field. Release `values` with `FreeMemory`.
  virtual ErrorCode AttributeGetDoubles(EntityId attribute, std::int32_t field, std::int32_t* count,
                                        double** values) = 0;

  /// The integers in a field. Release `values` with `FreeMemory`.
  virtual ErrorCode AttributeGetIntegers(EntityId attribute, std::int32_t field,
                                         std::int32_t* count, std::int32_t** values) = 0;

  /// The entity that an attribute is attached to.
  virtual ErrorCode AttributeGetOwner(EntityId attribute, EntityId* owner) = 0;

  /// The pointers in a field. Release the array `values`, but not its elements, with `FreeMemory`.
  virtual ErrorCode AttributeGetPointers(EntityId attribute, std::int32_t field,
                                         std::int32_t* count, void*** values) = 0;

  /// The text in a field. Release `text` with `FreeMemory`.
  virtual ErrorCode AttributeGetString(EntityId attribute, std::int32_t field, char** text) = 0;

  /// The vectors in a field. Release `values` with `FreeMemory`.
  virtual ErrorCode AttributeGetVectors(EntityId attribute, std::int32_t field, std::int32_t* count,
                                        Vector** values) = 0;

  /// Attaches to an entity a new attribute whose fields are empty.
  virtual ErrorCode AttributeCreateEmpty(EntityId owner, EntityId definition,
                                         EntityId* attribute) = 0;

  /// Sets the real numbers in a field.
  virtual ErrorCode AttributeSetDoubles(EntityId attribute, std::int32_t field, std::int32_t count,
                                        const double* values) = 0;

  /// Sets the integers in a field.
  virtual ErrorCode AttributeSetIntegers(EntityId attribute, std::int32_t field, std::int32_t count,
                                         const std::int32_t* values) = 0;

  /// Sets the pointers in a field.
  virtual ErrorCode AttributeSetPointers(EntityId attribute, std::int32_t field, std::int32_t count,
                                         void* const* values) = 0;

  /// Sets the text in a field.
  virtual ErrorCode AttributeSetString(EntityId attribute, std::int32_t field,
                                       const char* text) = 0;

  /// Sets the vectors in a field.
  virtual ErrorCode AttributeSetVectors(EntityId attribute, std::int32_t field, std::int32_t count,
                                        const Vector* values) = 0;

  /// An entity's attributes of a definition. Release `attributes` with `FreeMemory`.
  virtual ErrorCode GetAttributes(EntityId entity, EntityId definition, std::int32_t* count,
                                  EntityId** attributes) = 0;

  /// An entity's first attribute of a definition.
  virtual ErrorCode GetFirstAttribute(EntityId entity, EntityId definition,
                                      EntityId* attribute) = 0;

  /// Deletes an entity's attributes of a definition.
  virtual ErrorCode DeleteAttributes(EntityId entity, EntityId definition,
                                     std::int32_t* deletedCount) = 0;

  /// Whether an entity has a definition.
  virtual ErrorCode HasAttributeDefinition(EntityId entity, EntityId definition, Flag* has) = 0;

  /// The definitions that a model uses. Release `definitions` with `FreeMemory`.
  virtual ErrorCode ModelGetAllAttributeDefinitions(EntityId model, std::int32_t* count,
                                                    EntityId** definitions) = 0;

  /// The attributes of a definition throughout a model. Release `attributes` with `FreeMemory`.
  virtual ErrorCode ModelGetAllAttributes(EntityId model, EntityId definition, std::int32_t* count,
                                          EntityId** attributes) = 0;

  /// Deletes the attributes of some definitions throughout a model. `selection` is required.
  virtual ErrorCode ModelDeleteAttributes(EntityId model, std::int32_t count,
                                          const EntityId* definitions,
                                          const ModelAttributeSelection* selection,
                                          std::int32_t* deletedCount) = 0;

  /// The definitions of the session. `query` is required. Release `definitions` with `FreeMemory`.
  virtual ErrorCode GetAttributeDefinitions(const AttributeDefinitionQuery* query,
                                            std::int32_t* count, EntityId** definitions) = 0;

  /// One of the real numbers in a field.
  virtual ErrorCode AttributeGetNthDouble(EntityId attribute, std::int32_t field,
                                          std::int32_t index, double* value) = 0;

  /// One of the integers in a field.
  virtual ErrorCode AttributeGetNthInteger(EntityId attribute, std::int32_t field,
                                           std::int32_t index, std::int32_t* value) = 0;

  /// One of the pointers in a field. There is nothing to release.
  virtual ErrorCode AttributeGetNthPointer(EntityId attribute, std::int32_t field,
                                           std::int32_t index, void** value) = 0;

  /// One of the vectors in a field.
  virtual ErrorCode AttributeGetNthVector(EntityId attribute, std::int32_t field,
                                          std::int32_t index, Vector* value) = 0;

  /// Sets the real numbers in a named field.
  virtual ErrorCode AttributeSetNamedDoubles(EntityId attribute, const char* fieldName,
                                             std::int32_t count, const double* values) = 0;

  /// Sets the integers in a named field.
  virtual ErrorCode AttributeSetNamedIntegers(EntityId attribute, const char* fieldName,
                                              std::int32_t count, const std::int32_t* values) = 0;

  /// Sets the pointers in a named field.
  virtual ErrorCode AttributeSetNamedPointers(EntityId attribute, const char* fieldName,
                                              std::int32_t count, void* const* values) = 0;

  /// Sets the text in a named field.
  virtual ErrorCode AttributeSetNamedString(EntityId attribute, const char* fieldName,
                                            const char* text) = 0;

  /// Sets the vectors in a named field.
  virtual ErrorCode AttributeSetNamedVectors(EntityId attribute, const char* fieldName,
                                             std::int32_t count, const Vector* values) = 0;

  /// The text in a named field. Release `text` with `FreeMemory`.
  virtual ErrorCode AttributeGetNamedString(EntityId attribute, const char* fieldName,
                                            char** text) = 0;

  /// The integers in a named field. Release `values` with `FreeMemory`.
  virtual ErrorCode AttributeGetNamedIntegers(EntityId attribute, const char* fieldName,
                                              std::int32_t* count, std::int32_t** values) = 0;

  /// The flags that govern the handler of a definition. `flags` may be null.
  virtual ErrorCode AttributeDefinitionGetCallbackFlags(EntityId definition,
                                                        AttributeCallbackFlags* flags) = 0;

  /// The handler of a definition: your own object, or null if the kernel has no handler or one that
  /// was not registered here. `callbacks` may be null.
  virtual ErrorCode AttributeDefinitionGetCallbacks(
      EntityId definition, AttributeDefinitionHandlerCallbacks* callbacks) = 0;

  /// Registers the handler of a definition. The process has one handler: the one registered last
  /// serves every definition that has one, in every session. `callbacks`, its handler and `options`
  /// may be null.
  virtual ErrorCode AttributeDefinitionRegisterCallback(
      EntityId definition, const AttributeDefinitionHandlerCallbacks* callbacks,
      const AttributeDefinitionCallbackOptions* options) = 0;

  /// Sets the flags that govern the handler of a definition. `flags` is required.
  virtual ErrorCode AttributeDefinitionSetCallbackFlags(EntityId definition,
                                                        const AttributeCallbackFlags* flags) = 0;

  /// The axes in a field. `axes` may be null. Release `axes` with `FreeMemory`.
  virtual ErrorCode AttributeGetAxes(EntityId attribute, std::int32_t field, std::int32_t* count,
                                     Axis** axes) = 0;

  /// The axes in a named field. `axes` may be null. Release `axes` with `FreeMemory`.
  virtual ErrorCode AttributeGetNamedAxes(EntityId attribute, const char* fieldName,
                                          std::int32_t* count, Axis** axes) = 0;

  /// The real numbers in a named field. Release `values` with `FreeMemory`.
  virtual ErrorCode AttributeGetNamedDoubles(EntityId attribute, const char* fieldName,
                                             std::int32_t* count, double** values) = 0;

  /// The pointers in a named field. Release the array `values`, but not its elements, with
  /// `FreeMemory`.
  virtual ErrorCode AttributeGetNamedPointers(EntityId attribute, const char* fieldName,
                                              std::int32_t* count, void*** values) = 0;

  /// The vectors in a named field. Release `values` with `FreeMemory`.
  virtual ErrorCode AttributeGetNamedVectors(EntityId attribute, const char* fieldName,
                                             std::int32_t* count, Vector** values) = 0;

  /// One of the axes in a field. `axis` may be null.
  virtual ErrorCode AttributeGetNthAxis(EntityId attribute, std::int32_t field, std::int32_t index,
                                        Axis* axis) = 0;

  /// Sets the axes in a field. `axes` may be null.
  virtual ErrorCode AttributeSetAxes(EntityId attribute, std::int32_t field, std::int32_t count,
                                     const Axis* axes) = 0;

  /// Sets the axes in a named field. `axes` may be null.
  virtual ErrorCode AttributeSetNamedAxes(EntityId attribute, const char* fieldName,
                                          std::int32_t count, const Axis* axes) = 0;

  /// Reserved: each returns `kNotImplemented`.
  virtual ErrorCode UnsupportedOperation1() = 0;
  virtual ErrorCode UnsupportedOperation2() = 0;

  /// The no-roll state of each definition. `values` is your own array of `count` elements, and may
  /// be null.
  virtual ErrorCode GetAttributesNoRoll(std::int32_t count, const EntityId* definitions,
                                        const AttributeNoRollOptions* options,
                                        AttributeNoRollValue* values) = 0;

  /// Sets the no-roll state of definitions, which exempts their attributes from rollback.
  virtual ErrorCode SetAttributesNoRoll(std::int32_t count, const EntityId* definitions,
                                        const AttributeNoRollOptions* options) = 0;
};

}  // namespace vxapi
