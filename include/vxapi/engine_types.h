// Options and results of the entry points and the engine.
#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"

namespace vxapi {

/// The kernel's name for a session.
using SessionId = std::int32_t;

struct EngineOptions {
  Word value1 = 0;
  Word value2 = 0;
};

struct SessionOptions {
  Word value1 = 0;
  Word value2 = 0;
};

/// Release `ids` with `ApiSystem::FreeMemory`.
struct SessionIdList {
  std::int32_t count = 0;
  SessionId* ids = nullptr;  ///< `count` elements.
};

}  // namespace vxapi
