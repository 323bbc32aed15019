/*
 * Declares one interface for the benchmark cases that need a hand-written counterpart to the
 * library, and the function that makes it. What BodyCopyTopology puts in a result list goes back
 * through FreeResultList, and arrays from BodyGetTopology go back through FreeMemory.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "tarn/interfaces.h"
#include "vxapi/export.h"

namespace vxapi::bench {

/// The plainest hand-written code for each case, behind a virtual call into a shared library of its
/// own. It takes every allocation for granted.
class Floor {
 public:
  virtual ~Floor() = default;
  // Names and parameters fit the calls made on the library's interfaces, so the same generic
  // lambda compiles for either subject. A change here has to suit both.
  virtual ErrorCode BodyGetFirstFace(EntityId body, EntityId* face) = 0;
  virtual ErrorCode BodyGetType(EntityId body, BodyType* type) = 0;
  virtual ErrorCode CreateSheetBodiesByFaces(std::int32_t count, const EntityId* faces,
                                             const SheetBodiesByFacesOptions* options,
                                             std::int32_t* bodyCount, EntityId** bodies,
                                             ResultList* results) = 0;
  virtual ErrorCode BodyCopyTopology(EntityId body, const CopyTopologyOptions* options,
                                     EntityId* copy, ResultList* results) = 0;
  virtual ErrorCode BodyGetTopology(EntityId body, const TopologyQueryOptions* options,
                                    std::int32_t* entityCount, EntityId** entities,
                                    EntityClass** classes, std::int32_t* relationCount,
                                    std::int32_t** parents, std::int32_t** children,
                                    TopologyRelationKind** kinds) = 0;
  virtual ErrorCode FreeResultList(ResultList* list) = 0;
  virtual ErrorCode FreeMemory(void* block) = 0;
};

// The caller owns the object but must keep both interfaces alive for as long as it is used.
VXAPI_EXPORT std::unique_ptr<Floor> MakeFloor(KernelTopologyInterface* topology,
                                              KernelMemoryInterface* memory);

}  // namespace vxapi::bench
