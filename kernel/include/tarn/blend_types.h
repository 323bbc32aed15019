// Blends.
#pragma once

#include <cstdint>

#include "tarn/basic_types.h"
#include "vxapi/blend_types.h"

namespace tarn {

enum class BlendOption : std::int32_t {};
enum class BlendChainOption : std::int32_t {};
enum class BlendItemKind : std::int32_t {};
enum class BlendApplyOption : std::int32_t {};
enum class BlendApplyResult : std::int32_t {};
enum class BlendEdgePropertyResult : std::int32_t {};

using vxapi::BlendApplyItem;
using vxapi::BlendEdgeProperty;

struct BlendConstantOptions {
  std::int32_t value = 0;
  double realValue = 0;
  BlendOption option{};
};

struct BlendChamferOptions {
  std::int32_t value = 0;
  double realValue = 0;
};

/// Unlike the public form, `word4` and `chainOption` precede `word2` and `word3`.
struct BlendChainOptions {
  BlendOption option{};
  std::int32_t value = 0;
  Word word1 = 0;
  Word word4 = 0;
  BlendChainOption chainOption{1};
  Word word2 = 0;
  Word word3 = 0;
};

struct BlendApplyOptions {
  std::int32_t value = 2;
  Flag flag = 1;
  double angle = 0.08726646259971647;  ///< Five degrees.
  double tolerance = 1e-5;
  std::int32_t optionCount = 0;
  Word word = 0;
  BlendApplyOption* options = nullptr;
};

/// A single value, where the public form has reserved fields ahead of it.
struct BlendEdgeTolerance {
  double tolerance = 1e-5;
};

struct BlendFlagValue {
  Flag flag = 0;
  double angle = 0;
};

struct BlendItemList {
  BlendItemKind kind{};
  std::int32_t count = 0;
  Word word = 0;
  BlendItemKind* kinds = nullptr;
};

}  // namespace tarn
