// A kernel that does next to nothing, so that the time is the translation's. The program's own
// `startEngine` comes before that of libTarnKernel.so.

#include <cstddef>
#include <functional>
#include <vector>

#include "standin/refusing.h"

namespace tarn::standin {
namespace {

// The length of the list that a copy returns. Each record holds four entities, so one copy
// translates 4000 classes.
constexpr std::int32_t kRecords = 1000;
constexpr std::int32_t kEntities = 10000;

/// Hands out one region piece by piece, and starts over once all pieces are back.
class IdleMemory final : public RefusingMemory {
 public:
  // Sizes are rounded up to 16, so 20 bytes take 32 and each block starts on a 16-byte boundary.
  // All that is handed out between two restarts must fit in the region's 1 << 20 bytes.
  Status allocMemory(std::uint64_t size, void** block) override {
    *block = &region_[used_];
    used_ += (size + 15) / 16 * 16;
    ++live_;
    return Status::kSuccess;
  }

  // The kernel's own results lie outside the region and are used again.
  Status freeMemory(void* block) override {
    // `std::less` orders unrelated pointers consistently, which the built-in `<` does not promise.
    const std::less<> before;
    // Only blocks from the region lower the count. The space is reused when the last one comes
    // back, so the order of release does not matter.
    if (!before(block, region_) && before(block, std::end(region_)) && --live_ == 0) used_ = 0;
    return Status::kSuccess;
  }

 private:
  alignas(64) std::byte region_[1 << 20] = {};
  std::size_t used_ = 0;
  std::size_t live_ = 0;
};

class IdleTopology final : public RefusingTopology {
 public:
  IdleTopology() {
    for (std::int32_t i = 0; i < kEntities; ++i) {
      // The values run 24, 29, 26, 31, 28, 25, 30, 27 and repeat, so neighbours always differ.
      // Both vectors are filled once and never grow, which keeps the pointers handed out below
      // valid.
      classes_.push_back(EntityClass{24 + i * 5 % 8});
      kinds_.push_back(TopologyRelationKind{i % 3});
    }
  }

  Status bodyGetFirstFace(EntityId body, EntityId* face) override {
    *face = body;
    return Status::kSuccess;
  }

  Status bodyGetType(EntityId /*body*/, BodyType* type) override {
    *type = BodyType::kSolid;
    return Status::kSuccess;
  }

  // Writes the count and nothing else, so null bodies and results are fine here.
  Status createSheetBodiesByFaces(std::int32_t count, const EntityId* /*faces*/,
                                  SheetBodiesByFacesOptions* /*options*/, std::int32_t* bodyCount,
                                  EntityId** /*bodies*/, ResultList* /*results*/) override {
    *bodyCount = count;
    return Status::kSuccess;
  }

  Status bodyCopyTopology(EntityId /*body*/, CopyTopologyOptions* /*options*/, EntityId* /*copy*/,
                          ResultList* results) override {
    // Filled anew on each call because the receiver may change the records: the floor nulls
    // `classes` after freeing it. All records can share the same two arrays, since freeing memory
    // outside the region has no effect.
    for (ResultRecord& record : records_)
      record = {ResultKind{1}, 4, ids_, classes_.data(), 4, ids_};
    *results = {kRecords, records_};
    return Status::kSuccess;
  }

  // Hands out the kernel's own vectors without copying, so the time hardly depends on the kernel.
  // The arrays that it leaves unwritten keep whatever the caller had there.
  Status bodyGetTopology(EntityId /*body*/, TopologyQueryOptions* /*options*/,
                         std::int32_t* entityCount, EntityId** /*entities*/, EntityClass** classes,
                         std::int32_t* relationCount, std::int32_t** /*parents*/,
                         std::int32_t** /*children*/, TopologyRelationKind** kinds) override {
    *entityCount = kEntities;
    *classes = classes_.data();
    *relationCount = kEntities;
    *kinds = kinds_.data();
    return Status::kSuccess;
  }

 private:
  EntityId ids_[4] = {};
  ResultRecord records_[kRecords];
  std::vector<EntityClass> classes_;
  std::vector<TopologyRelationKind> kinds_;
};

// One object is both engine and session, so createSession returns itself and makes nothing new.
class IdleKernel final : public KernelEngineInterface, public RefusingSession {
 public:
  KernelSessionInterface* createSession(KernelSessionStartRecord* /*record*/) override {
    return this;
  }
  Status deleteSession(SessionId /*session*/) override { return kNotSupported; }
  Status getSessionIds(SessionIdList* /*ids*/) override { return kNotSupported; }
  KernelMemoryInterface* getMemoryInterface() override { return &memory_; }

  // The cases use only memory and topology from the kernel, so the other interfaces are null.
  KernelOperationInterface* getOperationInterface() override { return nullptr; }
  KernelAttributeInterface* getAttributeInterface() override { return nullptr; }
  KernelComponentInterface* getComponentInterface() override { return nullptr; }
  KernelEntityInterface* getEntityInterface() override { return nullptr; }
  KernelEulerInterface* getEulerInterface() override { return nullptr; }
  KernelGeometryInterface* getGeometryInterface() override { return nullptr; }
  KernelPrimitiveInterface* getPrimitiveInterface() override { return nullptr; }
  KernelTopologyInterface* getTopologyInterface() override { return &topology_; }
  KernelGraphicsInterface* getGraphicsInterface() override { return nullptr; }

 private:
  IdleMemory memory_;
  IdleTopology topology_;
};

}  // namespace
}  // namespace tarn::standin

tarn::Status startEngine(tarn::KernelEngineStartRecord* /*record*/,
                         KernelEngineInterface** engine) {
  // Built on the first call and shared by all later ones, so the library and the floor draw on the
  // same memory region. Being static also keeps that megabyte off the stack.
  static tarn::standin::IdleKernel kernel;
  *engine = &kernel;
  return tarn::Status::kSuccess;
}
