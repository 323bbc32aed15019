// The interfaces through which the kernel calls back, and the records that hold them.
#pragma once

#include <cstdint>

#include "tarn/attribute_types.h"
#include "tarn/basic_types.h"
#include "tarn/engine_types.h"
#include "tarn/entity_types.h"
#include "tarn/error_types.h"
#include "tarn/persistence_types.h"

namespace tarn {

// These three are distinct types, so a handler cannot return a code or an option as its result
// without a cast.
enum class FileIOCallbackCode : std::int32_t {};
enum class FileIOCallbackOption : std::int32_t {};
enum class FileIOCallbackResult : std::int32_t {};

}  // namespace tarn

// The callback interfaces stand outside namespace `tarn`, though their parameter types are inside
// it. Calls go through the virtual table, so both sides must be built with the same methods in the
// same order; adding or moving one shifts the slots after it.
class TarnIApiErrorHandlerCallback {
 public:
  virtual ~TarnIApiErrorHandlerCallback() = default;
  virtual tarn::Status handleError(const tarn::ErrorReport* report) = 0;
};

// Each event passes the entity and an array of `count` attributes. Split, merge and copy add a
// second entity as the last argument. The array is const, so a handler may read the identifiers
// but not replace them.
class TarnIApiAttrDefHandlerCallback {
 public:
  virtual ~TarnIApiAttrDefHandlerCallback() = default;
  // Returns a plain number, not a `Status`, as do the other five events here.
  virtual std::int32_t onSplit(tarn::EntityId entity, std::int32_t count,
                               const tarn::EntityId* attributes, tarn::EntityId newEntity) = 0;
  virtual std::int32_t onMerge(tarn::EntityId entity, std::int32_t count,
                               const tarn::EntityId* attributes, tarn::EntityId mergedEntity) = 0;
  virtual std::int32_t onDelete(tarn::EntityId entity, std::int32_t count,
                                const tarn::EntityId* attributes) = 0;
  virtual std::int32_t onCopy(tarn::EntityId entity, std::int32_t count,
                              const tarn::EntityId* attributes, tarn::EntityId copy) = 0;
  virtual std::int32_t onSave(tarn::EntityId entity, std::int32_t count,
                              const tarn::EntityId* attributes) = 0;
  virtual std::int32_t onLoad(tarn::EntityId entity, std::int32_t count,
                              const tarn::EntityId* attributes) = 0;
};

class TarnIApiAttrDefNameCallback {
 public:
  virtual ~TarnIApiAttrDefNameCallback() = default;
  // The only method here that returns a `Word`. The definition is passed as a const pointer and is
  // not for the handler to change.
  virtual tarn::Word onDefinition(const tarn::AttributeDefinitionDescriptor* definition,
                                  tarn::Word word) = 0;
};

class TarnIApiSessionControllerCallback {
 public:
  virtual ~TarnIApiSessionControllerCallback() = default;
  virtual tarn::Status onStart(tarn::SessionId session) = 0;
  // Alone among the three session events, this one also receives a reason.
  virtual tarn::Status onAbort(tarn::SessionId session, std::int32_t reason) = 0;
  virtual tarn::Status onStop(tarn::SessionId session) = 0;
};

// The two open methods hand back a file number through `file`, and the other methods take that
// number to say which file they mean. An implementation must therefore keep its numbers distinct
// among open files and valid until `close`.
class TarnIApiFileIOCallback {
 public:
  virtual ~TarnIApiFileIOCallback() = default;
  // The name comes with its length, so use `nameLength` and do not count on a terminating null.
  virtual tarn::FileIOCallbackResult openForReading(tarn::FileIOCallbackCode code,
                                                    tarn::FileKind kind, const char* name,
                                                    std::int32_t nameLength, tarn::Flag flag,
                                                    std::int32_t* file) = 0;
  // `buffer` has room for `capacity` characters, and the handler reports through `length` how many
  // it supplied. With a capacity of 4096 and 100 characters left in the file, it stores 100 and
  // sets `length` to 100.
  virtual tarn::FileIOCallbackResult read(tarn::FileIOCallbackCode code, tarn::FileKind kind,
                                          std::int32_t file, std::int32_t capacity, char* buffer,
                                          std::int32_t* length) = 0;
  virtual tarn::FileIOCallbackResult rewind(tarn::FileIOCallbackCode code, tarn::FileKind kind,
                                            std::int32_t file) = 0;
  virtual tarn::FileIOCallbackResult close(tarn::FileIOCallbackCode code, tarn::FileKind kind,
                                           std::int32_t file,
                                           tarn::FileIOCallbackOption option) = 0;
  // Besides the name, this takes a header with a length of its own, which the read counterpart
  // lacks.
  virtual tarn::FileIOCallbackResult openForWriting(tarn::FileIOCallbackCode code,
                                                    tarn::FileKind kind, const char* name,
                                                    std::int32_t nameLength, const char* header,
                                                    std::int32_t headerLength,
                                                    std::int32_t* file) = 0;
  // The length has 64 bits here but 32 in `read`. Narrowing it to `std::int32_t` would corrupt a
  // block longer than 2147483647 characters.
  virtual tarn::FileIOCallbackResult write(tarn::FileIOCallbackCode code, tarn::FileKind kind,
                                           std::int32_t file, const char* buffer,
                                           std::int64_t length) = 0;
};

// The destructor is protected and not virtual, so the object cannot be deleted through this
// interface. Whoever created it must destroy it through its own type.
class TarnIApiSystemMemoryCallback {
 public:
  virtual void* allocate(std::uint64_t size) = 0;
  // Receives only the block, not its size, so an implementation that needs the size must record it
  // in `allocate`.
  virtual void free(void* block) = 0;

 protected:
  ~TarnIApiSystemMemoryCallback() = default;
};

// Creation, destruction, function entry and function exit each have an interface of their own, so
// an object that watches several must derive from each.
class TarnIApiWatchCreateCallback {
 public:
  virtual ~TarnIApiWatchCreateCallback() = default;
  virtual std::int32_t onCreate(tarn::EntityId entity, tarn::EntityClass entityClass) = 0;
};

class TarnIApiWatchDestroyCallback {
 public:
  virtual ~TarnIApiWatchDestroyCallback() = default;
  virtual std::int32_t onDestroy(tarn::EntityId entity, tarn::EntityClass entityClass) = 0;
};

class TarnIApiWatchFunctionEntryCallback {
 public:
  virtual ~TarnIApiWatchFunctionEntryCallback() = default;
  // The name comes without a length, unlike those given to the file callbacks.
  virtual std::int32_t onEntry(const char* function, tarn::Word word) = 0;
};

class TarnIApiWatchFunctionExitCallback {
 public:
  virtual ~TarnIApiWatchFunctionExitCallback() = default;
  virtual std::int32_t onExit(const char* function, tarn::Word word) = 0;
};

namespace tarn {

// Holds a plain pointer and does not own the handler. Copies of the record share one handler,
// which must outlive its last use through them.
struct ErrorHandlerCallbackRecord {
  TarnIApiErrorHandlerCallback* callback = nullptr;
};

using ErrorHandlerCallbacks = ErrorHandlerCallbackRecord;

struct AttributeDefinitionHandler {
  TarnIApiAttrDefHandlerCallback* callback = nullptr;
};

using AttributeDefinitionHandlerCallbacks = AttributeDefinitionHandler;

// The two pointers are independent and start at null, so either can be set without the other. As
// with the records above, destroying this struct does not destroy the handlers.
struct ApiCallbacks {
  TarnIApiSessionControllerCallback* sessionController = nullptr;
  TarnIApiFileIOCallback* fileIO = nullptr;
};

}  // namespace tarn
