// Loading and saving.
#pragma once

#include <cstdint>

#include "tarn/basic_types.h"
#include "vxapi/persistence_types.h"

namespace tarn {

enum class FileKind : std::int32_t {};
enum class LoadModelOption : std::int32_t {};
enum class SaveModelOption : std::int32_t {};
enum class LoadPartitionOption : std::int32_t {};
enum class SaveOption1 : std::int32_t {};
enum class SaveOption2 : std::int32_t {};

struct LoadModelOptions {
  std::int32_t value = 0;
  FileKind fileKind{};
  Flag flag = 0;
  LoadModelOption option{};
};

struct SaveModelOptions {
  std::int32_t value = 0;
  FileKind fileKind{};
  Flag flag = 0;
  std::int32_t value2 = 0;
  Flag flag2 = 0;
  SaveModelOption option{};
  SaveOption2 option2{};
  std::int32_t value3 = 0;
  Flag flag3 = 0;
};

}  // namespace tarn
