// The settings and the state of a session.
#pragma once

#include <cstdint>

#include "tarn/basic_types.h"
#include "tarn/entity_types.h"
#include "vxapi/session_types.h"

namespace tarn {

enum class BehaviourKind : std::int32_t {};
enum class FacetGeometryFlag : std::uint8_t {};
enum class SmpSetting : std::int32_t {};
enum class BulletinBoardStatus : std::int32_t {};
enum class ThreadChainOption : std::int32_t {};
enum class ThreadChainState : std::int32_t {};
enum class AbortOption : std::int32_t {};
enum class SetBehaviourResult : std::int32_t {};
enum class BulletinBoardEvent : std::int32_t {};
enum class SpareEnumeration : std::int32_t {};

using vxapi::GotoMarkItem;
using vxapi::GotoMarkResult;
using vxapi::JournallingOptions;
using vxapi::KernelVersionInfo;
using vxapi::SessionStartOptions;

struct BehaviourRecord {
  BehaviourKind kind{};
  std::int32_t value = 0;
};

struct BulletinBoardSettings {
  EntityClassList lists[9] = {};
};

struct KernelVersionRecord {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  std::int32_t value3 = 0;
  std::int32_t value4 = 0;
};

struct GotoMarkOptions {
  Flag flag = 0;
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

}  // namespace tarn
