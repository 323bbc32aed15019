// For ThreadSanitizer above all: the library has no state that concurrent calls write.

#include <gtest/gtest.h>

#include <latch>
#include <thread>
#include <vector>

#include "vxapi/vxapi.h"

namespace vxapi {
namespace {

EntityId MakeBlock(ApiSession* session) {
  const Basis basis;
  ApiPrimitive* primitive = nullptr;
  EntityId body = 0;
  session->GetApiPrimitive(&primitive);
  EXPECT_EQ(primitive->CreateSolidBlock(1, 1, 1, &basis, &body), 0);
  return body;
}

/// Converts a scalar, a record, two arrays and an error code.
void Query(ApiSession* session, EntityId body) {
  ApiTopology* topology = nullptr;
  ApiSystem* system = nullptr;
  session->GetApiTopology(&topology);
  session->GetApiSystem(&system);

  BodyType type{};
  EXPECT_EQ(topology->BodyGetType(body, &type), 0);
  EXPECT_EQ(type, BodyType::kSolid);
  EXPECT_EQ(topology->BodyGetType(-1, &type), 5);

  const TopologyQueryOptions options;
  std::int32_t entityCount = 0;
  std::int32_t relationCount = 0;
  EntityClass* classes = nullptr;
  ASSERT_EQ(topology->BodyGetTopology(body, &options, &entityCount, nullptr, &classes,
                                      &relationCount, nullptr, nullptr, nullptr),
            0);
  EXPECT_EQ(classes[entityCount - 1], EntityClass::kVertex);
  system->FreeMemory(classes);
}

TEST(Threads, EightCallOnASharedSessionAndOnTheirOwn) {
  constexpr int kThreads = 8;
  const EngineOptions engineOptions;
  const SessionOptions sessionOptions;
  ApiEngine* engine = nullptr;
  ApiSession* shared = nullptr;
  ASSERT_EQ(StartEngine(&engineOptions, &engine), 0);
  ASSERT_EQ(engine->CreateSession(&sessionOptions, &shared), 0);
  const EntityId sharedBody = MakeBlock(shared);

  std::latch ready(kThreads);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    ApiSession* own = nullptr;
    EXPECT_EQ(engine->CreateSession(&sessionOptions, &own), 0);
    threads.emplace_back([=, &ready] {
      ready.arrive_and_wait();
      for (int round = 0; round < 50; ++round) {
        Query(shared, sharedBody);
        Query(own, MakeBlock(own));
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(StopEngine(), 0);
}

}  // namespace
}  // namespace vxapi
