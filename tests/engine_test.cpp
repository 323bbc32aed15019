#include <cstring>
#include <set>

#include "support/sweep.h"

namespace vxapi::test {
namespace {

class EngineTest : public SweepTest {
 protected:
  const EngineOptions engineOptions_{11, 12};
  const SessionOptions sessionOptions_{21, 22};
};

TEST_F(EngineTest, Sweep) {
  Sweep(engine_, 3,
        {TestedByHand(&ApiEngine::CreateSession), TestedByHand(&ApiEngine::DeleteSession),
         TestedByHand(&ApiEngine::GetSessionIds)});
}

TEST_F(EngineTest, SecondStartReplacesTheEngineWithoutStoppingTheKernel) {
  ApiEngine* second = nullptr;
  EXPECT_EQ(StartEngine(&engineOptions_, &second), 0);
  EXPECT_NE(second, nullptr);
  EXPECT_NE(second, engine_);
  EXPECT_EQ(kernel_.calls, Names{"startEngine"});
  const auto& record = kernel_.lifecycle.engineRecord;
  EXPECT_EQ(NumbersOf(record.value1, record.value2, record.value3, record.value4),
            (Numbers{11, 12, 0, 1}));
}

TEST_F(EngineTest, FailedStartGivesNullAndKeepsTheRunningEngine) {
  const struct {
    std::int32_t status;
    bool givesEngine;
    ErrorCode code;
  } cases[] = {{300, true, 300}, {20, true, 1}, {0, false, 1}};
  for (const auto& failure : cases) {
    kernel_.lifecycle.status = tarn::Status{failure.status};
    kernel_.lifecycle.givesEngine = failure.givesEngine;
    ApiEngine* engine = engine_;
    EXPECT_EQ(StartEngine(&engineOptions_, &engine), failure.code);
    EXPECT_EQ(engine, nullptr);
    EXPECT_EQ(Get(&ApiSession::GetApiSystem), system_);
  }
  kernel_.lifecycle.status = tarn::Status{301};
  EXPECT_EQ(StopEngine(), 301);
}

TEST_F(EngineTest, StopReportsAFailureOnlyWhileAnEngineRuns) {
  kernel_.lifecycle.status = tarn::Status{5000};
  EXPECT_EQ(StopEngine(), 5000);
  EXPECT_EQ(StopEngine(), 0);
  EXPECT_EQ(kernel_.calls, (Names{"stopEngine", "stopEngine"}));
}

TEST_F(EngineTest, CreateSessionAsksForEachInterfaceOnceInOrder) {
  ApiSession* session = nullptr;
  EXPECT_EQ(engine_->CreateSession(&sessionOptions_, &session), 0);
  EXPECT_NE(session, session_);
  EXPECT_EQ(kernel_.calls,
            (Names{"createSession", "getOperationInterface", "getAttributeInterface",
                   "getComponentInterface", "getEntityInterface", "getEulerInterface",
                   "getGeometryInterface", "getPrimitiveInterface", "getMemoryInterface",
                   "getTopologyInterface", "getGraphicsInterface"}));
  const auto& record = kernel_.lifecycle.sessionRecord;
  EXPECT_EQ(NumbersOf(record.value1, record.value2, record.value3, record.value4),
            (Numbers{21, 22, 0, 1}));

  kernel_.lifecycle.givesSession = false;
  EXPECT_EQ(engine_->CreateSession(&sessionOptions_, &session), 1);
  EXPECT_EQ(session, nullptr);
}

TEST_F(EngineTest, SessionIdsPassUnchangedAndTheStatusIsMapped) {
  SessionId kernelIds[] = {5, 6};
  kernel_.lifecycle.ids = {2, kernelIds};
  kernel_.lifecycle.status = tarn::Status{400};
  SessionIdList ids;
  std::memset(static_cast<void*>(&ids), 0, sizeof ids);
  SoilStack();
  EXPECT_EQ(engine_->GetSessionIds(&ids), 400);
  EXPECT_EQ(BytesOf(&ids, 4, 4), Numbers(4, 0));
  EXPECT_EQ(ids.count, 2);
  EXPECT_EQ(ids.ids, kernelIds);

  kernel_.lifecycle.status = tarn::Status{401};
  EXPECT_EQ(engine_->DeleteSession(6), 1);
  EXPECT_EQ(kernel_.lifecycle.deleted, 6);
  EXPECT_EQ(Get(&ApiSession::GetApiSystem), system_);
}

TEST_F(EngineTest, NullArgumentsAreRefusedWithoutCallingTheKernel) {
  ApiEngine* engine = engine_;
  ApiSession* session = session_;
  EXPECT_EQ(StartEngine(nullptr, &engine), 1);
  EXPECT_EQ(StartEngine(&engineOptions_, nullptr), 1);
  EXPECT_EQ(engine_->CreateSession(nullptr, &session), 1);
  EXPECT_EQ(engine_->CreateSession(&sessionOptions_, nullptr), 1);
  EXPECT_EQ(engine_->GetSessionIds(nullptr), 1);
  EXPECT_EQ(session_->GetApiTopology(nullptr), 1);
  EXPECT_EQ(engine, nullptr);
  EXPECT_EQ(session, nullptr);
  EXPECT_EQ(kernel_.calls, Names());
}

TEST_F(EngineTest, EachSessionHasObjectsOfItsOwnAndAWorkingEngine) {
  const auto objects = [this] {
    using S = ApiSession;
    return std::set<void*>{Get(&S::GetApiTopology),   Get(&S::GetApiAnalysis),
                           Get(&S::GetApiAttribute),  Get(&S::GetApiPrimitive),
                           Get(&S::GetApiRepair),     Get(&S::GetApiPartition),
                           Get(&S::GetApiGeometry),   Get(&S::GetApiAdvancedGeometry),
                           Get(&S::GetApiEuler),      Get(&S::GetApiOperation),
                           Get(&S::GetApiEntity),     Get(&S::GetApiComponent),
                           Get(&S::GetApiPersistent), Get(&S::GetApiVisualization),
                           Get(&S::GetApiDebug),      Get(&S::GetApiSystem),
                           Get(&S::GetApiFacet),      Get(&S::GetApiEngine)};
  };
  std::set<void*> all = objects();
  EXPECT_EQ(objects(), all);

  ASSERT_EQ(Get(&ApiSession::GetApiEngine)->CreateSession(&sessionOptions_, &session_), 0);
  all.merge(objects());
  all.insert({engine_, nullptr});
  EXPECT_EQ(all.size(), 2 * 18U + 2);
}

}  // namespace
}  // namespace vxapi::test
