// Lofts, sweeps, spins and extrusions.
#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"
#include "vxapi/bspline_types.h"
#include "vxapi/parameter_types.h"
#include "vxapi/result_types.h"

namespace vxapi {

/// Valid: 0, 1.
enum class SweepOption1 : std::int32_t {};

/// Valid: 0-2.
enum class ProfileOption : std::int32_t {};

/// What the kernel reports of a spin, an extrusion or a body made from faces. Valid: 0-3.
enum class SweepResult : std::int32_t {};

/// Valid: 1.
enum class LoftConditionOption1 : std::int32_t {};

/// Valid: 0, 1.
enum class LoftConditionOption2 : std::int32_t {};

/// Valid: 0, 1.
enum class LoftProfileBodyOption : std::int32_t {};

/// The outcome of a loft. Valid: 0-15.
enum class LoftProfileBodyResult : std::int32_t {};

/// Valid: 0-3.
enum class SweepOption2 : std::int32_t {};

/// Valid: 0-3.
enum class SweepOption3 : std::int32_t {};

/// Valid: 0-2.
enum class SweepOption4 : std::int32_t {};

/// Valid: 0, 2.
enum class SweepOption5 : std::int32_t {};

/// Valid: 0-2.
enum class SweepOption6 : std::int32_t {};

/// The outcome of a sweep of profiles. Valid: 0-21.
enum class SweepProfileBodiesResult : std::int32_t {};

/// Valid: 0-5.
enum class ExtrudeBoundOption1 : std::int32_t {};

/// Valid: 0-2.
enum class ExtrudeBoundOption2 : std::int32_t {};

struct LoftProfileBodyPair {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
};

struct LoftProfileBodyItem {
  std::int32_t value = 0;
  std::int32_t count = 0;
  const LoftProfileBodyPair* pairs = nullptr;  ///< `count` elements.
};

struct LoftProfileBodyItemList {
  std::int32_t count = 0;
  const LoftProfileBodyItem* items = nullptr;  ///< `count` elements.
};

struct SweepProfileBodiesItem {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  std::int32_t value3 = 0;
  Flag flag1 = 0;
  const void* array1 = nullptr;
  std::int32_t value4 = 0;
  const void* array2 = nullptr;
  const void* array3 = nullptr;
  BSplineDataEnum2 knotType{};
  Flag flag2 = 0;
  Flag flag3 = 0;
};

struct LoftBSurfaceOptions {
  std::int32_t value = 0;
  std::int32_t reserved = 0;
};

/// The condition at one end of a loft.
struct LoftProfileBodyCondition {
  LoftConditionOption1 option1{};
  LoftConditionOption2 option2{};
  std::int32_t value1 = 0;
  Word word1 = 0;
  std::int32_t value2 = 0;
  Word word2 = 0;
  std::int32_t reserved = 0;
};

struct LoftProfileBodyConditions {
  Periodicity periodicity{};
  LoftProfileBodyCondition first;
  LoftProfileBodyCondition second;
};

struct LoftProfileBodyOptions {
  std::int32_t value1 = 0;
  LoftProfileBodyConditions conditions;
  std::int32_t value2 = 0;
  Word word = 0;
  std::int32_t reserved1 = 0;
  ProfileOption profileOption{};
  LoftProfileBodyItemList itemList;
  std::int32_t reserved2 = 0;
  double tolerance = 0;
  std::int32_t reserved3 = 0;
  Flag flag1 = 0;
  LoftProfileBodyOption option{};
  Flag reserved4 = 0;
  Flag flag2 = 0;
};

/// The leading fields of a `LoftProfileBodyReport`.
struct LoftProfileBodyReportHead {
  LoftProfileBodyResult result{};
  double realValue1 = 0;
  Word word = 0;
  double realValue2 = 0;
  std::int32_t value1 = 0;
};

/// Release with `ApiSystem::FreeLoftProfileBodyResult`.
struct LoftProfileBodyReport {
  LoftProfileBodyResult result{};
  double realValue1 = 0;
  Word word = 0;
  double realValue2 = 0;
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  ResultList results;
  std::int32_t reserved = 0;
};

struct SweepProfileBodiesGroup {
  SweepOption3 option{};
  std::int32_t value = 0;
  Word word1 = 0;
  Word word2 = 0;
  SweepProfileBodiesItem item;
};

struct SweepProfileBodiesOptions {
  std::int32_t value = 0;
  SweepOption2 option2{};
  SweepOption1 option1{};
  ProfileOption profileOption{};
  std::int32_t reserved1 = 0;
  SweepProfileBodiesGroup firstGroup;
  std::int32_t reserved2 = 0;
  SweepProfileBodiesGroup secondGroup;
  SweepOption4 option4{};
  double realValue1 = 0;
  Word word = 0;
  double realValue2 = 0;
  std::int32_t reserved3 = 0;
  double tolerance = 0;
  std::int32_t reserved4 = 0;
  Flag flag1 = 0;
  Flag flag2 = 0;
  double realValue3 = 0;
  double realValue4 = 0;
  double realValue5 = 0;
  SweepOption5 option5{};
  std::int32_t reserved5 = 0;
  ContinuityOrder continuity{};
  std::int32_t reserved6 = 0;
  SweepOption6 option6{};
  std::int32_t reserved7 = 0;
};

/// The leading fields of a `SweepProfileBodiesReport`. It does not own the arrays.
struct SweepProfileBodiesReportHead {
  SweepProfileBodiesResult result{};
  std::int32_t value1 = 0;
  const void* array1 = nullptr;
  const void* array2 = nullptr;
};

/// Release with `ApiSystem::FreeSweepProfileBodiesResult`.
struct SweepProfileBodiesReport {
  SweepProfileBodiesResult result{};
  std::int32_t value1 = 0;
  void* array1 = nullptr;
  void* array2 = nullptr;
  std::int32_t value2 = 0;
  ResultList results;
  std::int32_t reserved = 0;
};

struct SpinCurveOptions {
  std::int32_t value = 0;
  Flag flag1 = 0;
  Flag flag2 = 0;
  Word word1 = 0;
  Word word2 = 0;
};

/// Where an extrusion starts or ends.
struct ExtrudeBound {
  ExtrudeBoundOption1 option1{};
  Flag flag1 = 0;
  double distance = 0;
  std::int32_t value1 = 0;
  Flag flag2 = 0;
  std::int32_t value2 = 0;
  ExtrudeBoundOption2 option2{};
};

struct ExtrudeBodyOptions {
  std::int32_t value1 = 0;
  ExtrudeBound firstBound;
  ExtrudeBound secondBound;
  std::int32_t value2 = 0;
  Flag flag = 0;
  std::int32_t reserved = 0;
};

}  // namespace vxapi
