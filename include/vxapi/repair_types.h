// Repairs: sewing, and removing faces and redundant entities.
#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"
#include "vxapi/body_types.h"
#include "vxapi/parameter_types.h"

namespace vxapi {

/// Valid: 0-3.
enum class SewOption : std::int32_t {};

/// Valid: 0-4.
enum class FaceRemovalOption : std::int32_t {};

/// Valid: 0, 1.
enum class DeleteFacesOption : std::int32_t {};

/// Valid: 0-3.
enum class RedundancyOption1 : std::int32_t {};

/// Valid: 0-2.
enum class RedundancyOption2 : std::int32_t {};

/// Valid: 0.
enum class SewOption2 : std::int32_t {};

/// Valid: 0.
enum class SewOption3 : std::int32_t {};

/// Valid: 1.
enum class SewOption4 : std::int32_t {};

/// Valid: 0.
enum class SewOption5 : std::int32_t {};

/// Valid: 0-3.
enum class SewResultKind : std::int32_t {};

/// Valid: 0-3.
enum class KnitOption : std::int32_t {};

/// Valid: 0-2.
enum class KnitApplyResultEnum1 : std::int32_t {};

/// Valid: 2.
enum class FillHoleOption1 : std::int32_t {};

/// Valid: 0, 3.
enum class FillHoleOption2 : std::int32_t {};

/// Valid: 0-6.
enum class FillHoleResult : std::int32_t {};

/// Valid: 0-3.
enum class RepairBodyResult : std::int32_t {};

/// Valid: 0, 1.
enum class RepairShellsOption : std::int32_t {};

/// Valid: 0-2.
enum class RepairShellsResult : std::int32_t {};

/// Valid: 0-2.
enum class DeleteFacesOption2 : std::int32_t {};

/// Valid: 0-2.
enum class DeleteFacesOption3 : std::int32_t {};

/// Valid: 0, 1.
enum class OptimiseEdgeOption1 : std::int32_t {};

/// Valid: 0, 1.
enum class OptimiseEdgeOption2 : std::int32_t {};

/// Valid: 0, 1.
enum class OptimiseEdgeResult : std::int32_t {};

/// Valid: 0, 1.
enum class OptimiseVertexOption : std::int32_t {};

/// Valid: 0, 1.
enum class OptimiseVertexResult : std::int32_t {};

/// Valid: 0, 1.
enum class IdentifyRedundantOption : std::int32_t {};

struct SewOptions {
  std::int32_t value = 0;
  Flag reserved1 = 0;
  Flag flag1 = 0;
  Flag flag2 = 0;
  SewOption option1{};
  std::int32_t reserved2 = 0;
  SewOption2 option2{};
  SewOption3 option3{};
  SewOption4 option4{};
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

struct FindKnitPatternOptions {
  std::int32_t value = 0;
};

/// Release with `ApiSystem::FreeNestedArrayRecord7`.
struct KnitPattern {
  std::int32_t value = 0;
  void* array1 = nullptr;
  void* array2 = nullptr;
  std::int32_t value2 = 0;
  void* array3 = nullptr;
};
using NestedArrayRecord7 = KnitPattern;

struct KnitApplyOptions {
  std::int32_t value = 0;
  SewOption option{};
  Flag flag1 = 0;
  Flag flag2 = 0;
};

struct KnitApplyResult {
  std::int32_t value = 0;
  Word word = 0;
  KnitApplyResultEnum1 outcome{};
};

/// The kernel reads both arrays in place, and they stay yours.
struct FillHoleOptions {
  std::int32_t value = 0;
  FillHoleOption1 option1{};
  std::int32_t reserved1 = 0;
  Flag flag = 0;
  FillHoleOption2 option2{};
  ContinuityOrder continuity{};
  std::int32_t count1 = 0;
  const void* array1 = nullptr;  ///< `count1` elements.
  std::int32_t reserved2 = 0;
  std::int32_t count2 = 0;
  const void* array2 = nullptr;  ///< `count2` elements.
  std::int32_t reserved3 = 0;
};

struct RepairBodyOptions {
  std::int32_t value = 0;
  double realValue = 0;
  Flag flag = 0;
};

struct RepairShellsOptions {
  std::int32_t value = 0;
  BodyType bodyType{};
  RepairShellsOption option{};
};

struct RepairEdgeOptions {
  std::int32_t value = 0;
  Flag flag1 = 0;
  double realValue = 0;
  Flag flag2 = 0;
  Flag flag3 = 0;
};

struct RepairFaceOptions {
  std::int32_t value = 0;
  Flag flag1 = 0;
  Flag flag2 = 0;
};

struct FaceDeleteFromSheetOptions {
  std::int32_t value = 0;
  Flag flag = 0;
};

struct DeleteEdgesOptions {
  std::int32_t value = 0;
};

struct DeleteFacesOptions {
  std::int32_t value = 0;
  FaceRemovalOption removalOption{};
  DeleteFacesOption2 option2{};
  Flag flag1 = 0;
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
  RedundancyOption1 option1{};
  RedundancyOption2 option2{};
  std::int32_t reserved = 0;
  std::int32_t value2 = 0;
  Word word = 0;
};

struct IdentifyRedundantOptions {
  std::int32_t value = 0;
  RedundancyOption1 option1{};
  RedundancyOption2 option2{};
  std::int32_t reserved1 = 0;
  IdentifyRedundantOption option3{};
  std::int32_t reserved2 = 0;
};

}  // namespace vxapi
