// The adapters of the memory callbacks.
#pragma once

#include <cstdint>

#include "callbacks/adapter.h"
#include "tarn/callback_types.h"
#include "vxapi/callback_types.h"

namespace vxapi {

class InnerTarnIApiSystemMemoryCallback final
    : public Adapter<TarnIApiSystemMemoryCallback, ISystemMemoryCallback> {
 public:
  void* allocate(std::uint64_t size) override { return Forward(&Wrapped::Allocate, size); }

  void free(void* block) override { Forward(&Wrapped::Free, block); }
};

class InnerISystemMemoryCallback final
    : public Adapter<ISystemMemoryCallback, TarnIApiSystemMemoryCallback> {
 public:
  void* Allocate(std::uint64_t size) override { return Forward(&Wrapped::allocate, size); }

  void Free(void* block) override { Forward(&Wrapped::free, block); }
};

VXAPI_CALLBACK(InnerTarnIApiSystemMemoryCallback, InnerISystemMemoryCallback);

inline constexpr adapters::Converter<const SystemMemoryCallbacks, TarnIApiSystemMemoryCallback>
    ConvertSystemMemoryCallbackToKernel;

inline void ConvertSystemMemoryCallbackFromKernel(const KernelServices* session,
                                                  TarnIApiSystemMemoryCallback* from,
                                                  SystemMemoryCallbacks* const* to) {
  frame::Convert(session, from, (*to)->callback);
}

}  // namespace vxapi
