// The callbacks that receive rendered output, in both generations. The rules at the head of
// callback_types.h hold for them.
#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"

namespace vxapi {

/// Valid: 0-6.
enum class GraphicOutputCode : std::int32_t {};

/// Valid: 0, 1.
enum class GraphicOutputReturnCode : std::int32_t {};

/// Valid: 0, 1.
enum class GraphicOutputSlot0Option : std::int32_t {};

/// Valid: 0-7.
enum class GraphicOutputSlot1DataEnum : std::int32_t {};

/// Valid: 0-4.
enum class GraphicOutputSlot2DataEnum1 : std::int32_t {};

/// Valid: 0-4.
enum class GraphicOutputSlot2DataEnum2 : std::int32_t {};

/// Valid: 0-3.
enum class GraphicOutputSlot2DataEnum3 : std::int32_t {};

/// Valid: 0-4.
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

/// Receives what the kernel renders. Each operation answers through `result`, which starts at 0.
class IGraphicOutputCallbacks {
 public:
  /// Output begins.
  virtual void Begin(const GraphicOutputCode* code, std::int32_t value, Word word,
                     const GraphicOutputSlot0Option* option, GraphicOutputReturnCode* result) = 0;

  /// One primitive.
  virtual void OutputPrimitive(std::int32_t value1, Word word1, std::int32_t value2, Word word2,
                               std::int32_t value3, const GraphicOutputSlot1Data* data,
                               GraphicOutputReturnCode* result) = 0;

  /// One segment.
  virtual void OutputSegment(const GraphicOutputCode* code, std::int32_t value1, Word word1,
                             std::int32_t value2, Word word2, std::int32_t value3,
                             const GraphicOutputSlot2Data* data,
                             GraphicOutputReturnCode* result) = 0;

  /// A group of output begins.
  virtual void OpenGroup(const GraphicOutputCode* code, std::int32_t value1, Word word1,
                         std::int32_t value2, Word word2, std::int32_t value3, Word word3,
                         GraphicOutputReturnCode* result) = 0;

  /// A group of output ends.
  virtual void CloseGroup(const GraphicOutputCode* code, std::int32_t value1, Word word1,
                          std::int32_t value2, Word word2, std::int32_t value3, Word word3,
                          GraphicOutputReturnCode* result) = 0;

 protected:
  ~IGraphicOutputCallbacks() = default;
};

struct GraphicOutputCallbacks {
  IGraphicOutputCallbacks* callback = nullptr;
};

/// Valid: 0, 1.
enum class LegacyGoReturnCode : std::int32_t {};

/// Valid: 0, 1.
enum class LegacyGoExtraOption : std::int32_t {};

/// Valid: 0-13.
enum class LegacyGoSlot0Code : std::int32_t {};

/// Valid: 0.
enum class LegacyGoSlot0Item : std::int32_t {};

/// Valid: 0, 1.
enum class LegacyGoSlot0DataEnum : std::int32_t {};

/// Valid: 0.
enum class LegacyGoSlot2Code : std::int32_t {};

/// Valid: 0, 1.
enum class LegacyGoSlot2Option : std::int32_t {};

/// Valid: 0-3.
enum class LegacyGoSlot3Code : std::int32_t {};

/// Valid: 0-7, 50-57, 100-103.
enum class LegacyGoSlot3Item : std::int32_t {};

/// Valid: 0, 1.
enum class LegacyGoSlot3DataEnum : std::int32_t {};

/// Valid: 0-14.
enum class LegacyGoSlot4Code : std::int32_t {};

/// Valid: 0-9.
enum class LegacyGoSlot4Item : std::int32_t {};

/// Valid: 0, 1.
enum class LegacyGoSlot4DataEnum : std::int32_t {};

/// Valid: 0-4.
enum class LegacyGoSlot4DataEnum1 : std::int32_t {};

/// Valid: 0-4.
enum class LegacyGoSlot4DataEnum2 : std::int32_t {};

/// Valid: 0-4.
enum class LegacyGoSlot4DataEnum3 : std::int32_t {};

/// Valid: 0-4.
enum class LegacyGoSlot4DataEnum4 : std::int32_t {};

/// Valid: 0, 1.
enum class LegacyGoSlot5Code : std::int32_t {};

/// Valid: 0, 1.
enum class LegacyGoSlot5Option : std::int32_t {};

/// Valid: 0.
enum class LegacyGoSlot5DataEnum : std::int32_t {};

struct LegacyGoSlot0DataEntry {
  LegacyGoSlot0DataEnum kind{};
  Word word = 0;
};

struct LegacyGoSlot0Data {
  std::int32_t count = 0;
  LegacyGoSlot0DataEntry* entries = nullptr;  ///< `count` elements.
};

struct LegacyGoSlot3DataEntry {
  LegacyGoSlot3DataEnum kind{};
  Word word = 0;
};

struct LegacyGoSlot3Data {
  std::int32_t count = 0;
  LegacyGoSlot3DataEntry* entries = nullptr;  ///< `count` elements.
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
  LegacyGoSlot4DataEntry* entries = nullptr;  ///< `count` elements.
};

struct LegacyGoSlot4DataEnum2List {
  std::int32_t count = 0;
  LegacyGoSlot4DataEnum2* options = nullptr;  ///< `count` elements.
};

struct LegacyGoSlot5DataEntry {
  LegacyGoSlot5DataEnum kind{};
  Word word = 0;
};

struct LegacyGoSlot5Data {
  std::int32_t count = 0;
  LegacyGoSlot5DataEntry* entries = nullptr;  ///< `count` elements.
};

/// Receives what the kernel renders, in the older form.
///
/// `items` has `itemCount` elements, all 0 if the kernel gave none, and is null where the count
/// stands for none. `option` and `data` may be null. Each operation answers through `result`,
/// which starts at 0. If there is no memory for its arguments, it is not called and the kernel
/// gets 1.
class ILegacyGraphicOutputCallbacks {
 public:
  /// A group of output begins.
  virtual void OpenGroup(const LegacyGoSlot0Code* code, std::int32_t value, std::int32_t itemCount,
                         Word word1, const LegacyGoSlot0Item* items, Word word2,
                         const LegacyGoSlot0Data* data, LegacyGoReturnCode* result) = 0;

  /// A group of output ends.
  virtual void CloseGroup(const LegacyGoSlot0Code* code, std::int32_t value, std::int32_t itemCount,
                          Word word1, const LegacyGoSlot0Item* items, Word word2,
                          const LegacyGoSlot0Data* data, LegacyGoReturnCode* result) = 0;

  /// Output begins.
  virtual void Begin(const LegacyGoSlot2Code* code, std::int32_t value1, std::int32_t value2,
                     const LegacyGoSlot2Option* option, LegacyGoReturnCode* result) = 0;

  /// One primitive.
  virtual void OutputPrimitive(const LegacyGoSlot3Code* code, std::int32_t value,
                               std::int32_t itemCount, Word word1, const LegacyGoSlot3Item* items,
                               Word word2, const LegacyGoSlot3Data* data,
                               LegacyGoReturnCode* result) = 0;

  /// One segment.
  virtual void OutputSegment(const LegacyGoSlot4Code* code, std::int32_t value,
                             std::int32_t itemCount, Word word1, const LegacyGoSlot4Item* items,
                             Word word2, const LegacyGoSlot4Data* data,
                             LegacyGoReturnCode* result) = 0;

  /// Output ends.
  virtual void End(const LegacyGoSlot5Code* code, std::int32_t value,
                   const LegacyGoSlot5Option* option, Word word, const LegacyGoSlot5Data* data,
                   LegacyGoReturnCode* result) = 0;

 protected:
  ~ILegacyGraphicOutputCallbacks() = default;
};

struct LegacyGraphicOutputCallbacks {
  ILegacyGraphicOutputCallbacks* callback = nullptr;
};

}  // namespace vxapi
