// Loading and saving.
#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"

namespace vxapi {

// Carries the settings that `ApiPersistent` takes when it loads and saves, and the three numbers
// that `LoadVersion` gives back. The enums have no enumerators, so a caller converts an integer to
// the enum type and must keep to the stated range, which the compiler does not check. A record
// that is made empty holds zeros and nulls, and zero lies in each of those ranges. This
// declaration is enough for the pointer in `LoadPartitionOptions`.
struct AttributeDefinitionNameCallbacks;

/// The kind of file that is loaded or saved. Valid: 0-7.
enum class FileKind : std::int32_t {};

/// Valid: 0, 1.
enum class LoadModelOption : std::int32_t {};

/// Valid: 0, 1.
enum class SaveModelOption : std::int32_t {};

/// Valid: 0, 1.
enum class LoadPartitionOption : std::int32_t {};

/// Valid: 0-3.
enum class SaveOption1 : std::int32_t {};

/// Valid: 0-8.
enum class SaveOption2 : std::int32_t {};

/// Valid: 0-2.
enum class LoadPartitionOption2 : std::int32_t {};

/// Valid: 0, 1.
enum class SaveOption3 : std::int32_t {};

struct LoadModelOptions {
  std::int32_t value = 0;
  FileKind fileKind{};
  Flag flag = 0;
  LoadModelOption option{};
  Word reserved[7] = {};
};

struct SaveModelOptions {
  std::int32_t value = 0;
  FileKind fileKind{};
  Flag flag = 0;
  std::int32_t value2 = 0;
  Flag flag2 = 0;
  Word reserved = 0;
  SaveModelOption option{};
  SaveOption2 option2{};
};

struct LoadPartitionOptions {
  std::int32_t value = 0;
  FileKind fileKind{};
  Flag flag = 0;
  LoadPartitionOption2 option2{};
  std::int32_t reserved1 = 0;
  const AttributeDefinitionNameCallbacks* nameCallback = nullptr;  ///< May be null, or hold null.
  Word word = 0;
  LoadPartitionOption option{};
  std::int32_t reserved2 = 0;
  Flag flag2 = 0;
  Flag flag3 = 0;
};

// `option` has the same type as the one in `SaveDeltaOptions`, so a change to the range of
// `SaveOption1` also reaches the saving of deltas.
struct SavePartitionOptions {
  std::int32_t value = 0;
  FileKind fileKind{};
  Flag flag = 0;
  SaveOption1 option{};
  std::int32_t value2 = 0;
  Flag flag2 = 0;
  std::int32_t value3 = 0;
  Word word = 0;
  std::int32_t reserved = 0;
};

struct LoadOptions {
  std::int32_t value = 0;
  FileKind fileKind{};
  Flag flag = 0;
};

struct SaveOptions {
  std::int32_t value = 0;
  FileKind fileKind{};
  Flag flag = 0;
  SaveOption1 option1{};
  SaveOption3 option3{};
  SaveOption2 option2{};
};

struct LoadVersionResult {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  std::int32_t value3 = 0;
};

}  // namespace vxapi
