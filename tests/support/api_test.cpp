#include "support/api_test.h"

#include <cstring>
#include <new>

/// The library takes its own buffers from here.
void* operator new[](std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  return std::memset(operator new[](size), vxapi::test::kRubbish, size);
}

namespace vxapi::test {

void SoilStack() {
  std::byte stack[8192];
  std::memset(stack, kRubbish, sizeof stack);
  asm volatile("" : : "r"(stack) : "memory");
}

ApiTest::ApiTest() {
  const EngineOptions engineOptions;
  const SessionOptions sessionOptions;
  EXPECT_EQ(StartEngine(&engineOptions, &engine_), 0);
  EXPECT_EQ(engine_->CreateSession(&sessionOptions, &session_), 0);
  system_ = Get(&ApiSession::GetApiSystem);
  kernel_.calls.clear();
}

ApiTest::~ApiTest() {
  StopEngine();
}

}  // namespace vxapi::test
