// The adapters of the watches on entities and functions.
#pragma once

#include <cstdint>

#include "callbacks/adapter.h"
#include "callbacks/function_names.h"
#include "convert/entity_mappings.h"
#include "tarn/callback_types.h"
#include "vxapi/callback_types.h"

namespace vxapi {

class InnerTarnIApiWatchCreateCallback final
    : public Adapter<TarnIApiWatchCreateCallback, IWatchCreateCallback> {
 public:
  std::int32_t onCreate(tarn::EntityId entity, tarn::EntityClass entityClass) override {
    return Forward(&Wrapped::OnCreate, entity, In(entityClass));
  }
};

class InnerTarnIApiWatchDestroyCallback final
    : public Adapter<TarnIApiWatchDestroyCallback, IWatchDestroyCallback> {
 public:
  std::int32_t onDestroy(tarn::EntityId entity, tarn::EntityClass entityClass) override {
    return Forward(&Wrapped::OnDestroy, entity, In(entityClass));
  }
};

class InnerTarnIApiWatchFunctionEntryCallback final
    : public Adapter<TarnIApiWatchFunctionEntryCallback, IWatchFunctionEntryCallback> {
 public:
  std::int32_t onEntry(const char* function, tarn::Word word) override {
    return Forward(&Wrapped::OnEntry, PublicFunctionName(function), word);
  }
};

class InnerTarnIApiWatchFunctionExitCallback final
    : public Adapter<TarnIApiWatchFunctionExitCallback, IWatchFunctionExitCallback> {
 public:
  std::int32_t onExit(const char* function, tarn::Word word) override {
    return Forward(&Wrapped::OnExit, PublicFunctionName(function), word);
  }
};

VXAPI_CALLBACK(InnerTarnIApiWatchCreateCallback);
VXAPI_CALLBACK(InnerTarnIApiWatchDestroyCallback);
VXAPI_CALLBACK(InnerTarnIApiWatchFunctionEntryCallback);
VXAPI_CALLBACK(InnerTarnIApiWatchFunctionExitCallback);

inline constexpr adapters::Converter<const WatchCreateCallbacks, TarnIApiWatchCreateCallback>
    ConvertWatchCreateCallbackToKernel;
inline constexpr adapters::Converter<const WatchDestroyCallbacks, TarnIApiWatchDestroyCallback>
    ConvertWatchDestroyCallbackToKernel;
inline constexpr adapters::Converter<const WatchFunctionEntryCallbacks,
                                     TarnIApiWatchFunctionEntryCallback>
    ConvertWatchFunctionEntryCallbackToKernel;
inline constexpr adapters::Converter<const WatchFunctionExitCallbacks,
                                     TarnIApiWatchFunctionExitCallback>
    ConvertWatchFunctionExitCallbackToKernel;

}  // namespace vxapi
