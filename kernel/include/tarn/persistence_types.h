// Loading and saving.
#pragma once

#include <cstdint>

#include "tarn/basic_types.h"
#include "vxapi/persistence_types.h"

class TarnIApiAttrDefNameCallback;

namespace tarn {

enum class FileKind : std::int32_t {};
enum class LoadModelOption : std::int32_t {};
enum class SaveModelOption : std::int32_t {};
enum class LoadPartitionOption : std::int32_t {};
enum class SaveOption1 : std::int32_t {};
enum class SaveOption2 : std::int32_t {};
enum class LoadPartitionOption2 : std::int32_t {};
enum class SaveOption3 : std::int32_t {};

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

using vxapi::LoadVersionResult;

struct LoadPartitionOptions {
  std::int32_t value = 0;
  FileKind fileKind{};
  Flag flag = 0;
  LoadPartitionOption2 option2{};
  TarnIApiAttrDefNameCallback* nameCallback = nullptr;
  Word word = 0;
  LoadPartitionOption option{};
  Flag flag2 = 0;
  Flag flag3 = 0;
};

struct SavePartitionOptions {
  std::int32_t value = 0;
  FileKind fileKind{};
  Flag flag = 0;
  SaveOption1 option{};
  std::int32_t value2 = 0;
  Flag flag2 = 0;
  std::int32_t value3 = 0;
  Word word = 0;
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
  std::int32_t value2 = 0;
  Flag flag2 = 0;
};

}  // namespace tarn
