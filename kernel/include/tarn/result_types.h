// How operations report what they made or changed.
#pragma once

#include <cstdint>

#include "tarn/basic_types.h"
#include "tarn/entity_types.h"
#include "vxapi/result_types.h"

namespace tarn {

enum class ResultKind : std::int32_t {};
enum class GeometryResultKind : std::int32_t {};
enum class OperationStatus : std::int32_t {};

struct ResultRecord {
  ResultKind kind{};
  std::int32_t count = 0;
  EntityId* entities = nullptr;
  EntityClass* classes = nullptr;
  std::int32_t secondValue = 0;
  void* secondArray = nullptr;
};

struct ResultList {
  std::int32_t count = 0;
  ResultRecord* records = nullptr;
};

struct GeometryResultRecord {
  GeometryResultKind kind{};
  std::int32_t count = 0;
  EntityId* entities = nullptr;
  EntityClass* classes = nullptr;
  std::int32_t secondValue = 0;
  void* secondArray = nullptr;
};

struct GeometryResultList {
  std::int32_t count = 0;
  GeometryResultRecord* records = nullptr;
};

struct OperationStatusRecord {
  OperationStatus status{};
  std::int32_t value = 0;
  Word word = 0;
};

}  // namespace tarn
