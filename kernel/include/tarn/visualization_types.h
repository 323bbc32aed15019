// Options and results of the picking and rendering functions.
#pragma once

#include <cstdint>

#include "tarn/basic_types.h"
#include "tarn/entity_types.h"
#include "tarn/graphic_output_types.h"
#include "tarn/render_types.h"
#include "vxapi/visualization_types.h"

namespace tarn {

enum class BodyPickOption1 : std::int32_t {};
enum class BodyPickOption2 : std::int32_t {};
enum class RenderGeometryOption3 : std::int32_t {};
enum class RenderFacetOption3 : std::int32_t {};
enum class RenderFacetOption4 : std::int32_t {};
enum class RenderFacetOption5 : std::int32_t {};
enum class RenderFacetOption6 : std::int32_t {};
enum class RenderFacetOption7 : std::int32_t {};
enum class RenderFacetOption8 : std::int32_t {};
enum class RenderLineOption1 : std::int32_t {};
enum class RenderLineOption2 : std::int32_t {};

using vxapi::BodyPickItem;
using vxapi::BodyPickResult;
using vxapi::BodyPickTopologiesResult;
using vxapi::PickRay;

struct BodyPickOptions {
  std::int32_t value1 = 1;
  std::int32_t value2 = 1;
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
  Flag flag6 = 1;
  Flag flag7 = 1;
  double realValue4 = 0;
  Word word = 0;
  Vector vector1;
  Vector vector2;
  BodyPickOption1 option1{1};
  double realValue5 = 0;
  std::int32_t classCount = 0;
  EntityClass* classes = nullptr;
  BodyPickOption2 option2{};
};

struct RenderGeometryOptions {
  std::int32_t value = 0;
  RenderGeometryOption1 option1{};
  RenderGeometryOption3 option3{1};
  RenderGeometryOption2 option2{};
  Word word1 = 0;
  Word word2 = 0;
  Word word3 = 0;
  double realValue2 = 0;
  double realValue1 = 0;
};

struct RenderFacetSettings {
  std::int32_t value = 1;
  FacetOption option{2};
  Flag flag1 = 0;
  double realValue1 = 0;
  Flag flag2 = 0;
  double realValue2 = 0;
  Flag flag3 = 0;
  double realValue3 = 0;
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
};

struct RenderFacetModes {
  std::int32_t value1 = 1;
  RenderFacetOption3 option3{};
  RenderFacetOption4 option4{};
  RenderFacetOption5 option5{};
  RenderFacetOption6 option6{};
  RenderFacetOption7 option7{};
  std::int32_t value2 = 0;
  RenderFacetOption8 option8{};
  RenderFacetOption1 option1{};
  RenderFacetOption2 option2{2};
  std::int32_t value3 = 0;
};

struct RenderTopologyFacetOptions {
  RenderFacetSettings settings;
  RenderFacetModes modes;
  TarnIApiGoCallbacks* callbacks = nullptr;
};

struct RenderTopologyLineOptions {
  std::int32_t value = 1;
  RenderLineOption1 option1{1};
  RenderLineOption2 option2{};
  Flag flag1 = 0;
  double realValue1 = 0;
  Flag flag2 = 0;
  double realValue2 = 0;
  Flag flag3 = 0;
  double realValue3 = 0;
  TarnIApiGoCallbacks* callbacks = nullptr;
};

}  // namespace tarn
