#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"
#include "vxapi/callback_types.h"
#include "vxapi/export.h"
#include "vxapi/persistence_types.h"

namespace vxapi {

/// Saves and loads models, partitions and sessions. The kernel reads and writes through the
/// `IFileIOCallback` given to `ApiSession::RegisterApiCallbacks`, which is where each `name` goes.
class VXAPI_EXPORT ApiPersistent {
 public:
  ApiPersistent();
  ApiPersistent(const ApiPersistent&);
  ApiPersistent& operator=(const ApiPersistent&);
  virtual ~ApiPersistent();

  /// Loads the models that were saved under a name. Release `models` with `FreeMemory`.
  virtual ErrorCode LoadModel(const char* name, const LoadModelOptions* options,
                              std::int32_t* count, EntityId** models) = 0;

  /// Saves models under a name.
  virtual ErrorCode SaveModel(std::int32_t count, const EntityId* models, const char* name,
                              const SaveModelOptions* options) = 0;

  /// Loads the partition that was saved under a name.
  virtual ErrorCode LoadPartition(const char* name, const LoadPartitionOptions* options,
                                  EntityId* partition) = 0;

  /// Saves a partition under a name.
  virtual ErrorCode SavePartition(EntityId partition, const char* name,
                                  const SavePartitionOptions* options) = 0;

  /// Loads all that `Save` saved under a name.
  virtual ErrorCode Load(const char* name, const LoadOptions* options) = 0;

  /// Saves the contents of the session under a name.
  virtual ErrorCode Save(const char* name, const SaveOptions* options) = 0;

  /// Loads the context of a session that was saved under a name.
  virtual ErrorCode LoadSessionContext(const char* name) = 0;

  /// The version of what was saved under a name. `version` may be null.
  virtual ErrorCode LoadVersion(const char* name, FileKind kind, LoadVersionResult* version) = 0;

  /// Saves the context of the session under a name.
  virtual ErrorCode SaveSessionContext(const char* name) = 0;

  /// Reserved: each returns `kNotImplemented`.
  virtual ErrorCode UnsupportedOperation1() = 0;
  virtual ErrorCode UnsupportedOperation2() = 0;
  virtual ErrorCode UnsupportedOperation3() = 0;
  virtual ErrorCode UnsupportedOperation4() = 0;
  virtual ErrorCode UnsupportedOperation5() = 0;
};

}  // namespace vxapi
