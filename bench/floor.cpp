/*
 * Calls the kernel's topology and memory interfaces directly and converts by hand between their
 * types and the library's. Options are rebuilt as kernel records on the stack before a call.
 * Results that need conversion are copied into new blocks from the kernel's memory interface, and
 * the kernel's own blocks go back; the other arrays pass to the caller untouched. The caller later
 * returns what it got through FreeResultList or FreeMemory, so both sides share one allocator.
 */
#include "floor.h"

#include <cstddef>
#include <cstring>

namespace vxapi::bench {
namespace {

// Indexed by the kernel's class value. The entries are single bytes, so `sizeof` is also their
// number, and TakeList uses it as the bound.
constexpr std::uint8_t kClassFromKernel[] = {
    0,  0,  1,  0,  0,  0,  8,  9,  10, 7,  11, 13, 16, 17, 18, 19, 12, 20, 21, 22, 23, 24, 25,
    26, 28, 29, 30, 31, 32, 33, 34, 35, 37, 38, 39, 0,  40, 41, 42, 43, 57, 44, 48, 45, 47, 50};

// Every failure becomes 1, so the caller learns that a call failed but not why.
ErrorCode Map(tarn::Status status) {
  return status == tarn::Status::kSuccess ? 0 : 1;
}

// A count of -1 stands for one element: 4 gives 4, 0 gives 0 and -1 gives 1. Any other negative
// count would turn into a huge size.
std::size_t Length(std::int32_t count) {
  return count == -1 ? 1 : static_cast<std::size_t>(count);
}

template <class To, class From>
To UpTo(std::uint32_t last, From value) {
  // The unsigned cast lets one comparison catch both ends. With `last` 8, a 3 stays 3, while 9 and
  // -1, which becomes 4294967295, both give the zero value.
  return static_cast<std::uint32_t>(value) <= last ? static_cast<To>(value) : To{};
}

class HandWritten final : public Floor {
 public:
  HandWritten(KernelTopologyInterface* topology, KernelMemoryInterface* memory)
      : topology_(topology), memory_(memory) {}

  ErrorCode BodyGetFirstFace(EntityId body, EntityId* face) override {
    return Map(topology_->bodyGetFirstFace(body, face));
  }

  ErrorCode BodyGetType(EntityId body, BodyType* type) override {
    tarn::BodyType kernelType{};
    // A null `type` is passed on as null, so the kernel decides what that means. The local starts
    // at zero and is defined even if the call writes nothing.
    const tarn::Status status = topology_->bodyGetType(body, type ? &kernelType : nullptr);
    if (type) *type = UpTo<BodyType>(8, kernelType);
    return Map(status);
  }

  ErrorCode CreateSheetBodiesByFaces(std::int32_t count, const EntityId* faces,
                                     const SheetBodiesByFacesOptions* options,
                                     std::int32_t* bodyCount, EntityId** bodies,
                                     ResultList* results) override {
    if (!options) return 1;
    // The fields follow the kernel record's order, not that of the names. The last two are
    // inverted: 0 becomes 1, and any other value becomes 0.
    tarn::SheetBodiesByFacesOptions copy{
        options->value,
        options->flag1,
        UpTo<tarn::SheetBodiesByFacesOption3>(1, options->option3),
        options->flag2,
        UpTo<tarn::SheetBodiesByFacesOption4>(2, options->option4),
        tarn::SheetBodiesByFacesOption1{options->option1 == SheetBodiesByFacesOption1{0}},
        tarn::SheetBodiesByFacesOption2{options->option2 == SheetBodiesByFacesOption2{0}}};
    tarn::ResultList list;
    const tarn::Status status = topology_->createSheetBodiesByFaces(
        count, faces, &copy, bodyCount, bodies, results ? &list : nullptr);
    if (results) TakeList(list, results);
    return Map(status);
  }

  // The case has no class list, so none is converted.
  ErrorCode BodyCopyTopology(EntityId body, const CopyTopologyOptions* options, EntityId* copy,
                             ResultList* results) override {
    tarn::CopyTopologyOptions kernelOptions{options->value, {}, options->flag1, options->flag2};
    tarn::ResultList list;
    const tarn::Status status =
        topology_->bodyCopyTopology(body, &kernelOptions, copy, results ? &list : nullptr);
    if (results) TakeList(list, results);
    return Map(status);
  }

  ErrorCode BodyGetTopology(EntityId body, const TopologyQueryOptions* options,
                            std::int32_t* entityCount, EntityId** entities, EntityClass** classes,
                            std::int32_t* relationCount, std::int32_t** parents,
                            std::int32_t** children, TopologyRelationKind** kinds) override {
    // The kernel's parameter is not const, so it gets a copy and the caller's record stays as it
    // was.
    TopologyQueryOptions copy = *options;
    tarn::EntityClass* kernelClasses = nullptr;
    tarn::TopologyRelationKind* kernelKinds = nullptr;
    const tarn::Status status =
        topology_->bodyGetTopology(body, &copy, entityCount, entities, &kernelClasses,
                                   relationCount, parents, children, &kernelKinds);
    *classes = Allocate<EntityClass>(*entityCount);
    std::memcpy(*classes, kernelClasses, Length(*entityCount) * sizeof **classes);
    *kinds = Allocate<TopologyRelationKind>(*relationCount);
    std::memcpy(*kinds, kernelKinds, Length(*relationCount) * sizeof **kinds);
    Free(kernelClasses);
    Free(kernelKinds);
    return Map(status);
  }

  // The arrays inside each record go first, since their pointers are lost with the records. The
  // count keeps its value, so a list may pass through here only once.
  ErrorCode FreeResultList(ResultList* list) override {
    for (std::size_t i = 0; i < Length(list->count); ++i) {
      Free(list->records[i].entities);
      Free(list->records[i].classes);
      Free(list->records[i].secondArray);
    }
    Free(list->records);
    return 0;
  }

  ErrorCode FreeMemory(void* block) override { return Map(memory_->freeMemory(block)); }

 private:
  template <class T>
  T* Allocate(std::int32_t count) {
    void* block = nullptr;
    // A count of 0 still asks for a block, of no bytes, which has to be released like the others.
    memory_->allocMemory(Length(count) * sizeof(T), &block);
    return static_cast<T*>(block);
  }

  // Takes the pointer by reference to null it in the caller's own variable or record, so freeing
  // it again does nothing.
  template <class T>
  void Free(T*& block) {
    if (block) memory_->freeMemory(block);
    block = nullptr;
  }

  // Moves the entity and second arrays over by pointer, so they now belong to `results`. The
  // classes need converting and get a new array.
  void TakeList(tarn::ResultList& list, ResultList* results) {
    *results = {list.count, Allocate<ResultRecord>(list.count)};
    for (std::size_t i = 0; i < Length(list.count); ++i) {
      tarn::ResultRecord& from = list.records[i];
      auto* classes = Allocate<EntityClass>(from.count);
      for (std::size_t k = 0; k < Length(from.count); ++k) {
        const auto value = static_cast<std::uint32_t>(from.classes[k]);
        // The table has 46 entries, so a value of 46 or more becomes 0 instead of reading past the
        // end.
        classes[k] = EntityClass{value < sizeof kClassFromKernel ? kClassFromKernel[value] : 0};
      }
      results->records[i] = {UpTo<ResultKind>(4, from.kind),
                             from.count,
                             from.entities,
                             classes,
                             from.secondValue,
                             from.secondArray};
      Free(from.classes);
    }
    // Comes last, because `from` refers into this array throughout the loop.
    Free(list.records);
  }

  // Neither interface is owned, so the kernel must outlive this object.
  KernelTopologyInterface* topology_;
  KernelMemoryInterface* memory_;
};

}  // namespace

std::unique_ptr<Floor> MakeFloor(KernelTopologyInterface* topology, KernelMemoryInterface* memory) {
  return std::make_unique<HandWritten>(topology, memory);
}

}  // namespace vxapi::bench
