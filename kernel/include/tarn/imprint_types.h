// Imprints and projections.
#pragma once

#include <cstdint>

#include "tarn/basic_types.h"
#include "vxapi/imprint_types.h"

namespace tarn {

enum class ImprintOption1 : std::int32_t {};
enum class ImprintOption2 : std::int32_t {};
enum class ImprintOption3 : std::int32_t {};
enum class ImprintOption4 : std::int32_t {};
enum class ImprintOption5 : std::int32_t {};
enum class ImprintOption6 : std::int32_t {};
enum class ImprintItemEnum : std::int32_t {};
enum class IsoclineOption1 : std::int32_t {};
enum class IsoclineOption2 : std::int32_t {};
enum class ProjectCurvesOption1 : std::int32_t {};
enum class ProjectCurvesOption2 : std::int32_t {};
enum class ShadowCurveOption : std::int32_t {};

using vxapi::ImprintResult;
using vxapi::ProjectionItem;
using vxapi::ProjectionList;

struct ImprintItem {
  std::int32_t value = 0;
  std::int32_t pair[2] = {};
  ImprintItemEnum kind{};
  Word word = 0;
};

struct ImprintOptions {
  std::int32_t value = 0;
  ImprintOption1 option{};
  Flag flag = 0;
  Word word = 0;
  std::int32_t itemCount = 0;
  ImprintItem* items = nullptr;
};

struct ImprintBodyOptions {
  std::int32_t value = 1;
  Flag flag1 = 1;
  Flag flag2 = 0;
  ImprintOptions* imprintOptions = nullptr;
  ImprintOption2 firstOption2{};
  ImprintOption4 firstOption4{};
  ImprintOption2 secondOption2{};
  ImprintOption4 secondOption4{};
  Flag flag3 = 0;
  double realValue = 0;
};

struct ImprintFacesOptions {
  std::int32_t value = 1;
  Flag flag1 = 1;
  Flag flag2 = 0;
  ImprintOption5 option5{};
  ImprintOptions* imprintOptions = nullptr;
  ImprintOption2 firstOption2{};
  ImprintOption4 firstOption4{};
  ImprintOption2 secondOption2{};
  ImprintOption4 secondOption4{};
  ImprintOption3 option3{};
  double realValue1 = 0;
  ImprintOption6 option6{1};
  Flag flag3 = 0;
  double realValue2 = 0;
};

struct ImprintFacesOnBodyOptions {
  std::int32_t value = 1;
  Flag flag1 = 1;
  Flag flag2 = 0;
  ImprintOption5 option5{};
  ImprintOptions* imprintOptions = nullptr;
  ImprintOption2 firstOption2{};
  ImprintOption4 firstOption4{};
  ImprintOption2 secondOption2{};
  ImprintOption4 secondOption4{};
  ImprintOption6 option6{1};
  Flag flag3 = 0;
  double realValue = 0;
};

struct ImprintPlaneOptions {
  std::int32_t value = 0;
  Flag flag = 0;
  double realValue = 0;
  ImprintOption6 option6{1};
};

struct ImprintCurvesOnFaceOptions {
  std::int32_t value = 0;
};

struct IsoclineOptions {
  std::int32_t value = 0;
  Flag flag1 = 0;
  Flag flag2 = 0;
  Flag flag3 = 0;
  Flag flag4 = 0;
  Flag flag5 = 0;
  IsoclineOption2 option2{};
  IsoclineOption1 option1{};
};

struct ShadowCurveOptions {
  std::int32_t value = 0;
  double realValue = 0;
  Flag flag1 = 0;
  Flag flag2 = 0;
  ShadowCurveOption option{};
};

struct ProjectCurvesOptions {
  std::int32_t value = 0;
  ProjectCurvesOption1 option1{};
  Flag flag1 = 0;
  Vector vector1{1, 0, 0};
  Vector vector2;
  Flag flag2 = 0;
  ProjectCurvesOption2 option2{2};
  Flag flag3 = 1;
  double realValue = 1e-6;
  Flag flag4 = 0;
};

}  // namespace tarn
