// Callback objects that write down each call as a line: its name, and then its arguments.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "frame/memory.h"
#include "support/api_test.h"

namespace vxapi::test {

struct Recorder {
  template <class... Arguments>
  void Record(const char* name, const Arguments&... arguments) {
    calls.push_back((std::string(name) + ... + (" " + Text(arguments))));
  }

  /// A pointer shows as what it points to, or as "null".
  template <class T>
  static std::string Text(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
      return value;
    } else if constexpr (std::is_same_v<T, const char*>) {
      return value ? "'" + std::string(value) + "'" : "null";
    } else if constexpr (std::is_pointer_v<T>) {
      return value ? Text(*value) : "null";
    } else if constexpr (requires { value.entries; }) {
      return List(value.entries, value.count);
    } else if constexpr (requires { value.word; }) {
      return Text(value.kind) + ":" + Text(value.word);
    } else {
      return std::to_string(Number(value));
    }
  }

  template <class T>
  static std::string List(const T* array, std::int32_t count) {
    if (!array) return "null";
    std::string text;
    for (std::size_t i = 0; i < frame::ElementCount(count); ++i) {
      text += (i == 0 ? "" : ",") + Text(array[i]);
    }
    return "[" + text + "]";
  }

  Names calls;
  /// What every operation answers.
  std::int32_t answer = 0;

 protected:
  template <class Result = std::int32_t, class... Arguments>
  Result Answer(const char* name, const Arguments&... arguments) {
    Record(name, arguments...);
    return static_cast<Result>(answer);
  }
};

struct RecordingErrorHandler : IErrorHandlerCallback, Recorder {
  ErrorCode HandleError(const ErrorReport* report) override {
    if (!report) return Answer("HandleError");
    EXPECT_EQ(report->reserved, 0);
    return Answer("HandleError", +report->text4, report->code, report->value1);
  }
};

/// A handler of the kernel's own, which was not registered through the library.
struct KernelErrorHandler : TarnIApiErrorHandlerCallback, Recorder {
  tarn::Status handleError(const tarn::ErrorReport* report) override {
    if (!report) return Answer<tarn::Status>("handleError");
    return Answer<tarn::Status>("handleError", +report->text4, report->code, report->value1);
  }
};

/// Its one block is the object itself.
struct RecordingAllocator : ISystemMemoryCallback, Recorder {
  void* Allocate(std::uint64_t size) override {
    Record("Allocate", size);
    return this;
  }
  void Free(void* block) override { Record("Free", block == this); }
};

struct KernelAllocator : TarnIApiSystemMemoryCallback, Recorder {
  void* allocate(std::uint64_t size) override {
    Record("allocate", size);
    return this;
  }
  void free(void* block) override { Record("free", block == this); }
};

struct RecordingController : ISessionControllerCallback, Recorder {
  ErrorCode OnStart(SessionId session) override { return Answer("OnStart", session); }
  ErrorCode OnAbort(SessionId session, std::int32_t reason) override {
    return Answer("OnAbort", session, reason);
  }
  ErrorCode OnStop(SessionId session) override { return Answer("OnStop", session); }
};

struct RecordingFileIO : IFileIOCallback, Recorder {
  using Code = FileIOCallbackCode;
  using Result = FileIOCallbackResult;

  Result OpenForReading(Code code, FileKind kind, const char* name, std::int32_t nameLength,
                        Flag flag, std::int32_t* file) override {
    return Answer<Result>("OpenForReading", code, kind, name, nameLength, flag, file);
  }
  Result Read(Code code, FileKind kind, std::int32_t file, std::int32_t capacity, char* buffer,
              std::int32_t* length) override {
    return Answer<Result>("Read", code, kind, file, capacity, buffer, length);
  }
  Result Rewind(Code code, FileKind kind, std::int32_t file) override {
    return Answer<Result>("Rewind", code, kind, file);
  }
  Result Close(Code code, FileKind kind, std::int32_t file, FileIOCallbackOption option) override {
    return Answer<Result>("Close", code, kind, file, option);
  }
  Result OpenForWriting(Code code, FileKind kind, const char* name, std::int32_t nameLength,
                        const char* header, std::int32_t headerLength,
                        std::int32_t* file) override {
    return Answer<Result>("OpenForWriting", code, kind, name, nameLength, header, headerLength,
                          file);
  }
  Result Write(Code code, FileKind kind, std::int32_t file, const char* buffer,
               std::int32_t length) override {
    return Answer<Result>("Write", code, kind, file, buffer, length);
  }
};

/// For operations that answer through their last argument, which must start at 0.
struct OutputRecorder : Recorder {
  template <class Result, class... Arguments>
  void AnswerIn(Result* result, const char* name, const Arguments&... arguments) {
    EXPECT_EQ(Number(*result), 0);
    *result = Answer<Result>(name, arguments...);
  }
};

struct RecordingGraphicOutput : IGraphicOutputCallbacks, OutputRecorder {
  using Code = const GraphicOutputCode*;
  using Result = GraphicOutputReturnCode*;

  void Begin(Code code, std::int32_t value, Word word, const GraphicOutputSlot0Option* option,
             Result result) override {
    AnswerIn(result, "Begin", code, value, word, option);
  }
  void OutputPrimitive(std::int32_t a, Word b, std::int32_t c, Word d, std::int32_t e,
                       const GraphicOutputSlot1Data* data, Result result) override {
    AnswerIn(result, "OutputPrimitive", a, b, c, d, e, data->kind, data->value1, data->value2);
  }
  void OutputSegment(Code code, std::int32_t a, Word b, std::int32_t c, Word d, std::int32_t e,
                     const GraphicOutputSlot2Data* data, Result result) override {
    AnswerIn(result, "OutputSegment", code, a, b, c, d, e, data->option1, data->option2,
             data->option3, data->option4);
  }
  void OpenGroup(Code code, std::int32_t a, Word b, std::int32_t c, Word d, std::int32_t e, Word f,
                 Result result) override {
    AnswerIn(result, "OpenGroup", code, a, b, c, d, e, f);
  }
  void CloseGroup(Code code, std::int32_t a, Word b, std::int32_t c, Word d, std::int32_t e, Word f,
                  Result result) override {
    AnswerIn(result, "CloseGroup", code, a, b, c, d, e, f);
  }
};

struct RecordingLegacyOutput : ILegacyGraphicOutputCallbacks, OutputRecorder {
  using Result = LegacyGoReturnCode*;

  void OpenGroup(const LegacyGoSlot0Code* code, std::int32_t value, std::int32_t count, Word a,
                 const LegacyGoSlot0Item* items, Word b, const LegacyGoSlot0Data* data,
                 Result result) override {
    AnswerIn(result, "OpenGroup", code, value, count, a, List(items, count), b, data);
  }
  void CloseGroup(const LegacyGoSlot0Code* code, std::int32_t value, std::int32_t count, Word a,
                  const LegacyGoSlot0Item* items, Word b, const LegacyGoSlot0Data* data,
                  Result result) override {
    AnswerIn(result, "CloseGroup", code, value, count, a, List(items, count), b, data);
  }
  void Begin(const LegacyGoSlot2Code* code, std::int32_t a, std::int32_t b,
             const LegacyGoSlot2Option* option, Result result) override {
    AnswerIn(result, "Begin", code, a, b, option);
  }
  void OutputPrimitive(const LegacyGoSlot3Code* code, std::int32_t value, std::int32_t count,
                       Word a, const LegacyGoSlot3Item* items, Word b,
                       const LegacyGoSlot3Data* data, Result result) override {
    AnswerIn(result, "OutputPrimitive", code, value, count, a, List(items, count), b, data);
  }
  void OutputSegment(const LegacyGoSlot4Code* code, std::int32_t value, std::int32_t count, Word a,
                     const LegacyGoSlot4Item* items, Word b, const LegacyGoSlot4Data* data,
                     Result result) override {
    AnswerIn(result, "OutputSegment", code, value, count, a, List(items, count), b, data);
  }
  void End(const LegacyGoSlot5Code* code, std::int32_t value, const LegacyGoSlot5Option* option,
           Word word, const LegacyGoSlot5Data* data, Result result) override {
    AnswerIn(result, "End", code, value, option, word, data);
  }
};

}  // namespace vxapi::test
