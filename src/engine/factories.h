// The engine makes sessions, and each session has an engine of its own.
#pragma once

#include <memory>

#include "tarn/interfaces.h"
#include "vxapi/engine.h"
#include "vxapi/session.h"

namespace vxapi {

std::unique_ptr<ApiEngine> MakeApiEngine(KernelEngineInterface* engine);
std::unique_ptr<ApiSession> MakeApiSession(KernelSessionInterface* session,
                                           KernelEngineInterface* engine);

}  // namespace vxapi
