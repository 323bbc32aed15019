// What the engine and its sessions are started with.
#pragma once

#include "tarn/basic_types.h"
#include "vxapi/engine_types.h"

namespace tarn {

using vxapi::SessionId;
using vxapi::SessionIdList;

struct KernelEngineStartRecord {
  Word value1 = 0;
  Word value2 = 0;
  Word value3 = 0;
  Word value4 = 1;
};

struct KernelSessionStartRecord {
  Word value1 = 0;
  Word value2 = 0;
  Word value3 = 0;
  Word value4 = 1;
};

}  // namespace tarn
