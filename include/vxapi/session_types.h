// The settings and the state of a session.
#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"
#include "vxapi/entity_types.h"

namespace vxapi {

/// Valid: 0, 2.
enum class BehaviourKind : std::int32_t {};

/// Whether facet geometry is enabled. Valid: 0, 1.
enum class FacetGeometryFlag : std::int32_t {};

/// How the kernel uses several processors. Valid: 0-2.
enum class SmpSetting : std::int32_t {};

/// Valid: 0-2.
enum class BulletinBoardStatus : std::int32_t {};

/// Valid: 0, 1.
enum class ThreadChainOption : std::int32_t {};

/// Valid: 0-2.
enum class ThreadChainState : std::int32_t {};

/// Valid: 0-2.
enum class AbortOption : std::int32_t {};

/// Valid: 0, 1.
enum class SetBehaviourResult : std::int32_t {};

/// What happened to an entity. Valid: 0-9.
enum class BulletinBoardEvent : std::int32_t {};

/// No operation uses this. Valid: 0-6.
enum class SpareEnumeration : std::int32_t {};

struct BehaviourRecord {
  BehaviourKind kind{};
  std::int32_t value = 0;
};

/// Nine independent lists. Where an operation filled them, release the `classes` of each with
/// `ApiSystem::FreeMemory`.
struct BulletinBoardSettings {
  EntityClassList lists[9] = {};
};

/// The kernel's version numbers, in its own order.
struct KernelVersionRecord {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  std::int32_t value3 = 0;
  std::int32_t reserved[6] = {};
};

/// The first three numbers of a `KernelVersionRecord`.
struct KernelVersionInfo {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  std::int32_t value3 = 0;
};

struct JournallingOptions {
  std::int32_t value1 = 0;
  Flag flag = 0;
  std::int32_t value2 = 0;
};

struct SessionStartOptions {
  std::int32_t value1 = 0;
  Word word1 = 0;
  std::int32_t value2 = 0;
  Word word2 = 0;
};

struct GotoMarkOptions {
  std::int32_t reserved = 0;
  std::int32_t option = 0;  ///< 1 sets the kernel's flag; any other number clears it.
};

struct GotoMarkItem {
  std::int32_t value1 = 0;
  void* array1 = nullptr;
  std::int32_t value2 = 0;
  void* array2 = nullptr;
  std::int32_t value3 = 0;
  void* array3 = nullptr;
};

/// Release with `ApiSystem::FreeGotoMarkResult`.
struct GotoMarkResult {
  std::int32_t count = 0;
  void* array = nullptr;
  GotoMarkItem* items = nullptr;  ///< `count` elements.
};

struct SmpResult {
  SmpSetting setting{};
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
};

struct SmpOptions {
  std::int32_t value1 = 0;
  SmpSetting setting{};
  std::int32_t value2 = 0;
};

struct ThreadChainOptions {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  ThreadChainOption option{};
};

}  // namespace vxapi
