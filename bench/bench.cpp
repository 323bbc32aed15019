// Each case runs as <case>/vxapi and <case>/floor over the same idle kernel.

#include <benchmark/benchmark.h>

#include <string>

#include "floor.h"
#include "vxapi/vxapi.h"

namespace vxapi::bench {
namespace {

/// The objects that a case calls; the floor is all three.
template <class Topology, class Primitive, class System>
struct Subject {
  Topology* topology = nullptr;
  Primitive* primitive = nullptr;
  System* system = nullptr;
};

// Takes the public route from engine to session to the three interfaces, each step using the
// pointer that the one before it filled in.
auto Library() {
  const EngineOptions engineOptions;
  const SessionOptions sessionOptions;
  ApiEngine* engine = nullptr;
  ApiSession* session = nullptr;
  StartEngine(&engineOptions, &engine);
  engine->CreateSession(&sessionOptions, &session);

  Subject<ApiTopology, ApiPrimitive, ApiSystem> subject;
  session->GetApiTopology(&subject.topology);
  session->GetApiPrimitive(&subject.primitive);
  session->GetApiSystem(&subject.system);
  return subject;
}

auto HandWritten() {
  KernelEngineInterface* engine = nullptr;
  startEngine(nullptr, &engine);
  // Built on the first call and then kept, because the Subject holds bare pointers that must stay
  // valid after this function returns. The idle kernel ignores the session record, so null will
  // do.
  static const auto kFloor = MakeFloor(engine->createSession(nullptr)->getTopologyInterface(),
                                       engine->getMemoryInterface());
  return Subject<Floor, Floor, Floor>{kFloor.get(), kFloor.get(), kFloor.get()};
}

template <class Work>
void AddCase(const std::string& name, Work work) {
  const auto add = [&](const char* suffix, auto makeSubject) {
    // The body runs after AddCase has returned, so it copies `work` and `makeSubject` instead of
    // referring to them.
    benchmark::RegisterBenchmark((name + suffix).c_str(), [=](benchmark::State& state) {
      const auto subject = makeSubject();
      // One call ahead of the loop keeps first-call costs out of the timing. After SkipWithError
      // the loop below makes no passes.
      if (work(subject) != kSuccess) state.SkipWithError("the operation failed");
      for (auto iteration : state) benchmark::DoNotOptimize(work(subject));
    });
  };
  add("/vxapi", Library);
  add("/floor", HandWritten);
}

bool AddCases() {
  AddCase("forward", [](const auto& api) {
    EntityId face = 0;
    return api.topology->BodyGetFirstFace(1, &face);
  });
  AddCase("enum_out", [](const auto& api) {
    BodyType type{};
    return api.topology->BodyGetType(1, &type);
  });
  AddCase("record_in", [](const auto& api) {
    static constexpr SheetBodiesByFacesOptions kOptions;
    static constexpr EntityId kFace = 1;
    std::int32_t count = 0;
    // Null for the bodies and the results asks for the count alone, which leaves the options as
    // the record to convert.
    return api.primitive->CreateSheetBodiesByFaces(1, &kFace, &kOptions, &count, nullptr, nullptr);
  });
  AddCase("result_list", [](const auto& api) {
    const CopyTopologyOptions options;
    ResultList results;
    const ErrorCode code = api.topology->BodyCopyTopology(1, &options, nullptr, &results);
    // The release is timed too. For each copy the floor takes 1 + 1000 blocks from the idle
    // kernel, whose memory starts over only once all are back.
    api.system->FreeResultList(&results);
    return code;
  });
  AddCase("class_array", [](const auto& api) {
    const TopologyQueryOptions options;
    std::int32_t entityCount = 0;
    std::int32_t relationCount = 0;
    EntityClass* classes = nullptr;
    TopologyRelationKind* kinds = nullptr;
    const ErrorCode code = api.topology->BodyGetTopology(
        1, &options, &entityCount, nullptr, &classes, &relationCount, nullptr, nullptr, &kinds);
    api.system->FreeMemory(classes);
    api.system->FreeMemory(kinds);
    return code;
  });
  return true;
}

// Initialising this constant registers the cases as the program starts. The returned true only
// gives it a value.
const bool kCasesAdded = AddCases();

}  // namespace
}  // namespace vxapi::bench
