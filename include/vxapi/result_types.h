// How operations report what they made or changed.
#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"
#include "vxapi/entity_types.h"

namespace vxapi {

/// What a `ResultRecord` reports. Valid: 0-4.
enum class ResultKind : std::int32_t {};

/// What a `GeometryResultRecord` reports. Valid: 0-4.
enum class GeometryResultKind : std::int32_t {};

/// The outcome of a modelling operation. Valid: 0-38.
enum class OperationStatus : std::int32_t {};

struct ResultRecord {
  ResultKind kind{};
  std::int32_t count = 0;
  EntityId* entities = nullptr;
  EntityClass* classes = nullptr;  ///< `count` elements.
  std::int32_t secondValue = 0;
  void* secondArray = nullptr;
};

/// Release with `ApiSystem::FreeResultList`.
struct ResultList {
  std::int32_t count = 0;
  ResultRecord* records = nullptr;  ///< `count` elements.
};

struct GeometryResultRecord {
  GeometryResultKind kind{};
  std::int32_t count = 0;
  EntityId* entities = nullptr;
  EntityClass* classes = nullptr;  ///< `count` elements.
  std::int32_t secondValue = 0;
  void* secondArray = nullptr;
};

/// Release with `ApiSystem::FreeGeometryResultList`.
struct GeometryResultList {
  std::int32_t count = 0;
  GeometryResultRecord* records = nullptr;  ///< `count` elements.
};

/// Holds nothing to release.
struct OperationStatusRecord {
  OperationStatus status{};
  std::int32_t value = 0;
  Word word = 0;
};

}  // namespace vxapi
