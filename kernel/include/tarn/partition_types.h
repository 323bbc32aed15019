// Partitions, their marks and their deltas.
#pragma once

#include <cstdint>

#include "tarn/attribute_types.h"
#include "tarn/basic_types.h"
#include "tarn/entity_types.h"
#include "tarn/persistence_types.h"
#include "vxapi/partition_types.h"

class TarnIApiDeltaCallback {
 public:
  virtual ~TarnIApiDeltaCallback() = default;
  virtual tarn::Status openForWriting(tarn::EntityId mark, std::int32_t* delta) = 0;
  virtual tarn::Status openForReading(std::int32_t delta) = 0;
  virtual tarn::Status close(std::int32_t delta) = 0;
  virtual tarn::Status write(std::int32_t delta, const char* buffer, std::uint64_t length) = 0;
  virtual tarn::Status read(std::int32_t delta, char* buffer, std::uint64_t length) = 0;
  virtual tarn::Status discard(std::int32_t delta) = 0;
};

namespace tarn {

enum class PartitionType : std::int32_t {};
enum class GotoPartitionMarkOption : std::int32_t {};
enum class CopyPartitionOption : std::int32_t {};
enum class PartitionEnum1 : std::int32_t {};
enum class ResetAttributeOption : std::uint8_t {};
enum class ResetAttributeResultOption : std::uint8_t {};

using vxapi::AdvancePartitionMarkOptions;
using vxapi::CreatePartitionOptions;
using vxapi::GotoPartitionMarkFunction;
using vxapi::ResetAttributeOptions;
using vxapi::ResetAttributeRecord;

// The kernel meets only single fields of these.
using vxapi::CopyPartitionOptions;
using vxapi::CreatePartitionResult;
using vxapi::DeletePartitionOptions;
using vxapi::PartitionMarksResult;

struct CreatePartitionMarkOptions {
  std::int32_t value = 0;
  Flag flag1 = 0;
  Flag flag2 = 0;
  Flag flag3 = 0;
  Flag flag4 = 0;
  Flag flag5 = 0;
  std::int32_t classCount1 = 0;
  EntityClass* classes1 = nullptr;
  std::int32_t classCount2 = 0;
  EntityClass* classes2 = nullptr;
  std::int32_t classCount3 = 0;
  EntityClass* classes3 = nullptr;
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
  EntityClass* classes1 = nullptr;
  std::int32_t classCount2 = 0;
  EntityClass* classes2 = nullptr;
  std::int32_t classCount3 = 0;
  EntityClass* classes3 = nullptr;
};

struct GotoPartitionMarkOptions {
  std::int32_t value = 0;
  Flag flag1 = 0;
  GotoPartitionMarkFunction function = nullptr;
  std::int32_t value2 = 0;
  Word word = 0;
  Flag flag2 = 0;
  Flag flag3 = 0;
  Flag flag4 = 0;
  Flag flag5 = 0;
  std::int32_t classCount1 = 0;
  EntityClass* classes1 = nullptr;
  std::int32_t classCount2 = 0;
  EntityClass* classes2 = nullptr;
  std::int32_t classCount3 = 0;
  EntityClass* classes3 = nullptr;
  std::int32_t value3 = 0;
  GotoPartitionMarkOption option{};
};

struct LoadDeltaOptions {
  std::int32_t value = 0;
  std::int32_t value2 = 0;
};

struct SaveDeltaOptions {
  std::int32_t value = 0;
  SaveOption1 option{};
  std::int32_t count = 0;
  std::int32_t* values = nullptr;
};

struct ResetAttributeResult {
  ResetAttributeResultOption option{};
  AttributeFieldType fieldType{};
  std::int32_t value = 0;
  AttributeValueRecord values;
};

struct DeltaCallbacks {
  TarnIApiDeltaCallback* callback = nullptr;
};

}  // namespace tarn

class TarnApiPartitionResetAttrCallback {
 public:
  virtual ~TarnApiPartitionResetAttrCallback() = default;
  virtual void resetAttribute(tarn::EntityId entity, tarn::EntityId attribute,
                              tarn::EntityId definition, const tarn::ResetAttributeRecord* record,
                              tarn::AttributeFieldType fieldType, std::int32_t field,
                              const tarn::AttributeValueRecord* values,
                              tarn::ResetAttributeOption option, void* context,
                              tarn::ResetAttributeResult* result) = 0;
};
