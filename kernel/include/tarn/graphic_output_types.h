// The interfaces through which the kernel delivers rendered output.
#pragma once

#include <cstdint>

#include "tarn/basic_types.h"

namespace tarn {

enum class GraphicOutputCode : std::int32_t {};
enum class GraphicOutputReturnCode : std::int32_t {};
enum class GraphicOutputSlot0Option : std::int32_t {};
enum class GraphicOutputSlot1DataEnum : std::int32_t {};
enum class GraphicOutputSlot2DataEnum1 : std::int32_t {};
enum class GraphicOutputSlot2DataEnum2 : std::int32_t {};
enum class GraphicOutputSlot2DataEnum3 : std::int32_t {};
enum class GraphicOutputSlot2DataEnum4 : std::int32_t {};

struct GraphicOutputSlot1Data {
  GraphicOutputSlot1DataEnum kind{};
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
};

struct GraphicOutputSlot2Data {
  GraphicOutputSlot2DataEnum1 option1{};
  GraphicOutputSlot2DataEnum2 option2{};
  GraphicOutputSlot2DataEnum3 option3{};
  GraphicOutputSlot2DataEnum4 option4{};
};

enum class LegacyGoReturnCode : std::int32_t {};
enum class LegacyGoExtraOption : std::int32_t {};
enum class LegacyGoSlot0Code : std::int32_t {};
enum class LegacyGoSlot0Item : std::int32_t {};
enum class LegacyGoSlot0DataEnum : std::int32_t {};
enum class LegacyGoSlot2Code : std::int32_t {};
enum class LegacyGoSlot2Option : std::int32_t {};
enum class LegacyGoSlot3Code : std::int32_t {};
enum class LegacyGoSlot3Item : std::int32_t {};
enum class LegacyGoSlot3DataEnum : std::int32_t {};
enum class LegacyGoSlot4Code : std::int32_t {};
enum class LegacyGoSlot4Item : std::int32_t {};
enum class LegacyGoSlot4DataEnum : std::int32_t {};
enum class LegacyGoSlot4DataEnum1 : std::int32_t {};
enum class LegacyGoSlot4DataEnum2 : std::int32_t {};
enum class LegacyGoSlot4DataEnum3 : std::int32_t {};
enum class LegacyGoSlot4DataEnum4 : std::int32_t {};
enum class LegacyGoSlot5Code : std::int32_t {};
enum class LegacyGoSlot5Option : std::int32_t {};
enum class LegacyGoSlot5DataEnum : std::int32_t {};

struct LegacyGoSlot0DataEntry {
  LegacyGoSlot0DataEnum kind{};
  Word word = 0;
};

struct LegacyGoSlot0Data {
  std::int32_t count = 0;
  LegacyGoSlot0DataEntry* entries = nullptr;
};

struct LegacyGoSlot3DataEntry {
  LegacyGoSlot3DataEnum kind{};
  Word word = 0;
};

struct LegacyGoSlot3Data {
  std::int32_t count = 0;
  LegacyGoSlot3DataEntry* entries = nullptr;
};

struct LegacyGoSlot4DataEntry {
  LegacyGoSlot4DataEnum kind{};
  Word word = 0;
};

struct LegacyGoSlot4Data {
  LegacyGoSlot4DataEnum1 option1{};
  LegacyGoSlot4DataEnum2 option2{};
  LegacyGoSlot4DataEnum3 option3{};
  LegacyGoSlot4DataEnum4 option4{};
  std::int32_t count = 0;
  LegacyGoSlot4DataEntry* entries = nullptr;
};

struct LegacyGoSlot4DataEnum2List {
  std::int32_t count = 0;
  LegacyGoSlot4DataEnum2* options = nullptr;
};

struct LegacyGoSlot5DataEntry {
  LegacyGoSlot5DataEnum kind{};
  Word word = 0;
};

struct LegacyGoSlot5Data {
  std::int32_t count = 0;
  LegacyGoSlot5DataEntry* entries = nullptr;
};

}  // namespace tarn

class TarnIApiGraphicOutputCallbacks {
 public:
  virtual void begin(const tarn::GraphicOutputCode* code, std::int32_t value, tarn::Word word,
                     const tarn::GraphicOutputSlot0Option* option,
                     tarn::GraphicOutputReturnCode* result) = 0;
  virtual void outputPrimitive(std::int32_t value1, tarn::Word word1, std::int32_t value2,
                               tarn::Word word2, std::int32_t value3,
                               const tarn::GraphicOutputSlot1Data* data,
                               tarn::GraphicOutputReturnCode* result) = 0;
  virtual void outputSegment(const tarn::GraphicOutputCode* code, std::int32_t value1,
                             tarn::Word word1, std::int32_t value2, tarn::Word word2,
                             std::int32_t value3, const tarn::GraphicOutputSlot2Data* data,
                             tarn::GraphicOutputReturnCode* result) = 0;
  virtual void openGroup(const tarn::GraphicOutputCode* code, std::int32_t value1, tarn::Word word1,
                         std::int32_t value2, tarn::Word word2, std::int32_t value3,
                         tarn::Word word3, tarn::GraphicOutputReturnCode* result) = 0;
  virtual void closeGroup(const tarn::GraphicOutputCode* code, std::int32_t value1,
                          tarn::Word word1, std::int32_t value2, tarn::Word word2,
                          std::int32_t value3, tarn::Word word3,
                          tarn::GraphicOutputReturnCode* result) = 0;

 protected:
  ~TarnIApiGraphicOutputCallbacks() = default;
};

class TarnIApiGoCallbacks {
 public:
  virtual void openGroup(const tarn::LegacyGoSlot0Code* code, std::int32_t value,
                         std::int32_t itemCount, tarn::Word word1,
                         const tarn::LegacyGoSlot0Item* items, tarn::Word word2,
                         const tarn::LegacyGoSlot0Data* data, tarn::LegacyGoReturnCode* result) = 0;
  virtual void closeGroup(const tarn::LegacyGoSlot0Code* code, std::int32_t value,
                          std::int32_t itemCount, tarn::Word word1,
                          const tarn::LegacyGoSlot0Item* items, tarn::Word word2,
                          const tarn::LegacyGoSlot0Data* data,
                          tarn::LegacyGoReturnCode* result) = 0;
  virtual void begin(const tarn::LegacyGoSlot2Code* code, std::int32_t value1, std::int32_t value2,
                     const tarn::LegacyGoSlot2Option* option, tarn::LegacyGoReturnCode* result) = 0;
  virtual void outputPrimitive(const tarn::LegacyGoSlot3Code* code, std::int32_t value,
                               std::int32_t itemCount, tarn::Word word1,
                               const tarn::LegacyGoSlot3Item* items, tarn::Word word2,
                               const tarn::LegacyGoSlot3Data* data,
                               tarn::LegacyGoReturnCode* result) = 0;
  virtual void outputSegment(const tarn::LegacyGoSlot4Code* code, std::int32_t value,
                             std::int32_t itemCount, tarn::Word word1,
                             const tarn::LegacyGoSlot4Item* items, tarn::Word word2,
                             const tarn::LegacyGoSlot4Data* data,
                             tarn::LegacyGoReturnCode* result) = 0;
  virtual void end(const tarn::LegacyGoSlot5Code* code, std::int32_t value,
                   const tarn::LegacyGoSlot5Option* option, tarn::Word word,
                   const tarn::LegacyGoSlot5Data* data, tarn::LegacyGoReturnCode* result) = 0;

 protected:
  ~TarnIApiGoCallbacks() = default;
};
