#include "vxapi/entity.h"

#include <cstdint>
#include <memory>

#include "frame/call.h"
#include "impl/entity_mappings.h"
#include "impl/factories.h"

namespace vxapi {
namespace {

class ApiEntityImpl final : public frame::Implementation<ApiEntity> {
 public:
  using Implementation::Implementation;

  ErrorCode GetType(EntityId entity, EntityClass* entityClass) override {
    return Call(&KernelEntityInterface::getType, entity, Out(entityClass));
  }

  ErrorCode IsEntity(EntityId candidate, Flag* isEntity) override {
    return Call(&KernelEntityInterface::isEntity, candidate, isEntity);
  }

  ErrorCode IsCurve(EntityId entity, Flag* isCurve) override {
    return Call(&KernelEntityInterface::isCurve, entity, isCurve);
  }

  ErrorCode IsGeometry(EntityId entity, Flag* isGeometry) override {
    return Call(&KernelEntityInterface::isGeometry, entity, isGeometry);
  }

  ErrorCode IsModel(EntityId entity, Flag* isModel) override {
    return Call(&KernelEntityInterface::isModel, entity, isModel);
  }

  ErrorCode IsSurface(EntityId entity, Flag* isSurface) override {
    return Call(&KernelEntityInterface::isSurface, entity, isSurface);
  }

  ErrorCode IsTopology(EntityId entity, Flag* isTopology) override {
    return Call(&KernelEntityInterface::isTopology, entity, isTopology);
  }

  ErrorCode CopyEntity(EntityId entity, const CopyEntityOptions* options, EntityId* copy,
                       GeometryResultList* results) override {
    return Call(&KernelEntityInterface::copyEntity, entity, In(options), copy, Out(results));
  }

  ErrorCode DeleteEntity(EntityId entity) override {
    return Call(&KernelEntityInterface::deleteEntity, entity);
  }

  ErrorCode GetIdentifier(EntityId entity, std::int32_t* identifier) override {
    return Call(&KernelEntityInterface::getIdentifier, entity, identifier);
  }

  ErrorCode FindEntityByNodeId(EntityId model, EntityClass entityClass, std::int32_t nodeId,
                               EntityId* entity) override {
    return Call(&KernelEntityInterface::getEntityByNodeId, model, In(entityClass), nodeId, entity);
  }

  ErrorCode GetDescription(EntityId entity, const DescriptionOptions* options,
                           char** description) override {
    return Call(&KernelEntityInterface::getDescription, entity, In(options), description);
  }

  ErrorCode GetOwningGroups(EntityId entity, const GroupQueryOptions* options, std::int32_t* count,
                            EntityId** groups) override {
    return Call(&KernelEntityInterface::getOwningGroups, entity, In(options), count, groups);
  }

  ErrorCode GetUserField(EntityId entity, std::int32_t* userField) override {
    return Call(&KernelEntityInterface::getUserField, entity, userField);
  }

  ErrorCode CheckAttributes(EntityId entity, EntityId definition,
                            const CheckAttributesOptions* options, std::int32_t* count,
                            CheckFaultRecord** faults) override {
    return Call(&KernelEntityInterface::checkAttributes, entity, definition, In(options), count,
                OutArray(faults, count));
  }

  ErrorCode SetUserField(EntityId entity, const std::int32_t* userField) override {
    return Call(&KernelEntityInterface::setUserField, entity, userField);
  }

  ErrorCode GroupAddEntities(EntityId group, std::int32_t count,
                             const EntityId* entities) override {
    return Call(&KernelEntityInterface::groupAddEntities, group, count, entities);
  }

  ErrorCode GroupGetEntities(EntityId group, std::int32_t* count, EntityId** entities) override {
    return Call(&KernelEntityInterface::groupGetEntities, group, count, entities);
  }

  ErrorCode GroupHasEntity(EntityId group, EntityId entity, Flag* isMember) override {
    return Call(&KernelEntityInterface::groupHasEntity, group, entity, isMember);
  }

  ErrorCode CreateGroup(EntityId model, EntityClass memberClass, std::int32_t count,
                        const EntityId* entities, const CreateGroupOptions* options,
                        EntityId* group) override {
    return Call(&KernelEntityInterface::createGroup, model, In(memberClass), count, entities,
                In(options), group);
  }

  ErrorCode GroupFindEntities(EntityId group, const GroupFindEntitiesOptions* options,
                              std::int32_t* count, EntityId** entities) override {
    return Call(&KernelEntityInterface::groupFindEntities, group, In(options), count, entities);
  }

  ErrorCode GroupRemoveEntities(EntityId group, std::int32_t count, const EntityId* entities,
                                std::int64_t* removedCount) override {
    // The kernel's count is half as wide as the caller's.
    std::int32_t removed = 0;
    const ErrorCode code = Call(&KernelEntityInterface::groupRemoveEntities, group, count, entities,
                                removedCount ? &removed : nullptr);
    if (removedCount) *removedCount = removed;
    return code;
  }

  ErrorCode ModelAddGeometries(EntityId model, std::int32_t count,
                               const EntityId* geometries) override {
    return Call(&KernelComponentInterface::modelAddGeometries, model, count, geometries);
  }

  ErrorCode UnsupportedOperation1() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation2() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation3() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation4() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation5() override { return kNotImplemented; }

  ErrorCode GroupMergeEntities(EntityId group, std::int32_t count, const EntityId* entities,
                               std::int32_t* addedCount) override {
    return Call(&KernelEntityInterface::groupMergeEntities, group, count, entities, addedCount);
  }

  ErrorCode UnsupportedOperation6() override { return kNotImplemented; }
};

}  // namespace

std::unique_ptr<ApiEntity> MakeApiEntity(const KernelServices* session) {
  return std::make_unique<ApiEntityImpl>(session);
}

}  // namespace vxapi
