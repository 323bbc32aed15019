// The interfaces that a caller implements for the kernel to call, and the records that name them.
//
// These rules hold for every callback, also those of other headers.
//
// One of a kind  The process has one callback object of each interface: the one given last, in any
//                session. All that was registered before, in every session, reaches that one from
//                then on. Giving null, or a registration that fails, does not replace it.
// Lifetime       The object stays yours; keep it alive as long as the kernel may call it. What a
//                callback is given is valid during the call only, and is not yours to release.
// Numbers        A number that is not valid for its enumeration becomes the other side's 0, as
//                vxapi.h says.
// Threads        Do not give an object while another thread gives or runs one of that interface.
// Throwing       A callback must not throw: the exception would pass through the kernel.
// The engine     From inside a callback, do not call `StartEngine`, `StopEngine` or
//                `DeleteSession`: they destroy what the running operation still uses.
// Getters        Where the kernel holds an object of yours, a getter gives you that object. For one
//                of the kernel's own it gives the library's stand-in, of which there is one for
//                each interface: it stands for the kernel's object that a getter found last. You
//                may call either from its replacement, or register it again to put it back. An
//                attribute handler has no stand-in: one of the kernel's own comes back as null.
#pragma once

#include <cstdint>

#include "vxapi/attribute_types.h"
#include "vxapi/basic_types.h"
#include "vxapi/engine_types.h"
#include "vxapi/entity_types.h"
#include "vxapi/error_types.h"
#include "vxapi/persistence_types.h"

namespace vxapi {

/// Hears of the kernel's errors.
class IErrorHandlerCallback {
 public:
  virtual ~IErrorHandlerCallback() = default;

  /// `report` may be null. The kernel gets the result, a code that is not known as 1. If there is
  /// no memory for the report, the kernel gets 1 and this is not called.
  virtual ErrorCode HandleError(const ErrorReport* report) = 0;
};

struct ErrorHandlerCallbackRecord {
  IErrorHandlerCallback* callback = nullptr;
};

using ErrorHandlerCallbacks = ErrorHandlerCallbackRecord;

/// Hears what happens to entities that have attributes of a definition. The object registered
/// last serves every definition that has a handler. Results reach the kernel as they are.
class IAttributeDefinitionHandlerCallback {
 public:
  virtual ~IAttributeDefinitionHandlerCallback() = default;

  /// `newEntity` was split off `entity`.
  virtual std::int32_t OnSplit(EntityId entity, std::int32_t count, const EntityId* attributes,
                               EntityId newEntity) = 0;

  /// `mergedEntity` is merged into `entity`.
  virtual std::int32_t OnMerge(EntityId entity, std::int32_t count, const EntityId* attributes,
                               EntityId mergedEntity) = 0;

  /// `entity` is deleted.
  virtual std::int32_t OnDelete(EntityId entity, std::int32_t count,
                                const EntityId* attributes) = 0;

  /// `entity` was copied.
  virtual std::int32_t OnCopy(EntityId entity, std::int32_t count, const EntityId* attributes,
                              EntityId copy) = 0;

  /// `entity` is saved.
  virtual std::int32_t OnSave(EntityId entity, std::int32_t count, const EntityId* attributes) = 0;

  /// `entity` was loaded.
  virtual std::int32_t OnLoad(EntityId entity, std::int32_t count, const EntityId* attributes) = 0;
};

struct AttributeDefinitionHandler {
  IAttributeDefinitionHandlerCallback* callback = nullptr;
};

using AttributeDefinitionHandlerCallbacks = AttributeDefinitionHandler;

/// Is shown the attribute definitions of a partition that is being loaded.
class IAttributeDefinitionNameCallback {
 public:
  virtual ~IAttributeDefinitionNameCallback() = default;

  /// `definition` may be null. The kernel gets the result as it is. If there is no memory for the
  /// definition, the kernel gets 0 and this is not called.
  virtual Word OnDefinition(const AttributeDefinitionDescriptor* definition, Word word) = 0;
};

struct AttributeDefinitionNameCallbacks {
  IAttributeDefinitionNameCallback* callback = nullptr;
};

/// Follows the life of a session. Its results are discarded: the kernel always gets 0.
class ISessionControllerCallback {
 public:
  virtual ~ISessionControllerCallback() = default;

  /// The session starts.
  virtual ErrorCode OnStart(SessionId session) = 0;

  /// The session abandons an operation.
  virtual ErrorCode OnAbort(SessionId session, std::int32_t reason) = 0;

  /// The session stops.
  virtual ErrorCode OnStop(SessionId session) = 0;
};

/// Valid: 0-5.
enum class FileIOCallbackCode : std::int32_t {};

/// Valid: 1, 2.
enum class FileIOCallbackOption : std::int32_t {};

/// Valid: 0-16, 99.
enum class FileIOCallbackResult : std::int32_t {};

/// Reads and writes the kernel's files. It numbers its open files as it likes.
class IFileIOCallback {
 public:
  virtual ~IFileIOCallback() = default;

  /// Opens an existing file.
  virtual FileIOCallbackResult OpenForReading(FileIOCallbackCode code, FileKind kind,
                                              const char* name, std::int32_t nameLength, Flag flag,
                                              std::int32_t* file) = 0;

  /// Reads at most `capacity` bytes, and says how many it read.
  virtual FileIOCallbackResult Read(FileIOCallbackCode code, FileKind kind, std::int32_t file,
                                    std::int32_t capacity, char* buffer, std::int32_t* length) = 0;

  /// Goes back to the start of a file.
  virtual FileIOCallbackResult Rewind(FileIOCallbackCode code, FileKind kind,
                                      std::int32_t file) = 0;

  /// Closes a file.
  virtual FileIOCallbackResult Close(FileIOCallbackCode code, FileKind kind, std::int32_t file,
                                     FileIOCallbackOption option) = 0;

  /// Opens a new file.
  virtual FileIOCallbackResult OpenForWriting(FileIOCallbackCode code, FileKind kind,
                                              const char* name, std::int32_t nameLength,
                                              const char* header, std::int32_t headerLength,
                                              std::int32_t* file) = 0;

  /// Appends to a file. `length` is the low 32 bits of the kernel's.
  virtual FileIOCallbackResult Write(FileIOCallbackCode code, FileKind kind, std::int32_t file,
                                     const char* buffer, std::int32_t length) = 0;
};

/// What `ApiSession::RegisterApiCallbacks` registers. Either object may be null.
struct ApiCallbacks {
  void* reserved1 = nullptr;
  ISessionControllerCallback* sessionController = nullptr;
  void* reserved2 = nullptr;
  void* reserved3 = nullptr;
  void* reserved4 = nullptr;
  void* reserved5 = nullptr;
  IFileIOCallback* fileIO = nullptr;
  void* reserved6 = nullptr;
};

/// Where the kernel takes its memory from.
class ISystemMemoryCallback {
 public:
  /// A block of `size` bytes, or null.
  virtual void* Allocate(std::uint64_t size) = 0;

  /// Takes a block back.
  virtual void Free(void* block) = 0;

 protected:
  ~ISystemMemoryCallback() = default;
};

struct SystemMemoryCallbacks {
  ISystemMemoryCallback* callback = nullptr;
};

/// Hears of the creation of watched entities. The result reaches the kernel as it is.
class IWatchCreateCallback {
 public:
  virtual ~IWatchCreateCallback() = default;

  virtual std::int32_t OnCreate(EntityId entity, EntityClass entityClass) = 0;
};

struct WatchCreateCallbacks {
  IWatchCreateCallback* callback = nullptr;
};

/// Hears of the destruction of watched entities. The result reaches the kernel as it is.
class IWatchDestroyCallback {
 public:
  virtual ~IWatchDestroyCallback() = default;

  virtual std::int32_t OnDestroy(EntityId entity, EntityClass entityClass) = 0;
};

struct WatchDestroyCallbacks {
  IWatchDestroyCallback* callback = nullptr;
};

/// Hears when a watched function is entered. The result reaches the kernel as it is.
class IWatchFunctionEntryCallback {
 public:
  virtual ~IWatchFunctionEntryCallback() = default;

  /// `function` is the public name if there is one, otherwise the kernel's, or null.
  virtual std::int32_t OnEntry(const char* function, Word word) = 0;
};

struct WatchFunctionEntryCallbacks {
  IWatchFunctionEntryCallback* callback = nullptr;
};

/// Hears when a watched function is left. The result reaches the kernel as it is.
class IWatchFunctionExitCallback {
 public:
  virtual ~IWatchFunctionExitCallback() = default;

  /// `function` is as in `IWatchFunctionEntryCallback`.
  virtual std::int32_t OnExit(const char* function, Word word) = 0;
};

struct WatchFunctionExitCallbacks {
  IWatchFunctionExitCallback* callback = nullptr;
};

}  // namespace vxapi
