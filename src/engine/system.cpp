#include "vxapi/system.h"

#include <cstdint>
#include <memory>

#include "convert/attribute_mappings.h"
#include "convert/result_mappings.h"
#include "frame/call.h"
#include "impl/advanced_geometry_mappings.h"
#include "impl/analysis_mappings.h"
#include "impl/component_mappings.h"
#include "impl/debug_mappings.h"
#include "impl/facet_mappings.h"
#include "impl/factories.h"
#include "impl/geometry_mappings.h"
#include "impl/operation_mappings.h"
#include "impl/partition_mappings.h"
#include "impl/repair_mappings.h"
#include "impl/session_mappings.h"
#include "impl/topology_mappings.h"
#include "impl/visualization_mappings.h"

namespace vxapi {
namespace {

class ApiSystemImpl final : public frame::Implementation<ApiSystem> {
 public:
  using Implementation::Implementation;

  ErrorCode AllocMemory(std::uint64_t size, void** block) override {
    return Call(&KernelMemoryInterface::allocMemory, size, block);
  }

  ErrorCode FreeGotoMarkResult(GotoMarkResult* record) override { return Free(record); }

  ErrorCode FreeNestedArrayRecord1(NestedArrayRecord1* record) override { return Free(record); }

  ErrorCode FreeAttributeDefinitionDescriptor(AttributeDefinitionDescriptor* record) override {
    return Free(record);
  }

  ErrorCode FreeLoftProfileBodyResult(LoftProfileBodyReport* record) override {
    return Free(record);
  }

  ErrorCode FreeBodyCreateTopologyResult(BodyCreateTopologyResult* record) override {
    return Free(record);
  }

  ErrorCode FreeBCurvePiecewiseData(BCurvePiecewiseData* record) override { return Free(record); }

  ErrorCode FreeNestedArrayRecord5(NestedArrayRecord5* record) override { return Free(record); }

  ErrorCode FreeNestedArrayRecord7(NestedArrayRecord7* record) override { return Free(record); }

  ErrorCode FreeNestedArrayRecord9(NestedArrayRecord9* record) override { return Free(record); }

  ErrorCode FreeNestedArrayRecord10(NestedArrayRecord10* record) override { return Free(record); }

  ErrorCode FreeNestedArrayRecord11(NestedArrayRecord11* record) override { return Free(record); }

  ErrorCode FreeDebugBodyCompareResult(DebugBodyCompareResult* record) override {
    return Free(record);
  }

  ErrorCode FreeGeometryResultList(GeometryResultList* record) override { return Free(record); }

  ErrorCode FreeCopyGeometryResult(CopyGeometryResult* record) override { return Free(record); }

  ErrorCode FreeNestedArrayRecord13(NestedArrayRecord13* record) override { return Free(record); }

  ErrorCode FreeDiscreteTopologyResult(DiscreteTopologyResult* record) override {
    return Free(record);
  }

  ErrorCode FreeBCurveData(BCurveData* record) override { return Free(record); }

  ErrorCode FreeBSurfaceSplinewiseData(BSurfaceSplinewiseData* record) override {
    return Free(record);
  }

  ErrorCode FreeResultList(ResultList* record) override { return Free(record); }

  ErrorCode FreeSectionResult(SectionResult* record) override { return Free(record); }

  ErrorCode FreeRangeEntitiesResult(RangeEntitiesResult* record) override { return Free(record); }

  ErrorCode FreeNestedArrayRecord16(NestedArrayRecord16* record) override { return Free(record); }

  ErrorCode FreeBooleanResultReport(BooleanResultReport* record) override { return Free(record); }

  ErrorCode FreeCurveEmbedInSurfaceResult(CurveEmbedInSurfaceResult* record) override {
    return Free(record);
  }

  ErrorCode FreeNestedArrayRecord18(NestedArrayRecord18* record) override { return Free(record); }

  ErrorCode FreeNestedArrayRecord19(NestedArrayRecord19* record) override { return Free(record); }

  ErrorCode FreePatternFacesResult(PatternFacesResult* record) override { return Free(record); }

  ErrorCode FreeBSurfacePiecewiseData(BSurfacePiecewiseData* record) override {
    return Free(record);
  }

  ErrorCode FreeDebugCheckSessionFault(DebugCheckSessionFault* record) override {
    return Free(record);
  }

  ErrorCode FreeNestedArrayRecord20(NestedArrayRecord20* record) override { return Free(record); }

  ErrorCode FreeNestedArrayRecord21(NestedArrayRecord21* record) override { return Free(record); }

  ErrorCode FreeSweepProfileBodiesResult(SweepProfileBodiesReport* record) override {
    return Free(record);
  }

  ErrorCode FreeCheckAssemblyResult(CheckAssemblyResult* record) override { return Free(record); }

  ErrorCode FreeBodyPickTopologiesResult(BodyPickTopologiesResult* record) override {
    return Free(record);
  }

  ErrorCode FreeSurfaceSelfIntersectionList(SurfaceSelfIntersectionList* record) override {
    return Free(record);
  }

  ErrorCode FreeCurveSelfIntersectionList(CurveSelfIntersectionList* record) override {
    return Free(record);
  }

  ErrorCode FreeBSurfaceData(BSurfaceData* record) override { return Free(record); }

  ErrorCode FreeNestedArrayRecord22(NestedArrayRecord22* record) override { return Free(record); }

  ErrorCode FreeBCurveSplinewiseData(BCurveSplinewiseData* record) override { return Free(record); }

  ErrorCode FreeNestedArrayRecord23(NestedArrayRecord23* record) override { return Free(record); }

  ErrorCode FreeRangeEntitiesToVectorsResult(RangeEntitiesToVectorsResult* record) override {
    return Free(record);
  }

  ErrorCode FreeBoxOfTopologyResult(BoxOfTopologyResult* record) override { return Free(record); }

  ErrorCode FreeReport(Report* record) override { return Free(record); }

  ErrorCode FreeMemory(void* block) override {
    return Call(&KernelMemoryInterface::freeMemory, block);
  }

 private:
  template <class Record>
  ErrorCode Free(Record* record) const {
    static_assert(frame::HoldsMemory<Record>(), "the record's field list names nothing to release");
    if (record) frame::Release(Session()->Memory(), *record, /*keepHandedOver=*/false);
    return kSuccess;
  }
};

}  // namespace

std::unique_ptr<ApiSystem> MakeApiSystem(const KernelServices* session) {
  return std::make_unique<ApiSystemImpl>(session);
}

}  // namespace vxapi
