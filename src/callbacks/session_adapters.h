// The adapters of the session controller and of file input and output.
#pragma once

#include <cstdint>

#include "callbacks/adapter.h"
#include "convert/persistence_mappings.h"
#include "tarn/callback_types.h"
#include "vxapi/callback_types.h"

namespace vxapi {

VXAPI_ENUM(FileIOCallbackCode, Identity(0, 5));
VXAPI_ENUM(FileIOCallbackResult, Identity(0, 16), Identity(99, 99));

// The two converters of this enumeration take no session.
VXAPI_MAPPING(FileIOCallbackOption, tarn::FileIOCallbackOption,
              EnumTable<Public, Kernel, SortEntries(Identity(1, 2))>);

inline void ConvertFileIOCallbackOptionToKernel(const FileIOCallbackOption* from,
                                                tarn::FileIOCallbackOption* to) {
  *to = In(*from);
}

inline void ConvertFileIOCallbackOptionFromKernel(const tarn::FileIOCallbackOption* from,
                                                  FileIOCallbackOption* to) {
  *to = In(*from);
}

/// A controller has no say in what the session does: its results are discarded, both ways.
class InnerTarnIApiSessionControllerCallback final
    : public Adapter<TarnIApiSessionControllerCallback, ISessionControllerCallback> {
 public:
  tarn::Status onStart(tarn::SessionId session) override {
    Forward(&Wrapped::OnStart, session);
    return tarn::Status::kSuccess;
  }

  tarn::Status onAbort(tarn::SessionId session, std::int32_t reason) override {
    Forward(&Wrapped::OnAbort, session, reason);
    return tarn::Status::kSuccess;
  }

  tarn::Status onStop(tarn::SessionId session) override {
    Forward(&Wrapped::OnStop, session);
    return tarn::Status::kSuccess;
  }
};

class InnerISessionControllerCallback final
    : public Adapter<ISessionControllerCallback, TarnIApiSessionControllerCallback> {
 public:
  ErrorCode OnStart(SessionId session) override {
    Forward(&Wrapped::onStart, session);
    return kSuccess;
  }

  ErrorCode OnAbort(SessionId session, std::int32_t reason) override {
    Forward(&Wrapped::onAbort, session, reason);
    return kSuccess;
  }

  ErrorCode OnStop(SessionId session) override {
    Forward(&Wrapped::onStop, session);
    return kSuccess;
  }
};

class InnerTarnIApiFileIOCallback final : public Adapter<TarnIApiFileIOCallback, IFileIOCallback> {
 public:
  tarn::FileIOCallbackResult openForReading(tarn::FileIOCallbackCode code, tarn::FileKind kind,
                                            const char* name, std::int32_t nameLength,
                                            tarn::Flag flag, std::int32_t* file) override {
    return In(Forward(&Wrapped::OpenForReading, In(code), In(kind), name, nameLength, flag, file));
  }

  tarn::FileIOCallbackResult read(tarn::FileIOCallbackCode code, tarn::FileKind kind,
                                  std::int32_t file, std::int32_t capacity, char* buffer,
                                  std::int32_t* length) override {
    return In(Forward(&Wrapped::Read, In(code), In(kind), file, capacity, buffer, length));
  }

  tarn::FileIOCallbackResult rewind(tarn::FileIOCallbackCode code, tarn::FileKind kind,
                                    std::int32_t file) override {
    return In(Forward(&Wrapped::Rewind, In(code), In(kind), file));
  }

  tarn::FileIOCallbackResult close(tarn::FileIOCallbackCode code, tarn::FileKind kind,
                                   std::int32_t file, tarn::FileIOCallbackOption option) override {
    return In(Forward(&Wrapped::Close, In(code), In(kind), file, In(option)));
  }

  tarn::FileIOCallbackResult openForWriting(tarn::FileIOCallbackCode code, tarn::FileKind kind,
                                            const char* name, std::int32_t nameLength,
                                            const char* header, std::int32_t headerLength,
                                            std::int32_t* file) override {
    return In(Forward(&Wrapped::OpenForWriting, In(code), In(kind), name, nameLength, header,
                      headerLength, file));
  }

  tarn::FileIOCallbackResult write(tarn::FileIOCallbackCode code, tarn::FileKind kind,
                                   std::int32_t file, const char* buffer,
                                   std::int64_t length) override {
    return In(Forward(&Wrapped::Write, In(code), In(kind), file, buffer,
                      static_cast<std::int32_t>(length)));
  }
};

class InnerIFileIOCallback final : public Adapter<IFileIOCallback, TarnIApiFileIOCallback> {
 public:
  FileIOCallbackResult OpenForReading(FileIOCallbackCode code, FileKind kind, const char* name,
                                      std::int32_t nameLength, Flag flag,
                                      std::int32_t* file) override {
    return In(Forward(&Wrapped::openForReading, In(code), In(kind), name, nameLength, flag, file));
  }

  FileIOCallbackResult Read(FileIOCallbackCode code, FileKind kind, std::int32_t file,
                            std::int32_t capacity, char* buffer, std::int32_t* length) override {
    return In(Forward(&Wrapped::read, In(code), In(kind), file, capacity, buffer, length));
  }

  FileIOCallbackResult Rewind(FileIOCallbackCode code, FileKind kind, std::int32_t file) override {
    return In(Forward(&Wrapped::rewind, In(code), In(kind), file));
  }

  FileIOCallbackResult Close(FileIOCallbackCode code, FileKind kind, std::int32_t file,
                             FileIOCallbackOption option) override {
    return In(Forward(&Wrapped::close, In(code), In(kind), file, In(option)));
  }

  FileIOCallbackResult OpenForWriting(FileIOCallbackCode code, FileKind kind, const char* name,
                                      std::int32_t nameLength, const char* header,
                                      std::int32_t headerLength, std::int32_t* file) override {
    return In(Forward(&Wrapped::openForWriting, In(code), In(kind), name, nameLength, header,
                      headerLength, file));
  }

  FileIOCallbackResult Write(FileIOCallbackCode code, FileKind kind, std::int32_t file,
                             const char* buffer, std::int32_t length) override {
    return In(Forward(&Wrapped::write, In(code), In(kind), file, buffer,
                      static_cast<std::int64_t>(length)));
  }
};

VXAPI_CALLBACK(InnerTarnIApiSessionControllerCallback, InnerISessionControllerCallback);
VXAPI_CALLBACK(InnerTarnIApiFileIOCallback, InnerIFileIOCallback);

VXAPI_RECORD(ApiCallbacks, PublicOnly(reserved1), Value(sessionController), PublicOnly(reserved2),
             PublicOnly(reserved3), PublicOnly(reserved4), PublicOnly(reserved5), Value(fileIO),
             PublicOnly(reserved6), SingleToKernel);

inline constexpr adapters::Converter<ISessionControllerCallback, TarnIApiSessionControllerCallback>
    ConvertSessionControllerCallbackToKernel;
inline constexpr adapters::Converter<TarnIApiSessionControllerCallback, ISessionControllerCallback>
    ConvertSessionControllerCallbackFromKernel;
inline constexpr adapters::Converter<IFileIOCallback, TarnIApiFileIOCallback>
    ConvertFileIOCallbackToKernel;
inline constexpr adapters::Converter<TarnIApiFileIOCallback, IFileIOCallback>
    ConvertFileIOCallbackFromKernel;

}  // namespace vxapi
