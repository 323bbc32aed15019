// The library as a whole: this program loads it by hand and watches the heap.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "heap.h"
#include "support/scripted_kernel.h"
#include "vxapi/vxapi.h"

namespace vxapi::test {
namespace {

class ProcessTest : public ::testing::Test {
 protected:
  ProcessTest() { kernel_.calls.reserve(1000); }
  ~ProcessTest() override { Unload(); }

  void Load() {
    library_ = dlopen(LIBRARY_PATH, RTLD_NOW);
    ASSERT_NE(library_, nullptr) << dlerror();
    start_ = reinterpret_cast<decltype(start_)>(dlsym(library_, "StartEngine"));
  }

  void Unload() {
    if (library_) dlclose(std::exchange(library_, nullptr));
  }

  ErrorCode StartSession() {
    const EngineOptions engineOptions;
    const SessionOptions sessionOptions;
    ApiEngine* engine = nullptr;
    session_ = nullptr;
    const ErrorCode code = start_(&engineOptions, &engine);
    return code != 0 ? code : engine->CreateSession(&sessionOptions, &session_);
  }

  ScriptedKernel kernel_;
  void* library_ = nullptr;
  decltype(&StartEngine) start_ = nullptr;
  ApiSession* session_ = nullptr;
};

TEST_F(ProcessTest, UnloadingWithAnEngineRunningLeavesNothingAndCallsNoKernel) {
  const long before = heap::LiveBlocks();
  Load();
  EXPECT_TRUE(kernel_.calls.empty());
  ASSERT_EQ(StartSession(), 0);
  kernel_.calls.clear();
  EXPECT_GT(heap::LiveBlocks(), before);

  Unload();
  EXPECT_EQ(dlopen(LIBRARY_PATH, RTLD_NOW | RTLD_NOLOAD), nullptr) << "still loaded";
  EXPECT_TRUE(kernel_.calls.empty());
  EXPECT_EQ(heap::LiveBlocks(), before);
}

TEST_F(ProcessTest, StartingWithoutMemoryReturnsOneAndThrowsNothing) {
  const long before = heap::LiveBlocks();
  Load();
  bool starved = true;
  for (int granted = 0; starved; ++granted) {
    heap::RefuseAfter(granted);
    const ErrorCode code = StartSession();
    starved = heap::StopRefusing();
    EXPECT_EQ(code, starved ? 1 : 0);
    EXPECT_EQ(session_ == nullptr, starved);
    kernel_.calls.clear();
  }
  Unload();
  EXPECT_EQ(heap::LiveBlocks(), before);
}

TEST_F(ProcessTest, AnOperationWithoutMemoryForItsBuffersReturnsOneAndCallsNoKernel) {
  Load();
  ASSERT_EQ(StartSession(), 0);
  ApiAnalysis* analysis = nullptr;
  session_->GetApiAnalysis(&analysis);
  kernel_.calls.clear();

  const RangeGeometryToVectorsOptions options;
  RangeResultKind kinds[5] = {};
  RangeToVectorResult results[5];
  for (const int granted : {0, 1}) {
    const long before = heap::LiveBlocks();
    heap::RefuseAfter(granted);
    const ErrorCode code =
        analysis->RangeGeometryToVectors(1, 5, nullptr, &options, kinds, results);
    EXPECT_TRUE(heap::StopRefusing());
    EXPECT_EQ(code, 1);
    EXPECT_EQ(heap::LiveBlocks(), before);
  }
  EXPECT_TRUE(kernel_.calls.empty());
}

TEST_F(ProcessTest, ForwardingAndScalarConversionAllocateNothing) {
  Load();
  ASSERT_EQ(StartSession(), 0);
  ApiTopology* topology = nullptr;
  session_->GetApiTopology(&topology);

  // These kernel functions have names short enough to be recorded without allocating.
  EntityId body = 0;
  BodyType type{};
  const SetTypeOptions options;
  heap::RefuseAfter(0);
  topology->FaceGetBody(1, &body);
  topology->BodyGetType(1, &type);
  topology->BodySetType(1, type, &options);
  EXPECT_FALSE(heap::StopRefusing());
  EXPECT_EQ(kernel_.memory.Requests(), 0);
}

}  // namespace
}  // namespace vxapi::test
