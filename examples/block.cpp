// Makes a block, walks its topology, handles one error, releases everything and stops.

#include <vxapi/vxapi.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace vxapi;

// Ends the program on failure, so the code after a Check can rely on the call's results.
void Check(ErrorCode code, const char* what) {
  if (code == kSuccess) return;
  std::fprintf(stderr, "%s failed with code %d\n", what, code);
  std::exit(EXIT_FAILURE);
}

/// The kernel tells it of every error on this thread, before the failing call returns.
class ErrorPrinter final : public IErrorHandlerCallback {
 public:
  // Runs inside the failing call, so its line is printed before the caller sees the code.
  ErrorCode HandleError(const ErrorReport* report) override {
    if (report) std::printf("The kernel reports error %d: %s.\n", report->code, report->text1);
    return kSuccess;
  }
};

/// A count of -1 stands for one element.
int Length(std::int32_t count) {
  return count == -1 ? 1 : count;
}

// Follows only the face's first loop, which is enough for a block, as its faces have no holes.
void PrintFace(ApiTopology* topology, EntityId face) {
  EntityId loop = 0;
  EntityId first = 0;
  Check(topology->FaceGetFirstLoop(face, &loop), "FaceGetFirstLoop");
  Check(topology->LoopGetFirstCoedge(loop, &first), "LoopGetFirstCoedge");

  std::printf("  face %d runs through vertices", face);
  EntityId coedge = first;
  // The walk starts at `first`, so the test must come after the step; tested beforehand, it would
  // end at once. A rectangular face has four coedges and prints four vertices.
  do {
    EntityId vertex = 0;
    Check(topology->CoedgeGetStartVertex(coedge, &vertex), "CoedgeGetStartVertex");
    Check(topology->CoedgeGetNextInLoop(coedge, &coedge), "CoedgeGetNextInLoop");
    std::printf(" %d", vertex);
  } while (coedge != first);
  std::printf("\n");
}

void PrintBody(ApiTopology* topology, ApiSystem* system, EntityId body) {
  std::int32_t vertexCount = 0;
  std::int32_t edgeCount = 0;
  std::int32_t faceCount = 0;
  EntityId* faces = nullptr;
  // Null in place of the array asks for the count alone, so the vertices and edges leave nothing
  // to release.
  Check(topology->BodyGetVertices(body, &vertexCount, nullptr), "BodyGetVertices");
  Check(topology->BodyGetEdges(body, &edgeCount, nullptr), "BodyGetEdges");
  Check(topology->BodyGetFaces(body, &faceCount, &faces), "BodyGetFaces");

  std::printf("A block has %d vertices, %d edges, %d faces:\n", Length(vertexCount),
              Length(edgeCount), Length(faceCount));
  for (int i = 0; i < Length(faceCount); ++i) PrintFace(topology, faces[i]);
  // The array belongs to the caller and is released after the last face is printed.
  Check(system->FreeMemory(faces), "FreeMemory");
}

}  // namespace

int main() {
  const EngineOptions engineOptions;
  const SessionOptions sessionOptions;
  ApiEngine* engine = nullptr;
  ApiSession* session = nullptr;
  Check(StartEngine(&engineOptions, &engine), "StartEngine");
  Check(engine->CreateSession(&sessionOptions, &session), "CreateSession");

  ApiPrimitive* primitive = nullptr;
  ApiTopology* topology = nullptr;
  ApiSystem* system = nullptr;
  Check(session->GetApiPrimitive(&primitive), "GetApiPrimitive");
  Check(session->GetApiTopology(&topology), "GetApiTopology");
  Check(session->GetApiSystem(&system), "GetApiSystem");

  const Basis basis;
  EntityId body = 0;
  // The block measures 30 by 20 by 10, placed by a default Basis.
  Check(primitive->CreateSolidBlock(30, 20, 10, &basis, &body), "CreateSolidBlock");
  PrintBody(topology, system, body);

  // The handler record holds a pointer to this object, so it must outlive the registration. As a
  // local of main it lasts until after StopEngine.
  ErrorPrinter printer;
  const ErrorHandlerCallbackRecord handler{&printer};
  Check(session->ThreadRegisterErrorCallback(&handler), "ThreadRegisterErrorCallback");

  // A body is no face, so this call fails.
  EntityId loop = 0;
  // Not wrapped in Check, which would end the program at the very error this is meant to show.
  const ErrorCode code = topology->FaceGetFirstLoop(body, &loop);
  std::printf("Asking a body for its first loop gives code %d.\n", code);

  ApiEntity* entity = nullptr;
  Check(session->GetApiEntity(&entity), "GetApiEntity");
  // The body is deleted while the engine still runs, since the call goes through the session's
  // interface.
  Check(entity->DeleteEntity(body), "DeleteEntity");
  Check(StopEngine(), "StopEngine");
  // The test is reversed on purpose: the last query had to fail, so a success there makes the
  // whole program fail.
  return code == kSuccess ? EXIT_FAILURE : EXIT_SUCCESS;
}
