// Partitions, their marks and their deltas.
#pragma once

#include <cstdint>

#include "vxapi/attribute_types.h"
#include "vxapi/basic_types.h"
#include "vxapi/entity_types.h"
#include "vxapi/persistence_types.h"

namespace vxapi {

/// Valid: 0, 1.
enum class PartitionType : std::int32_t {};

/// Valid: 0, 1.
enum class GotoPartitionMarkOption : std::int32_t {};

/// Valid: 0-3.
enum class CopyPartitionOption : std::int32_t {};

/// No operation uses this. Valid: 0, 1.
enum class PartitionEnum1 : std::int32_t {};

/// Valid: 0, 1.
enum class ResetAttributeOption : std::int32_t {};

/// Valid: 0, 1.
enum class ResetAttributeResultOption : std::int32_t {};

struct CopyPartitionOptions {
  std::int32_t reserved = 0;
  CopyPartitionOption option{};
};

struct CreatePartitionOptions {
  std::int32_t value = 0;
  Flag flag = 0;
};

struct CreatePartitionResult {
  std::int32_t reserved = 0;
  EntityId partition = 0;
};

struct DeletePartitionOptions {
  std::int32_t reserved = 0;
  Flag flag = 0;
};

struct CreatePartitionMarkOptions {
  std::int32_t value = 0;
  Flag flag1 = 0;
  Flag flag2 = 0;
  Flag flag3 = 0;
  Flag flag4 = 0;
  Flag flag5 = 0;
  std::int32_t classCount1 = 0;
  const EntityClass* classes1 = nullptr;  ///< `classCount1` elements.
  std::int32_t classCount2 = 0;
  const EntityClass* classes2 = nullptr;  ///< `classCount2` elements.
  std::int32_t classCount3 = 0;
  const EntityClass* classes3 = nullptr;  ///< `classCount3` elements.
  std::int32_t value2 = 0;
};

struct PartitionMarkEntitiesOptions {
  std::int32_t value = 0;
  std::int32_t value2 = 0;
  Flag flag1 = 0;
  Flag flag2 = 0;
  Flag flag3 = 0;
  Flag flag4 = 0;
  std::int32_t classCount1 = 0;
  const EntityClass* classes1 = nullptr;  ///< `classCount1` elements.
  std::int32_t classCount2 = 0;
  const EntityClass* classes2 = nullptr;  ///< `classCount2` elements.
  std::int32_t classCount3 = 0;
  const EntityClass* classes3 = nullptr;  ///< `classCount3` elements.
};

/// The kernel gets this function as it is, and calls it directly.
using GotoPartitionMarkFunction = std::int32_t (*)(EntityId entity, Word word);

struct GotoPartitionMarkOptions {
  std::int32_t value = 0;
  Flag flag1 = 0;
  GotoPartitionMarkFunction function = nullptr;
  std::int32_t reserved = 0;
  std::int32_t value2 = 0;
  Word word = 0;
  Flag flag2 = 0;
  Flag flag3 = 0;
  Flag flag4 = 0;
  Flag flag5 = 0;
  std::int32_t classCount1 = 0;
  const EntityClass* classes1 = nullptr;  ///< `classCount1` elements.
  std::int32_t classCount2 = 0;
  const EntityClass* classes2 = nullptr;  ///< `classCount2` elements.
  std::int32_t classCount3 = 0;
  const EntityClass* classes3 = nullptr;  ///< `classCount3` elements.
  std::int32_t value3 = 0;
  GotoPartitionMarkOption option{};
};

struct AdvancePartitionMarkOptions {
  std::int32_t value = 0;
};

/// Release with `ApiSystem::FreeNestedArrayRecord23`.
struct PartitionMarksResult {
  std::int32_t reserved = 0;
  std::int32_t count = 0;
  EntityId* marks = nullptr;  ///< `count` elements.
};
using NestedArrayRecord23 = PartitionMarksResult;

struct LoadDeltaOptions {
  std::int32_t value = 0;
  std::int32_t reserved = 0;
};

struct SaveDeltaOptions {
  std::int32_t value = 0;
  SaveOption1 option{};
  std::int32_t count = 0;
  const std::int32_t* values = nullptr;  ///< `count` elements.
};

struct ResetAttributeOptions {
  std::int32_t value = 0;
};

struct ResetAttributeRecord {
  std::int32_t value = 0;
  Word word = 0;
};

/// The new value of a field. The kernel gets a copy of `values.axis`, and `values.array` itself.
struct ResetAttributeResult {
  ResetAttributeResultOption option{};
  AttributeFieldType fieldType{};
  std::int32_t value = 0;
  AttributeValueRecord values;
};

/// Stores the deltas between marks, and numbers them as it likes. The kernel gets each result, a
/// code that is not known as 1. The rules at the head of callback_types.h hold.
class IDeltaCallback {
 public:
  virtual ~IDeltaCallback() = default;

  /// Opens a new delta for a mark.
  virtual ErrorCode OpenForWriting(EntityId mark, std::int32_t* delta) = 0;

  /// Opens a delta that was written before.
  virtual ErrorCode OpenForReading(std::int32_t delta) = 0;

  /// Closes a delta.
  virtual ErrorCode Close(std::int32_t delta) = 0;

  /// Appends to a delta.
  virtual ErrorCode Write(std::int32_t delta, const char* buffer, std::uint64_t length) = 0;

  /// Reads the next `length` bytes of a delta.
  virtual ErrorCode Read(std::int32_t delta, char* buffer, std::uint64_t length) = 0;

  /// Forgets a delta that is no longer needed.
  virtual ErrorCode Discard(std::int32_t delta) = 0;
};

struct DeltaCallbacks {
  IDeltaCallback* callback = nullptr;
};

/// Is asked for new values by `ApiPartition::PartitionResetAttribute`. The rules at the head of
/// callback_types.h hold.
class IResetAttributeCallback {
 public:
  virtual ~IResetAttributeCallback() = default;

  /// Puts the new value of one field into `result`, which starts as zeros. `record` and `values`
  /// may be null. If there is no memory for the axis of `values`, this is not called; if there is
  /// none for that of `result`, the kernel does not get the result.
  virtual void ResetAttribute(EntityId entity, EntityId attribute, EntityId definition,
                              const ResetAttributeRecord* record, AttributeFieldType fieldType,
                              std::int32_t field, const AttributeValueRecord* values,
                              ResetAttributeOption option, void* context,
                              ResetAttributeResult* result) = 0;
};

struct ResetAttributeCallbacks {
  IResetAttributeCallback* callback = nullptr;
};

}  // namespace vxapi
