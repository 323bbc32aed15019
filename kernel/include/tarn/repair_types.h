// Repairs: sewing, and removing faces and redundant entities.
#pragma once

#include <cstdint>

#include "tarn/basic_types.h"
#include "tarn/body_types.h"
#include "tarn/parameter_types.h"
#include "vxapi/repair_types.h"

namespace tarn {

enum class SewOption : std::int32_t {};
enum class FaceRemovalOption : std::int32_t {};
enum class DeleteFacesOption : std::int32_t {};
enum class RedundancyOption1 : std::int32_t {};
enum class RedundancyOption2 : std::int32_t {};
enum class SewOption2 : std::int32_t {};
enum class SewOption3 : std::int32_t {};
enum class SewOption4 : std::int32_t {};
enum class SewOption5 : std::int32_t {};
enum class SewResultKind : std::int32_t {};
enum class KnitOption : std::int32_t {};
enum class KnitApplyResultEnum1 : std::int32_t {};
enum class FillHoleOption1 : std::int32_t {};
enum class FillHoleOption2 : std::int32_t {};
enum class FillHoleResult : std::int32_t {};
enum class RepairBodyResult : std::int32_t {};
enum class RepairShellsOption : std::int32_t {};
enum class RepairShellsResult : std::int32_t {};
enum class DeleteFacesOption2 : std::int32_t {};
enum class DeleteFacesOption3 : std::int32_t {};
enum class OptimiseEdgeOption1 : std::int32_t {};
enum class OptimiseEdgeOption2 : std::int32_t {};
enum class OptimiseEdgeResult : std::int32_t {};
enum class OptimiseVertexOption : std::int32_t {};
enum class OptimiseVertexResult : std::int32_t {};
enum class IdentifyRedundantOption : std::int32_t {};

using vxapi::DeleteEdgesOptions;
using vxapi::FaceDeleteFromSheetOptions;
using vxapi::FindKnitPatternOptions;
using vxapi::KnitPattern;
using vxapi::RepairEdgeOptions;
using vxapi::RepairFaceOptions;

struct SewOptions {
  std::int32_t value = 0;
  Flag flag1 = 0;
  Flag flag2 = 0;
  SewOption option1{3};
  SewOption2 option2{};
  SewOption3 option3{};
  SewOption4 option4{1};
  SewOption5 option5{};
};

struct SewResultItem {
  SewResultKind kind{};
  Word word = 0;
  std::int32_t value = 0;
};

struct KnitOptions {
  std::int32_t value = 0;
  KnitOption option{};
};

struct KnitApplyOptions {
  std::int32_t value = 0;
  SewOption option{3};
  Flag flag1 = 1;
  Flag flag2 = 1;
};

struct KnitApplyResult {
  std::int32_t value = 0;
  Word word = 0;
  KnitApplyResultEnum1 outcome{};
};

struct FillHoleOptions {
  std::int32_t value = 0;
  FillHoleOption1 option1{};
  Flag flag = 1;
  FillHoleOption2 option2{};
  ContinuityOrder continuity{4};
  std::int32_t count1 = 0;
  const void* array1 = nullptr;
  std::int32_t count2 = 0;
  const void* array2 = nullptr;
};

/// The two fixed flags have no public counterpart, and are always false.
struct RepairBodyOptions {
  std::int32_t value = 0;
  double realValue = 0;
  Flag fixedFlag1 = 0;
  Flag flag = 0;
  Flag fixedFlag2 = 0;
};

struct RepairShellsOptions {
  std::int32_t value = 0;
  BodyType bodyType{8};
  RepairShellsOption option{};
};

struct DeleteFacesOptions {
  std::int32_t value = 0;
  FaceRemovalOption removalOption{4};
  DeleteFacesOption2 option2{2};
  Flag flag1 = 1;
  Flag flag2 = 0;
  DeleteFacesOption option1{};
  DeleteFacesOption3 option3{};
};

struct OptimiseEdgeOptions {
  std::int32_t value = 0;
  double realValue = 0;
  OptimiseEdgeOption1 option1{};
  OptimiseEdgeOption2 option2{};
};

struct OptimiseVertexOptions {
  std::int32_t value = 0;
  double realValue = 0;
  OptimiseVertexOption option{};
};

struct DeleteRedundantOptions {
  std::int32_t value = 0;
  RedundancyOption1 option1{3};
  RedundancyOption2 option2{1};
  std::int32_t value2 = 0;
  Word word = 0;
};

struct IdentifyRedundantOptions {
  std::int32_t value = 0;
  RedundancyOption1 option1{3};
  RedundancyOption2 option2{1};
  IdentifyRedundantOption option3{};
};

}  // namespace tarn
