#include "vxapi/partition.h"

#include <cstdint>
#include <memory>

#include "frame/call.h"
#include "impl/factories.h"
#include "impl/partition_mappings.h"

namespace vxapi {
namespace {

class ApiPartitionImpl final : public frame::Implementation<ApiPartition> {
 public:
  using Implementation::Implementation;

  ErrorCode BodyChangePartition(EntityId body, EntityId partition) override {
    return Call(&KernelTopologyInterface::bodyChangePartition, body, partition);
  }

  ErrorCode PartitionGetBodies(EntityId partition, std::int32_t* count,
                               EntityId** bodies) override {
    return Call(&KernelSessionInterface::partitionGetBodies, partition, count, bodies);
  }

  ErrorCode PartitionGetGeometries(EntityId partition, std::int32_t* count,
                                   EntityId** geometries) override {
    return Call(&KernelSessionInterface::partitionGetGeometries, partition, count, geometries);
  }

  ErrorCode CopyPartition(EntityId partition, const CopyPartitionOptions* options,
                          EntityId* copy) override {
    // The kernel takes the one option, not a record.
    if (!options) return kFailure;
    return Call(&KernelSessionInterface::copyPartition, partition, In(options->option), copy);
  }

  ErrorCode CreatePartition(const CreatePartitionOptions* options, CreatePartitionResult* result,
                            Word word) override {
    // The kernel gives the bare identifier, not a record.
    if (!result) return kFailure;
    return Call(&KernelSessionInterface::createPartition, In(options), Out(&result->partition),
                word);
  }

  ErrorCode DeletePartition(EntityId partition, const DeletePartitionOptions* options,
                            Word word) override {
    // The kernel takes the one flag, not a record.
    if (!options) return kFailure;
    return Call(&KernelSessionInterface::deletePartition, partition, options->flag, word);
  }

  ErrorCode IsPartition(EntityId entity, Flag* isPartition) override {
    return Call(&KernelSessionInterface::isPartition, entity, isPartition);
  }

  ErrorCode SetCurrentPartition(EntityId partition) override {
    return Call(&KernelSessionInterface::setCurrentPartition, partition);
  }

  ErrorCode PartitionGetInitialPartitionMark(EntityId partition, EntityId* mark) override {
    return Call(&KernelSessionInterface::partitionGetInitialPMark, partition, mark);
  }

  ErrorCode PartitionGetPartitionMark(EntityId partition, EntityId* mark) override {
    return Call(&KernelSessionInterface::partitionGetPMark, partition, mark);
  }

  ErrorCode CreatePartitionMark(EntityId partition, const CreatePartitionMarkOptions* options,
                                EntityId* mark, std::int32_t* newCount, EntityId** newEntities,
                                std::int32_t* changedCount, EntityId** changedEntities,
                                std::int32_t* deletedCount, EntityId** deletedEntities) override {
    return Call(&KernelSessionInterface::createPMark, partition, In(options), mark, newCount,
                newEntities, changedCount, changedEntities, deletedCount, deletedEntities);
  }

  ErrorCode PartitionMarkGetEntities(EntityId mark, const PartitionMarkEntitiesOptions* options,
                                     std::int32_t* newCount, EntityId** newEntities,
                                     std::int32_t* changedCount, EntityId** changedEntities,
                                     std::int32_t* deletedCount,
                                     EntityId** deletedEntities) override {
    return Call(&KernelSessionInterface::pmarkGetEntities, mark, In(options), newCount, newEntities,
                changedCount, changedEntities, deletedCount, deletedEntities);
  }

  ErrorCode PartitionMarkGetFollowing(EntityId mark, std::int32_t* count,
                                      EntityId** following) override {
    return Call(&KernelSessionInterface::pmarkGetFollowing, mark, count, following);
  }

  ErrorCode PartitionMarkGetPartition(EntityId mark, EntityId* partition) override {
    return Call(&KernelSessionInterface::pmarkGetPartition, mark, partition);
  }

  ErrorCode PartitionMarkGetPreceding(EntityId mark, EntityId* preceding) override {
    return Call(&KernelSessionInterface::pmarkGetPreceding, mark, preceding);
  }

  ErrorCode DeletePartitionMark(std::int32_t count, const EntityId* marks, std::int32_t* keptCount,
                                EntityId** keptMarks) override {
    return Call(&KernelSessionInterface::deletePMark, count, marks, keptCount, keptMarks);
  }

  ErrorCode GotoPartitionMark(EntityId mark, const GotoPartitionMarkOptions* options,
                              std::int32_t* newCount, EntityId** newEntities,
                              std::int32_t* changedCount, EntityId** changedEntities,
                              std::int32_t* deletedCount, EntityId** deletedEntities) override {
    return Call(&KernelSessionInterface::gotoPMark, mark, In(options), newCount, newEntities,
                changedCount, changedEntities, deletedCount, deletedEntities);
  }

  ErrorCode IsPartitionMark(EntityId entity, Flag* isMark) override {
    return Call(&KernelSessionInterface::isPMark, entity, isMark);
  }

  ErrorCode GetPartition(EntityId entity, EntityId* partition) override {
    return Call(&KernelEntityInterface::getPartition, entity, partition);
  }

  ErrorCode DeltaRegisterCallbacks(const DeltaCallbacks* callbacks) override {
    return Registration<IDeltaCallback>().UndoIfFailed(
        Call(&KernelSessionInterface::deltaRegisterCallbacks, InOrDefault(callbacks)));
  }

  ErrorCode PartitionAdvancePartitionMark(EntityId partition,
                                          const AdvancePartitionMarkOptions* options,
                                          EntityId* mark) override {
    return Call(&KernelSessionInterface::partitionAdvancePMark, partition, In(options), mark);
  }

  ErrorCode PartitionGetTransforms(EntityId partition, std::int32_t* count,
                                   EntityId** transforms) override {
    return Call(&KernelSessionInterface::partitionGetTransforms, partition, count, transforms);
  }

  ErrorCode PartitionGetType(EntityId partition, PartitionType* type) override {
    return Call(&KernelSessionInterface::partitionGetType, partition, Out(type));
  }

  ErrorCode PartitionGetPartitionMarks(EntityId partition, const void* /*unused*/,
                                       PartitionMarksResult* result) override {
    // The kernel gives a count and an array, not a record.
    if (!result) return kFailure;
    std::int32_t count = 0;
    EntityId* marks = nullptr;
    const ErrorCode code =
        Call(&KernelSessionInterface::partitionGetPMarks, partition, &count, &marks);
    result->count = count;
    result->marks = marks;
    return code;
  }

  ErrorCode PartitionGetPartitionMarkById(EntityId partition, std::int32_t identifier,
                                          EntityId* mark) override {
    return Call(&KernelSessionInterface::partitionGetPMarkById, partition, identifier, mark);
  }

  ErrorCode MergePartition(std::int32_t count, const EntityId* partitions, std::int32_t markCount,
                           const EntityId* marks) override {
    return Call(&KernelSessionInterface::mergePartition, count, partitions, markCount, marks);
  }

  ErrorCode LoadDelta(EntityId partition, const LoadDeltaOptions* options, Word word) override {
    return Call(&KernelSessionInterface::loadDelta, partition, In(options), word);
  }

  ErrorCode PartitionResetAttribute(EntityId partition, std::int32_t count,
                                    const EntityId* definitions,
                                    const ResetAttributeCallbacks* callbacks, void* context,
                                    const ResetAttributeOptions* options) override {
    return Call(&KernelSessionInterface::partitionResetAttribute, partition, count, definitions,
                InCallback(callbacks), context, In(options));
  }

  ErrorCode PartitionSetType(EntityId partition, PartitionType type) override {
    return Call(&KernelSessionInterface::partitionSetType, partition, In(type));
  }

  ErrorCode SaveDelta(EntityId partition, const SaveDeltaOptions* options) override {
    // Unlike the class lists of a mark, these values cannot be left out.
    if (options && !options->values && frame::ElementCount(options->count) != 0) return kFailure;
    return Call(&KernelSessionInterface::saveDelta, partition, In(options));
  }

  ErrorCode PartitionMarkGetIdentifier(EntityId mark, std::int32_t* identifier) override {
    return Call(&KernelSessionInterface::pmarkGetIdentifier, mark, identifier);
  }

  ErrorCode PartitionMarkGetMarks(EntityId mark, std::int32_t* count,
                                  EntityId** sessionMarks) override {
    return Call(&KernelSessionInterface::pmarkGetMarks, mark, count, sessionMarks);
  }

  ErrorCode PartitionMarkHasUsedByMark(EntityId mark, Flag* used) override {
    return Call(&KernelSessionInterface::pmarkHasUsedByMark, mark, used);
  }

  ErrorCode GetRollbackEnabled(Flag* enabled) override {
    return Call(&KernelSessionInterface::getRollbackEnabled, enabled);
  }
};

}  // namespace

std::unique_ptr<ApiPartition> MakeApiPartition(const KernelServices* session) {
  return std::make_unique<ApiPartitionImpl>(session);
}

}  // namespace vxapi
