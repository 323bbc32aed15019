// Loading and saving.
#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"

namespace vxapi {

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

}  // namespace vxapi
