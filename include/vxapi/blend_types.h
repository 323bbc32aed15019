// Blends.
#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"

namespace vxapi {

/// Valid: 1-3.
enum class BlendOption : std::int32_t {};

/// Valid: 0-2.
enum class BlendChainOption : std::int32_t {};

/// Valid: 0-4.
enum class BlendItemKind : std::int32_t {};

/// Valid: 0, 1.
enum class BlendApplyOption : std::int32_t {};

/// The outcome of applying blends. Valid: 0-31, 33-36.
enum class BlendApplyResult : std::int32_t {};

/// The kind of blend that is set on an edge. Valid: 0-4.
enum class BlendEdgePropertyResult : std::int32_t {};

struct BlendConstantOptions {
  std::int32_t value = 0;
  std::int32_t reserved1 = 0;
  double realValue = 0;
  std::int32_t reserved2 = 0;
  BlendOption option{};
};

struct BlendChamferOptions {
  std::int32_t value = 0;
  std::int32_t reserved1 = 0;
  double realValue = 0;
  std::int32_t reserved2 = 0;
};

struct BlendChainOptions {
  std::int32_t reserved1 = 0;
  BlendOption option{};
  std::int32_t value = 0;
  Word word1 = 0;
  Word word2 = 0;
  Word word3 = 0;
  Word word4 = 0;
  std::int32_t reserved2 = 0;
  BlendChainOption chainOption{};
};

struct BlendApplyOptions {
  std::int32_t value = 0;
  std::int32_t reserved1 = 0;
  Flag flag = 0;
  double angle = 0;
  std::int32_t reserved2 = 0;
  double tolerance = 0;
  std::int32_t reserved3 = 0;
  std::int32_t optionCount = 0;
  Word word = 0;
  const BlendApplyOption* options = nullptr;  ///< `optionCount` elements.
  std::int32_t reserved4 = 0;
};

struct BlendApplyItem {
  std::int32_t value = 0;
  Word word = 0;
};

struct BlendEdgeProperty {
  std::int32_t value = 0;
  Word word1 = 0;
  Word word2 = 0;
  Word word3 = 0;
  Word word4 = 0;
};

/// Laid out like `BlendEdgeProperty`, but only its last field is written.
struct BlendEdgeTolerance {
  std::int32_t reserved1 = 0;
  Word reserved2 = 0;
  Word reserved3 = 0;
  Word reserved4 = 0;
  double tolerance = 0;
};

struct BlendFlagValue {
  Flag flag = 0;
  double angle = 0;
  std::int32_t reserved = 0;
};

struct BlendItemList {
  BlendItemKind kind{};
  std::int32_t count = 0;
  Word word = 0;
  const BlendItemKind* kinds = nullptr;  ///< `count` elements.
};

}  // namespace vxapi
