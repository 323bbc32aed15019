// The stand-in kernel, through the public interface.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <thread>
#include <vector>

#include "standin/statuses.h"
#include "vxapi/vxapi.h"

namespace vxapi {
namespace {

using Ids = std::vector<EntityId>;

constexpr auto kUnknownIdentifier = static_cast<ErrorCode>(tarn::standin::kUnknownIdentifier);

class StandInTest : public ::testing::Test {
 protected:
  StandInTest() {
    const EngineOptions engineOptions;
    const SessionOptions sessionOptions;
    StartEngine(&engineOptions, &engine_);
    engine_->CreateSession(&sessionOptions, &session_);
    session_->GetApiPrimitive(&primitive_);
    session_->GetApiTopology(&topology_);
    session_->GetApiSystem(&system_);
    EXPECT_EQ(primitive_->CreateSolidBlock(1, 2, 3, &basis_, &body_), 0);
  }
  ~StandInTest() override { EXPECT_EQ(StopEngine(), 0); }

  template <class T>
  std::vector<T> Take(T* array, std::int32_t count) {
    std::vector<T> values(array, array + count);
    system_->FreeMemory(array);
    return values;
  }

  Ids All(ErrorCode (ApiTopology::*query)(EntityId, std::int32_t*, EntityId**), EntityId id) {
    std::int32_t count = 0;
    EntityId* ids = nullptr;
    EXPECT_EQ((topology_->*query)(id, &count, &ids), 0);
    return Take(ids, count);
  }

  template <class T>
  T One(ErrorCode (ApiTopology::*query)(EntityId, T*), EntityId id) {
    T result{};
    EXPECT_EQ((topology_->*query)(id, &result), 0);
    return result;
  }

  const Basis basis_;
  ApiEngine* engine_ = nullptr;
  ApiSession* session_ = nullptr;
  ApiPrimitive* primitive_ = nullptr;
  ApiTopology* topology_ = nullptr;
  ApiSystem* system_ = nullptr;
  EntityId body_ = 0;
};

TEST_F(StandInTest, BlockIsAClosedAndConsistentlyOrientedSolid) {
  using T = ApiTopology;
  EXPECT_EQ(One(&T::BodyGetType, body_), BodyType::kSolid);
  const Ids coedges = All(&T::BodyGetCoedges, body_);
  ASSERT_EQ(coedges.size(), 24U);
  for (const EntityId coedge : coedges) {
    const EntityId next = One(&T::CoedgeGetNextInLoop, coedge);
    const EntityId partner = One(&T::CoedgeGetNextOfEdge, coedge);
    const EntityId end = One(&T::CoedgeGetEndVertex, coedge);
    EXPECT_EQ(One(&T::CoedgeGetPreviousInLoop, next), coedge);
    EXPECT_EQ(One(&T::CoedgeGetStartVertex, next), end);
    EXPECT_EQ(One(&T::CoedgeGetStartVertex, partner), end);
    EXPECT_NE(One(&T::CoedgeIsPositive, partner), One(&T::CoedgeIsPositive, coedge));
    EXPECT_NE(One(&T::CoedgeGetFace, partner), One(&T::CoedgeGetFace, coedge));
    EXPECT_EQ(All(&T::VertexGetFaces, end).size(), 3U);
    EXPECT_EQ(One(&T::VertexGetBody, end), body_);
  }
}

TEST_F(StandInTest, EachFaceTouchesFourOthersInOneEdge) {
  Ids faces;
  for (EntityId face = One(&ApiTopology::BodyGetFirstFace, body_); face != 0 && faces.size() < 9;
       face = One(&ApiTopology::FaceGetNextInBody, face)) {
    faces.push_back(face);
  }
  ASSERT_EQ(faces, All(&ApiTopology::BodyGetFaces, body_));
  EntityId* uncounted = nullptr;  // The kernel's own block comes without its count as well.
  EXPECT_EQ(topology_->BodyGetFaces(body_, nullptr, &uncounted), 0);
  ASSERT_NE(uncounted, nullptr);
  EXPECT_EQ(Take(uncounted, 6), faces);

  const AdjacentFacesOptions options;
  std::int32_t count = 0;
  EntityId* ids = nullptr;
  EXPECT_EQ(topology_->FaceGetFacesAdjacent(faces[0], false, &options, &count, &ids), 0);
  const Ids adjacent = Take(ids, count);
  EXPECT_EQ(adjacent.size(), 4U);
  for (const EntityId face : Ids(faces.begin() + 1, faces.end())) {
    Flag touches = false;
    EXPECT_EQ(topology_->FaceHasAdjacentFace(faces[0], face, &touches), 0);
    EXPECT_EQ(topology_->FaceGetEdgesCommon(faces[0], face, &count, nullptr), 0);
    EXPECT_EQ(touches, std::ranges::count(adjacent, face));
    EXPECT_EQ(count, touches);
  }
}

TEST_F(StandInTest, BodyGetTopologyListsEveryEntityAndRelation) {
  const TopologyQueryOptions options;
  std::int32_t entityCount = 0;
  std::int32_t relationCount = 0;
  EntityClass* classArray = nullptr;
  std::int32_t* parentArray = nullptr;
  std::int32_t* childArray = nullptr;
  ASSERT_EQ(topology_->BodyGetTopology(body_, &options, &entityCount, nullptr, &classArray,
                                       &relationCount, &parentArray, &childArray, nullptr),
            0);
  const auto classes = Take(classArray, entityCount);
  const auto parents = Take(parentArray, relationCount);
  const auto children = Take(childArray, relationCount);

  std::map<EntityClass, int> found;
  for (const EntityClass entityClass : classes) ++found[entityClass];
  using C = EntityClass;
  EXPECT_EQ(found, (std::map<C, int>{{C::kBody, 1},
                                     {C::kLump, 1},
                                     {C::kShell, 1},
                                     {C::kFace, 6},
                                     {C::kLoop, 6},
                                     {C::kCoedge, 24},
                                     {C::kEdge, 12},
                                     {C::kVertex, 8}}));
  ASSERT_EQ(relationCount, 1 + 1 + 6 + 6 + 24 + 24 + 24);
  for (std::size_t i = 0; i < parents.size(); ++i) {
    EXPECT_EQ(static_cast<int>(classes.begin()[parents[i]]) + 1,
              static_cast<int>(classes.begin()[children[i]]));
  }
}

TEST_F(StandInTest, ReportsWhatItDoesNotKnowOrDo) {
  EntityId id = 0;
  EXPECT_EQ(topology_->BodyGetFirstFace(9999, &id), kUnknownIdentifier);
  EXPECT_EQ(topology_->FaceGetBody(body_, &id), kUnknownIdentifier);
  EXPECT_EQ(primitive_->CreateSolidBlock(1, 0, 1, &basis_, &id), 4);
  EXPECT_EQ(primitive_->CreateSolidSphere(1, &basis_, &id), 9000);
  EXPECT_EQ(id, 0);
}

TEST_F(StandInTest, DeletingABlockRemovesItsEntitiesAndNoOthers) {
  ApiEntity* entity = nullptr;
  session_->GetApiEntity(&entity);
  EntityId other = 0;
  ASSERT_EQ(primitive_->CreateSolidBlock(1, 1, 1, &basis_, &other), 0);
  const EntityId coedge = All(&ApiTopology::BodyGetCoedges, body_).back();
  EntityClass entityClass{};
  Flag answer = false;
  EXPECT_EQ(entity->GetType(coedge, &entityClass), 0);
  EXPECT_EQ(entityClass, EntityClass::kCoedge);
  EXPECT_EQ(entity->IsTopology(coedge, &answer), 0);
  EXPECT_TRUE(answer);

  EXPECT_EQ(entity->DeleteEntity(coedge), 9000);
  EXPECT_EQ(entity->DeleteEntity(body_), 0);
  EXPECT_EQ(entity->DeleteEntity(body_), kUnknownIdentifier);
  EXPECT_EQ(entity->IsEntity(coedge, &answer), 0);
  EXPECT_FALSE(answer);
  EXPECT_EQ(All(&ApiTopology::BodyGetVertices, other).size(), 8U);
}

TEST_F(StandInTest, AnErrorReachesTheHandlerAndStaysTheLastOfItsOwnThread) {
  struct : IErrorHandlerCallback {
    ErrorCode HandleError(const ErrorReport* report) override {
      codes.push_back(report->code);
      return 0;
    }
    std::vector<ErrorCode> codes;
  } handler;
  const ErrorHandlerCallbackRecord record{&handler};
  ASSERT_EQ(session_->ThreadRegisterErrorCallback(&record), 0);

  EntityId id = 0;
  primitive_->CreateSolidSphere(1, &basis_, &id);
  std::thread([&] { topology_->FaceGetBody(0, &id); }).join();
  EXPECT_EQ(handler.codes, std::vector{9000});

  Flag wasError = false;
  ErrorReport report;
  EXPECT_EQ(session_->ThreadGetLastError(&wasError, &report), 0);
  EXPECT_TRUE(wasError);
  EXPECT_EQ(report.code, 9000);
  EXPECT_EQ(session_->ThreadClearLastError(nullptr), 0);
  EXPECT_EQ(session_->ThreadGetLastError(&wasError, nullptr), 0);
  EXPECT_FALSE(wasError);
}

TEST_F(StandInTest, SessionsAreListedAndDeletedByIdentifier) {
  const SessionOptions options;
  ApiSession* second = nullptr;
  ASSERT_EQ(engine_->CreateSession(&options, &second), 0);
  SessionIdList list;
  ASSERT_EQ(engine_->GetSessionIds(&list), 0);
  const auto ids = Take(list.ids, list.count);
  ASSERT_EQ(ids.size(), 2U);
  EXPECT_EQ(engine_->DeleteSession(ids[1]), 0);
  EXPECT_EQ(engine_->DeleteSession(ids[1]), kUnknownIdentifier);
}

}  // namespace
}  // namespace vxapi
