// Lofts, sweeps, spins and extrusions.
#pragma once

#include <cstdint>

#include "tarn/basic_types.h"
#include "tarn/bspline_types.h"
#include "tarn/parameter_types.h"
#include "tarn/result_types.h"
#include "vxapi/sweep_types.h"

namespace tarn {

enum class SweepOption1 : std::int32_t {};
enum class ProfileOption : std::int32_t {};
enum class SweepResult : std::int32_t {};
enum class LoftConditionOption1 : std::int32_t {};
enum class LoftConditionOption2 : std::int32_t {};
enum class LoftProfileBodyOption : std::int32_t {};
enum class LoftProfileBodyResult : std::int32_t {};
enum class SweepOption2 : std::int32_t {};
enum class SweepOption3 : std::int32_t {};
enum class SweepOption4 : std::int32_t {};
enum class SweepOption5 : std::int32_t {};
enum class SweepOption6 : std::int32_t {};
enum class SweepProfileBodiesResult : std::int32_t {};
enum class ExtrudeBoundOption1 : std::int32_t {};
enum class ExtrudeBoundOption2 : std::int32_t {};

using vxapi::LoftProfileBodyPair;
using vxapi::SpinCurveOptions;

struct LoftProfileBodyItem {
  std::int32_t value = 0;
  std::int32_t count = 0;
  LoftProfileBodyPair* pairs = nullptr;
};

struct LoftProfileBodyItemList {
  std::int32_t count = 0;
  LoftProfileBodyItem* items = nullptr;
};

/// Unlike the public form, `array1` precedes `value3`, and `array3` precedes `array2`.
struct SweepProfileBodiesItem {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  const void* array1 = nullptr;
  std::int32_t value3 = 0;
  Flag flag1 = 0;
  std::int32_t value4 = 0;
  const void* array3 = nullptr;
  const void* array2 = nullptr;
  BSplineDataEnum2 knotType{};
  Flag flag2 = 0;
  Flag flag3 = 0;
};

struct LoftBSurfaceOptions {
  std::int32_t value = 0;
  Flag flag = 0;
};

struct LoftProfileBodyCondition {
  LoftConditionOption1 option1{};
  LoftConditionOption2 option2{};
  std::int32_t value1 = 0;
  Word word1 = 0;
  std::int32_t value2 = 0;
  Word word2 = 0;
};

struct LoftProfileBodyConditions {
  Periodicity periodicity{};
  LoftProfileBodyCondition first;
  LoftProfileBodyCondition second;
};

/// Unlike the public form, the flags stand together, and `value2` and `word` come last.
struct LoftProfileBodyOptions {
  std::int32_t value1 = 1;
  LoftProfileBodyConditions conditions;
  ProfileOption profileOption{};
  LoftProfileBodyItemList itemList;
  double tolerance = 1e-5;
  Flag flag1 = 0;
  Flag flag2 = 0;
  Flag flag3 = 0;
  LoftProfileBodyOption option{};
  std::int32_t value2 = 0;
  Word word = 0;
};

struct LoftProfileBodyReportHead {
  LoftProfileBodyResult result{};
  double realValue1 = 0;
  Word word = 0;
  double realValue2 = 0;
  std::int32_t value1 = 0;
};

struct LoftProfileBodyReport {
  LoftProfileBodyResult result{};
  double realValue1 = 0;
  Word word = 0;
  double realValue2 = 0;
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  ResultList results;
};

struct SweepProfileBodiesGroup {
  SweepOption3 option{};
  std::int32_t value = 0;
  Word word1 = 0;
  Word word2 = 0;
  SweepProfileBodiesItem item;
};

/// Unlike the public form, `tolerance` follows `continuity`.
struct SweepProfileBodiesOptions {
  std::int32_t value = 1;
  SweepOption2 option2{};
  SweepOption1 option1{1};
  ProfileOption profileOption{};
  SweepProfileBodiesGroup firstGroup;
  SweepProfileBodiesGroup secondGroup;
  SweepOption4 option4{2};
  double realValue1 = 0;
  Word word = 0;
  double realValue2 = 0;
  Flag flag1 = 0;
  Flag flag2 = 0;
  double realValue3 = 1;
  double realValue4 = 0;
  double realValue5 = 0;
  SweepOption5 option5{};
  ContinuityOrder continuity{};
  double tolerance = 1e-5;
  Flag flag3 = 0;
  SweepOption6 option6{};
};

struct SweepProfileBodiesReportHead {
  SweepProfileBodiesResult result{};
  std::int32_t value1 = 0;
  const void* array1 = nullptr;
  const void* array2 = nullptr;
};

struct SweepProfileBodiesReport {
  SweepProfileBodiesResult result{};
  std::int32_t value1 = 0;
  void* array1 = nullptr;
  void* array2 = nullptr;
  std::int32_t value2 = 0;
  ResultList results;
};

struct ExtrudeBound {
  ExtrudeBoundOption1 option1{};
  Flag flag1 = 1;
  double distance = 0;
  std::int32_t value1 = 0;
  Flag flag2 = 1;
  std::int32_t value2 = 1;
  ExtrudeBoundOption2 option2{};
};

struct ExtrudeBodyOptions {
  std::int32_t value1 = 1;
  ExtrudeBound firstBound;
  ExtrudeBound secondBound;
  std::int32_t value2 = 0;
  Flag flag = 0;
};

}  // namespace tarn
