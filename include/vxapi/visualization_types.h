// Options and results of `ApiVisualization`.
#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"
#include "vxapi/entity_types.h"
#include "vxapi/graphic_output_types.h"
#include "vxapi/render_types.h"

namespace vxapi {

/// Valid: 0-3.
enum class BodyPickOption1 : std::int32_t {};

/// Valid: 0, 1.
enum class BodyPickOption2 : std::int32_t {};

/// Valid: 0, 1.
enum class RenderGeometryOption3 : std::int32_t {};

/// Valid: 0, 1.
enum class RenderFacetOption3 : std::int32_t {};

/// Valid: 0-3.
enum class RenderFacetOption4 : std::int32_t {};

/// Valid: 0, 1.
enum class RenderFacetOption5 : std::int32_t {};

/// Valid: 0, 1.
enum class RenderFacetOption6 : std::int32_t {};

/// Valid: 0, 1.
enum class RenderFacetOption7 : std::int32_t {};

/// Valid: 0, 1.
enum class RenderFacetOption8 : std::int32_t {};

/// Valid: 0, 1.
enum class RenderLineOption1 : std::int32_t {};

/// Valid: 0-2.
enum class RenderLineOption2 : std::int32_t {};

/// The line along which to pick.
struct PickRay {
  Vector origin;
  Vector direction;
};

struct BodyPickOptions {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  std::int32_t value3 = 0;
  std::int32_t value4 = 0;
  Flag flag1 = 0;
  Flag flag2 = 0;
  Flag flag3 = 0;
  double realValue1 = 0;
  Flag flag4 = 0;
  double realValue2 = 0;
  Flag flag5 = 0;
  double realValue3 = 0;
  Flag flag6 = 0;
  Flag flag7 = 0;
  double realValue4 = 0;
  Word word = 0;
  Vector vector1;
  Vector vector2;
  BodyPickOption1 option1{};
  double realValue5 = 0;
  std::int32_t classCount = 0;
  const EntityClass* classes = nullptr;  ///< `classCount` elements.
  BodyPickOption2 option2{};
};

/// One hit.
struct BodyPickItem {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  Vector position;
  Word word = 0;
};

/// Three lists of hits. Release with `ApiSystem::FreeBodyPickTopologiesResult`.
struct BodyPickResult {
  std::int32_t count1 = 0;
  BodyPickItem* items1 = nullptr;  ///< `count1` elements.
  std::int32_t value1 = 0;
  std::int32_t count2 = 0;
  BodyPickItem* items2 = nullptr;  ///< `count2` elements.
  std::int32_t value2 = 0;
  std::int32_t count3 = 0;
  BodyPickItem* items3 = nullptr;  ///< `count3` elements.
  std::int32_t value3 = 0;
};
using BodyPickTopologiesResult = BodyPickResult;

struct RenderGeometryOptions {
  std::int32_t value = 0;
  RenderGeometryOption1 option1{};
  double realValue1 = 0;
  double realValue2 = 0;
  Word reserved1 = 0;
  RenderGeometryOption3 option3{};
  RenderGeometryOption2 option2{};
  std::int32_t reserved2 = 0;
};

/// `flag4` and `realValue4` do not reach the kernel.
struct RenderFacetSettings {
  std::int32_t value = 0;
  FacetOption option{};
  std::int32_t reserved1 = 0;
  Flag flag1 = 0;
  double realValue1 = 0;
  Flag flag2 = 0;
  double realValue2 = 0;
  Flag flag3 = 0;
  double realValue3 = 0;
  Flag flag4 = 0;
  double realValue4 = 0;
  Flag flag5 = 0;
  double realValue5 = 0;
  Flag flag6 = 0;
  double realValue6 = 0;
  Flag flag7 = 0;
  double realValue7 = 0;
  Flag flag8 = 0;
  double realValue8 = 0;
  Flag flag9 = 0;
  double realValue9 = 0;
  std::int32_t reserved2 = 0;
};

struct RenderFacetModes {
  std::int32_t value1 = 0;
  RenderFacetOption3 option3{};
  RenderFacetOption4 option4{};
  RenderFacetOption5 option5{};
  RenderFacetOption6 option6{};
  RenderFacetOption7 option7{};
  std::int32_t value2 = 0;
  RenderFacetOption8 option8{};
  RenderFacetOption1 option1{};
  RenderFacetOption2 option2{};
};

struct RenderTopologyFacetOptions {
  RenderFacetSettings settings;
  RenderFacetModes modes;
  const LegacyGraphicOutputCallbacks* callbacks = nullptr;  ///< May be null.
};

struct RenderTopologyLineOptions {
  std::int32_t value = 0;
  RenderLineOption1 option1{};
  RenderLineOption2 option2{};
  std::int32_t reserved1 = 0;
  Flag flag1 = 0;
  double realValue1 = 0;
  Flag flag2 = 0;
  double realValue2 = 0;
  Flag flag3 = 0;
  double realValue3 = 0;
  std::int32_t reserved2 = 0;
  const LegacyGraphicOutputCallbacks* callbacks = nullptr;  ///< May be null.
};

}  // namespace vxapi
