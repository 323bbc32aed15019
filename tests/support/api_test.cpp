#include "support/api_test.h"

namespace vxapi::test {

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
