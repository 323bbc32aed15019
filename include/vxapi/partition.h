#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"
#include "vxapi/export.h"
#include "vxapi/partition_types.h"

namespace vxapi {

/// Partitions, their marks and their deltas.
class VXAPI_EXPORT ApiPartition {
 public:
  ApiPartition();
  ApiPartition(const ApiPartition&);
  ApiPartition& operator=(const ApiPartition&);
  virtual ~ApiPartition();

  /// Moves a body into a partition.
  virtual ErrorCode BodyChangePartition(EntityId body, EntityId partition) = 0;

  /// The bodies of a partition. Release `bodies` with `FreeMemory`.
  virtual ErrorCode PartitionGetBodies(EntityId partition, std::int32_t* count,
                                       EntityId** bodies) = 0;

  /// The geometry of a partition. Release `geometries` with `FreeMemory`.
  virtual ErrorCode PartitionGetGeometries(EntityId partition, std::int32_t* count,
                                           EntityId** geometries) = 0;

  /// Copies a partition.
  virtual ErrorCode CopyPartition(EntityId partition, const CopyPartitionOptions* options,
                                  EntityId* copy) = 0;

  /// Makes an empty partition. `result` is required.
  virtual ErrorCode CreatePartition(const CreatePartitionOptions* options,
                                    CreatePartitionResult* result, Word word) = 0;

  /// Deletes a partition.
  virtual ErrorCode DeletePartition(EntityId partition, const DeletePartitionOptions* options,
                                    Word word) = 0;

  /// Whether an identifier names a partition.
  virtual ErrorCode IsPartition(EntityId entity, Flag* isPartition) = 0;

  /// Chooses the partition in which new entities are made.
  virtual ErrorCode SetCurrentPartition(EntityId partition) = 0;

  /// The first mark of a partition.
  virtual ErrorCode PartitionGetInitialPartitionMark(EntityId partition, EntityId* mark) = 0;

  /// The current mark of a partition.
  virtual ErrorCode PartitionGetPartitionMark(EntityId partition, EntityId* mark) = 0;

  /// Marks the present state of a partition, and says what became of its entities since the mark
  /// before. Release the three arrays with `FreeMemory`.
  virtual ErrorCode CreatePartitionMark(EntityId partition,
                                        const CreatePartitionMarkOptions* options, EntityId* mark,
                                        std::int32_t* newCount, EntityId** newEntities,
                                        std::int32_t* changedCount, EntityId** changedEntities,
                                        std::int32_t* deletedCount, EntityId** deletedEntities) = 0;

  /// The entities that going to a mark would make, change and delete. Release the three arrays with
  /// `FreeMemory`.
  virtual ErrorCode PartitionMarkGetEntities(EntityId mark,
                                             const PartitionMarkEntitiesOptions* options,
                                             std::int32_t* newCount, EntityId** newEntities,
                                             std::int32_t* changedCount, EntityId** changedEntities,
                                             std::int32_t* deletedCount,
                                             EntityId** deletedEntities) = 0;

  /// The marks that directly follow a mark. Release `following` with `FreeMemory`.
  virtual ErrorCode PartitionMarkGetFollowing(EntityId mark, std::int32_t* count,
                                              EntityId** following) = 0;

  /// The partition of a mark.
  virtual ErrorCode PartitionMarkGetPartition(EntityId mark, EntityId* partition) = 0;

  /// The mark that directly precedes a mark.
  virtual ErrorCode PartitionMarkGetPreceding(EntityId mark, EntityId* preceding) = 0;

  /// Deletes marks, and says which of them had to stay. Release `keptMarks` with `FreeMemory`.
  virtual ErrorCode DeletePartitionMark(std::int32_t count, const EntityId* marks,
                                        std::int32_t* keptCount, EntityId** keptMarks) = 0;

  /// Brings a partition to the state of a mark, and says what became of its entities. Release the
  /// three arrays with `FreeMemory`.
  virtual ErrorCode GotoPartitionMark(EntityId mark, const GotoPartitionMarkOptions* options,
                                      std::int32_t* newCount, EntityId** newEntities,
                                      std::int32_t* changedCount, EntityId** changedEntities,
                                      std::int32_t* deletedCount, EntityId** deletedEntities) = 0;

  /// Whether an identifier names a partition mark.
  virtual ErrorCode IsPartitionMark(EntityId entity, Flag* isMark) = 0;

  /// The partition of an entity.
  virtual ErrorCode GetPartition(EntityId entity, EntityId* partition) = 0;

  /// Registers the object that stores deltas. `callbacks`, or the object in it, may be null: the
  /// kernel then gets none.
  virtual ErrorCode DeltaRegisterCallbacks(const DeltaCallbacks* callbacks) = 0;

  /// Moves the current mark of a partition up to its present state.
  virtual ErrorCode PartitionAdvancePartitionMark(EntityId partition,
                                                  const AdvancePartitionMarkOptions* options,
                                                  EntityId* mark) = 0;

  /// The transforms of a partition. Release `transforms` with `FreeMemory`.
  virtual ErrorCode PartitionGetTransforms(EntityId partition, std::int32_t* count,
                                           EntityId** transforms) = 0;

  /// The type of a partition. `type` may be null.
  virtual ErrorCode PartitionGetType(EntityId partition, PartitionType* type) = 0;

  /// All the marks of a partition. `unused` is ignored. `result` is required; release it with
  /// `FreeNestedArrayRecord23`.
  virtual ErrorCode PartitionGetPartitionMarks(EntityId partition, const void* unused,
                                               PartitionMarksResult* result) = 0;

  /// The mark of a partition that has an identifier from `PartitionMarkGetIdentifier`.
  virtual ErrorCode PartitionGetPartitionMarkById(EntityId partition, std::int32_t identifier,
                                                  EntityId* mark) = 0;

  /// Merges partitions into one, with their marks in the order given.
  virtual ErrorCode MergePartition(std::int32_t count, const EntityId* partitions,
                                   std::int32_t markCount, const EntityId* marks) = 0;

  /// Loads the deltas of a partition.
  virtual ErrorCode LoadDelta(EntityId partition, const LoadDeltaOptions* options, Word word) = 0;

  /// Resets a partition's attributes of some definitions, asking a callback for the new value of
  /// each field. `callbacks`, or the object in it, may be null. The callback gets `context`.
  virtual ErrorCode PartitionResetAttribute(EntityId partition, std::int32_t count,
                                            const EntityId* definitions,
                                            const ResetAttributeCallbacks* callbacks, void* context,
                                            const ResetAttributeOptions* options) = 0;

  /// Sets the type of a partition.
  virtual ErrorCode PartitionSetType(EntityId partition, PartitionType type) = 0;

  /// Saves the deltas of a partition. `options->values` is required unless there are none.
  virtual ErrorCode SaveDelta(EntityId partition, const SaveDeltaOptions* options) = 0;

  /// The number by which a mark is known within its partition.
  virtual ErrorCode PartitionMarkGetIdentifier(EntityId mark, std::int32_t* identifier) = 0;

  /// The marks of the session that use a partition mark. Release `sessionMarks` with `FreeMemory`.
  virtual ErrorCode PartitionMarkGetMarks(EntityId mark, std::int32_t* count,
                                          EntityId** sessionMarks) = 0;

  /// Whether any mark of the session uses a partition mark.
  virtual ErrorCode PartitionMarkHasUsedByMark(EntityId mark, Flag* used) = 0;

  /// Whether the session can go back to marks.
  virtual ErrorCode GetRollbackEnabled(Flag* enabled) = 0;
};

}  // namespace vxapi
