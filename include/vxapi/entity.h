#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"
#include "vxapi/check_types.h"
#include "vxapi/entity_types.h"
#include "vxapi/export.h"
#include "vxapi/result_types.h"

namespace vxapi {

/// What applies to an entity of any class, and groups of entities.
class VXAPI_EXPORT ApiEntity {
 public:
  ApiEntity();
  ApiEntity(const ApiEntity&);
  ApiEntity& operator=(const ApiEntity&);
  virtual ~ApiEntity();

  /// The class of an entity. `entityClass` may be null.
  virtual ErrorCode GetType(EntityId entity, EntityClass* entityClass) = 0;

  /// Whether a number names an entity.
  virtual ErrorCode IsEntity(EntityId candidate, Flag* isEntity) = 0;

  /// Whether an entity is a curve.
  virtual ErrorCode IsCurve(EntityId entity, Flag* isCurve) = 0;

  /// Whether an entity is geometry.
  virtual ErrorCode IsGeometry(EntityId entity, Flag* isGeometry) = 0;

  /// Whether an entity is a model: a body or an assembly.
  virtual ErrorCode IsModel(EntityId entity, Flag* isModel) = 0;

  /// Whether an entity is a surface.
  virtual ErrorCode IsSurface(EntityId entity, Flag* isSurface) = 0;

  /// Whether an entity is topology.
  virtual ErrorCode IsTopology(EntityId entity, Flag* isTopology) = 0;

  /// Copies an entity. `results` may be null; release it with `FreeGeometryResultList`.
  virtual ErrorCode CopyEntity(EntityId entity, const CopyEntityOptions* options, EntityId* copy,
                               GeometryResultList* results) = 0;

  /// Deletes an entity.
  virtual ErrorCode DeleteEntity(EntityId entity) = 0;

  /// The identifier of an entity within its model.
  virtual ErrorCode GetIdentifier(EntityId entity, std::int32_t* identifier) = 0;

  /// The entity of a model that has a given class and node identifier.
  virtual ErrorCode FindEntityByNodeId(EntityId model, EntityClass entityClass, std::int32_t nodeId,
                                       EntityId* entity) = 0;

  /// Describes an entity in a text. Release `description` with `FreeMemory`.
  virtual ErrorCode GetDescription(EntityId entity, const DescriptionOptions* options,
                                   char** description) = 0;

  /// The groups that an entity is a member of. Release `groups` with `FreeMemory`.
  virtual ErrorCode GetOwningGroups(EntityId entity, const GroupQueryOptions* options,
                                    std::int32_t* count, EntityId** groups) = 0;

  /// Reads the user field of an entity into storage as long as `ApiSession::GetUserFieldLength`
  /// says.
  virtual ErrorCode GetUserField(EntityId entity, std::int32_t* userField) = 0;

  /// Checks an entity's attributes of one definition. `faults` may be null. Release `faults` with
  /// `FreeMemory`.
  virtual ErrorCode CheckAttributes(EntityId entity, EntityId definition,
                                    const CheckAttributesOptions* options, std::int32_t* count,
                                    CheckFaultRecord** faults) = 0;

  /// Sets the user field of an entity.
  virtual ErrorCode SetUserField(EntityId entity, const std::int32_t* userField) = 0;

  /// Adds entities to a group.
  virtual ErrorCode GroupAddEntities(EntityId group, std::int32_t count,
                                     const EntityId* entities) = 0;

  /// The members of a group. Release `entities` with `FreeMemory`.
  virtual ErrorCode GroupGetEntities(EntityId group, std::int32_t* count, EntityId** entities) = 0;

  /// Whether an entity is a member of a group.
  virtual ErrorCode GroupHasEntity(EntityId group, EntityId entity, Flag* isMember) = 0;

  /// Makes a group in a model for entities of one class, with its first members.
  virtual ErrorCode CreateGroup(EntityId model, EntityClass memberClass, std::int32_t count,
                                const EntityId* entities, const CreateGroupOptions* options,
                                EntityId* group) = 0;

  /// The members of a group that the options select. Release `entities` with `FreeMemory`.
  virtual ErrorCode GroupFindEntities(EntityId group, const GroupFindEntitiesOptions* options,
                                      std::int32_t* count, EntityId** entities) = 0;

  /// Removes entities from a group, and says how many. `removedCount` may be null.
  virtual ErrorCode GroupRemoveEntities(EntityId group, std::int32_t count,
                                        const EntityId* entities, std::int64_t* removedCount) = 0;

  /// Adds construction geometry to a model.
  virtual ErrorCode ModelAddGeometries(EntityId model, std::int32_t count,
                                       const EntityId* geometries) = 0;

  /// Reserved: each returns `kNotImplemented`.
  virtual ErrorCode UnsupportedOperation1() = 0;
  virtual ErrorCode UnsupportedOperation2() = 0;
  virtual ErrorCode UnsupportedOperation3() = 0;
  virtual ErrorCode UnsupportedOperation4() = 0;
  virtual ErrorCode UnsupportedOperation5() = 0;

  /// Adds to a group those of the entities that it lacks, and says how many.
  virtual ErrorCode GroupMergeEntities(EntityId group, std::int32_t count, const EntityId* entities,
                                       std::int32_t* addedCount) = 0;

  /// Reserved: returns `kNotImplemented`.
  virtual ErrorCode UnsupportedOperation6() = 0;
};

}  // namespace vxapi
