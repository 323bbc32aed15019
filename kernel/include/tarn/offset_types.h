// Offsets, tapers and other changes of faces.
#pragma once

#include <cstdint>

#include "tarn/basic_types.h"
#include "tarn/parameter_types.h"
#include "vxapi/offset_types.h"

namespace tarn {

enum class OffsetOption1 : std::int32_t {};
enum class OffsetOption2 : std::int32_t {};
enum class FaceChangeOption : std::int32_t {};
enum class TaperOption1 : std::int32_t {};
enum class TaperOption2 : std::int32_t {};
enum class TaperOption3 : std::int32_t {};
enum class OffsetWireOption1 : std::int32_t {};
enum class OffsetWireOption2 : std::int32_t {};
enum class OffsetEdgesResult : std::int32_t {};
enum class TaperBodyOption1 : std::int32_t {};
enum class TaperBodyOption2 : std::int32_t {};
enum class ExtendBodyOption1 : std::int32_t {};
enum class ExtendBodyOption2 : std::int32_t {};
enum class ExtendBodyOption3 : std::int32_t {};

struct OffsetWireRecord {
  OffsetWireOption2 option{6};
  Word word1 = 0;
  Word word2 = 0;
};

struct OffsetEdgesStatusRecord {
  OffsetEdgesResult result{};
  std::int32_t value = 0;
  Word word = 0;
};

struct OffsetFacesOptions {
  std::int32_t value = 0;
  Flag flag = 0;
  OffsetOption1 option1{3};
  OffsetOption2 option2{};
  double distance = 0;
  FaceChangeOption faceChange{2};
};

struct OffsetBodyOptions {
  std::int32_t value = 0;
  Word word1 = 0;
  Word word2 = 0;
  OffsetOption1 option1{3};
  OffsetOption2 option2{};
  double realValue = 0;
};

struct OffsetWireOptions {
  std::int32_t value = 0;
  OffsetWireOption1 firstOption{};
  Flag flag1 = 0;
  double realValue = 0;
  OffsetWireRecord record;
  OffsetWireOption1 secondOption{};
  Flag flag2 = 0;
  Flag flag3 = 0;
};

struct OffsetEdgesOptions {
  std::int32_t value = 0;
  Word word1 = 0;
  Word word2 = 0;
  OffsetWireRecord record;
  OffsetWireOption1 option{};
};

struct HollowBodyOptions {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  Word word = 0;
  std::int32_t value3 = 2;
  std::int32_t value4 = 3;
};

struct HollowFacesOptions {
  std::int32_t value = 0;
  std::int32_t value2 = 2;
  std::int32_t value3 = 3;
};

struct ThickenBodyOptions {
  std::int32_t value = 0;
  std::int32_t value2 = 0;
  Vector vector{1, 0, 0};
  std::int32_t value3 = 0;
};

struct TaperBodyOptions {
  std::int32_t value1 = 1;
  double realValue = 1e-5;
  Flag flag1 = 1;
  Flag flag2 = 1;
  TaperOption1 taperOption{};
  std::int32_t taperOptionCount = 0;
  TaperOption1* taperOptions = nullptr;
  Word word1 = 0;
  TaperBodyOption1 option1{};
  std::int32_t value2 = 0;
  Word word2 = 0;
  TaperBodyOption2 option2{};
  std::int32_t value3 = 0;
  Word word3 = 0;
  std::int32_t value4 = 0;
  Word word4 = 0;
};

struct TaperFacesOptions {
  std::int32_t value1 = 0;
  TaperOption1 option1{};
  double realValue = 0;
  std::int32_t value2 = 0;
  TaperOption2 option2{1};
  TaperOption3 option3{1};
  std::int32_t value3 = 0;
  Word word1 = 0;
  Word word2 = 0;
  FaceChangeOption faceChange{2};
  std::int32_t value4 = 0;
  Word word3 = 0;
  std::int32_t value5 = 0;
};

struct ExtendBodyNestedOptions {
  std::int32_t count = 0;
  Word word = 0;
  ExtendBodyOption3* options = nullptr;
};

/// Holds `nested` in place, where the public form points to it.
struct ExtendBodyOptions {
  std::int32_t value1 = 0;
  Flag flag = 0;
  ExtensionOption extension{};
  ExtendBodyOption1 option1{};
  double realValue = 0;
  std::int32_t value2 = 0;
  ExtendBodyOption2 option2{};
  ExtendBodyNestedOptions nested;
  ExtendBodyOption3 option3{};
};

struct ReplaceFacesOptions {
  std::int32_t value = 0;
};

}  // namespace tarn
