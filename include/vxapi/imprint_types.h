// Imprints and projections.
#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"

namespace vxapi {

/// Valid: 0-2.
enum class ImprintOption1 : std::int32_t {};

/// Valid: 0-3.
enum class ImprintOption2 : std::int32_t {};

/// Valid: 0, 1.
enum class ImprintOption3 : std::int32_t {};

/// Valid: 0-2.
enum class ImprintOption4 : std::int32_t {};

/// Valid: 0-3.
enum class ImprintOption5 : std::int32_t {};

/// Valid: 0, 1.
enum class ImprintOption6 : std::int32_t {};

/// Valid: 0-3.
enum class ImprintItemEnum : std::int32_t {};

/// Valid: 0, 1.
enum class IsoclineOption1 : std::int32_t {};

/// Valid: 0, 1.
enum class IsoclineOption2 : std::int32_t {};

/// Valid: 0-2.
enum class ProjectCurvesOption1 : std::int32_t {};

/// Valid: 0-2.
enum class ProjectCurvesOption2 : std::int32_t {};

/// Valid: 0, 1.
enum class ShadowCurveOption : std::int32_t {};

struct ImprintItem {
  std::int32_t value = 0;
  std::int32_t pair[2] = {};
  ImprintItemEnum kind{};
  Word word = 0;
};

/// The options of an imprint or a section may point to these.
struct ImprintOptions {
  std::int32_t value = 0;
  ImprintOption1 option{};
  Flag flag = 0;
  Word word = 0;
  std::int32_t itemCount = 0;
  const ImprintItem* items = nullptr;  ///< `itemCount` elements.
};

struct ImprintBodyOptions {
  std::int32_t value = 0;
  Flag flag1 = 0;
  Flag flag2 = 0;
  const ImprintOptions* imprintOptions = nullptr;  ///< May be null.
  ImprintOption2 firstOption2{};
  ImprintOption4 firstOption4{};
  ImprintOption2 secondOption2{};
  ImprintOption4 secondOption4{};
  Flag flag3 = 0;
  double realValue = 0;
};

struct ImprintFacesOptions {
  std::int32_t value = 0;
  Flag flag1 = 0;
  Flag flag2 = 0;
  ImprintOption5 option5{};
  const ImprintOptions* imprintOptions = nullptr;  ///< May be null.
  ImprintOption2 firstOption2{};
  ImprintOption4 firstOption4{};
  ImprintOption2 secondOption2{};
  ImprintOption4 secondOption4{};
  ImprintOption3 option3{};
  double realValue1 = 0;
  ImprintOption6 option6{};
  Flag flag3 = 0;
  double realValue2 = 0;
};

struct ImprintFacesOnBodyOptions {
  std::int32_t value = 0;
  Flag flag1 = 0;
  Flag flag2 = 0;
  ImprintOption5 option5{};
  const ImprintOptions* imprintOptions = nullptr;  ///< May be null.
  ImprintOption2 firstOption2{};
  ImprintOption4 firstOption4{};
  ImprintOption2 secondOption2{};
  ImprintOption4 secondOption4{};
  ImprintOption6 option6{};
  Flag flag3 = 0;
  double realValue = 0;
};

struct ImprintPlaneOptions {
  std::int32_t value = 0;
  Flag flag = 0;
  double realValue = 0;
  ImprintOption6 option6{};
};

/// Release with `ApiSystem::FreeNestedArrayRecord16`.
struct ImprintResult {
  std::int32_t count1 = 0;
  void* array1 = nullptr;
  std::int32_t count2 = 0;
  void* array2 = nullptr;
  std::int32_t count3 = 0;
  void* array3 = nullptr;
  std::int32_t count4 = 0;
  void* array4 = nullptr;
};
using NestedArrayRecord16 = ImprintResult;

struct ImprintCurvesOnFaceOptions {
  std::int32_t value = 0;
  std::int32_t reserved = 0;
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
  Vector vector1;
  Vector vector2;
  Flag flag2 = 0;
  std::int32_t reserved1 = 0;
  ProjectCurvesOption2 option2{};
  std::int32_t reserved2 = 0;
  Flag flag3 = 0;
  double realValue = 0;
  std::int32_t reserved3 = 0;
  Flag flag4 = 0;
};

struct ProjectionItem {
  std::int32_t value = 0;
  Word word1 = 0;
  Word word2 = 0;
  Word word3 = 0;
};

/// Release with `ApiSystem::FreeNestedArrayRecord13`.
struct ProjectionList {
  std::int32_t count = 0;
  ProjectionItem* items = nullptr;  ///< `count` elements.
};
using NestedArrayRecord13 = ProjectionList;

}  // namespace vxapi
