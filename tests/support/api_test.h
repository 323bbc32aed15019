#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "frame/kernel_services.h"
#include "support/scripted_kernel.h"
#include "vxapi/vxapi.h"

namespace vxapi::test {

/// A running engine and one session over the scripted kernel.
class ApiTest : public ::testing::Test {
 protected:
  ApiTest();
  ~ApiTest() override;

  template <class Api>
  Api* Get(ErrorCode (ApiSession::*getter)(Api**)) const {
    Api* api = nullptr;
    (session_->*getter)(&api);
    return api;
  }

  ScriptedKernel kernel_;
  /// The session argument for tests that call converters and adapters directly.
  KernelServices services_{kernel_.Session(), kernel_.Engine()};
  ApiEngine* engine_ = nullptr;
  ApiSession* session_ = nullptr;
  ApiSystem* system_ = nullptr;
};

/// Leaves rubbish where the next call will have its locals.
void SoilStack();

using Names = std::vector<std::string>;
using Numbers = std::vector<std::int64_t>;

/// The number of an enumeration value, to compare with a literal.
template <class T>
std::int64_t Number(T value) {
  return static_cast<std::int64_t>(value);
}

template <class... T>
Numbers NumbersOf(T... values) {
  return {Number(values)...};
}

template <class T>
Numbers NumbersIn(const T* array, int size) {
  Numbers numbers;
  for (int i = 0; array && i < size; ++i) numbers.push_back(Number(array[i]));
  return numbers;
}

/// Some bytes of a record, whether they belong to a field or not.
inline Numbers BytesOf(const void* record, std::size_t offset, int size) {
  return NumbersIn(static_cast<const std::uint8_t*>(record) + offset, size);
}

}  // namespace vxapi::test
