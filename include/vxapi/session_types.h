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

}  // namespace vxapi
