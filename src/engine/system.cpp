#include "vxapi/system.h"

#include <cstdint>
#include <memory>

#include "engine/system_mappings.h"
#include "frame/call.h"
#include "impl/factories.h"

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

  ErrorCode UnsupportedFree1(void* /*record*/) override { return kNotImplemented; }
  ErrorCode UnsupportedFree2(void* /*record*/) override { return kNotImplemented; }
  ErrorCode UnsupportedFree3(void* /*record*/) override { return kNotImplemented; }
  ErrorCode UnsupportedFree4(void* /*record*/) override { return kNotImplemented; }
  ErrorCode UnsupportedFree5(void* /*record*/) override { return kNotImplemented; }

  ErrorCode FreeLoftProfileBodyResult(LoftProfileBodyReport* record) override {
    return Free(record);
  }

  ErrorCode UnsupportedFree6(void* /*record*/) override { return kNotImplemented; }
  ErrorCode UnsupportedFree7(void* /*record*/) override { return kNotImplemented; }
  ErrorCode UnsupportedFree8(void* /*record*/) override { return kNotImplemented; }
  ErrorCode UnsupportedFree9(void* /*record*/) override { return kNotImplemented; }
  ErrorCode UnsupportedFree10(void* /*record*/) override { return kNotImplemented; }
  ErrorCode UnsupportedFree11(void* /*record*/) override { return kNotImplemented; }
  ErrorCode UnsupportedFree12(void* /*record*/) override { return kNotImplemented; }
  ErrorCode UnsupportedFree13(void* /*record*/) override { return kNotImplemented; }
  ErrorCode UnsupportedFree14(void* /*record*/) override { return kNotImplemented; }
  ErrorCode UnsupportedFree15(void* /*record*/) override { return kNotImplemented; }
  ErrorCode UnsupportedFree16(void* /*record*/) override { return kNotImplemented; }
  ErrorCode UnsupportedFree17(void* /*record*/) override { return kNotImplemented; }
  ErrorCode UnsupportedFree18(void* /*record*/) override { return kNotImplemented; }
  ErrorCode UnsupportedFree19(void* /*record*/) override { return kNotImplemented; }

  ErrorCode FreeNestedArrayRecord2(NestedArrayRecord2* record) override { return Free(record); }

  ErrorCode UnsupportedFree20(void* /*record*/) override { return kNotImplemented; }
  ErrorCode UnsupportedFree21(void* /*record*/) override { return kNotImplemented; }
  ErrorCode UnsupportedFree22(void* /*record*/) override { return kNotImplemented; }

  ErrorCode FreeNestedArrayRecord3(NestedArrayRecord3* record) override { return Free(record); }

  ErrorCode UnsupportedFree23(void* /*record*/) override { return kNotImplemented; }

  ErrorCode FreeFlatRecord1(void* /*record*/) override { return kSuccess; }

  ErrorCode UnsupportedFree24(void* /*record*/) override { return kNotImplemented; }
  ErrorCode UnsupportedFree25(void* /*record*/) override { return kNotImplemented; }
  ErrorCode UnsupportedFree26(void* /*record*/) override { return kNotImplemented; }
  ErrorCode UnsupportedFree27(void* /*record*/) override { return kNotImplemented; }
  ErrorCode UnsupportedFree28(void* /*record*/) override { return kNotImplemented; }
  ErrorCode UnsupportedFree29(void* /*record*/) override { return kNotImplemented; }
  ErrorCode UnsupportedFree30(void* /*record*/) override { return kNotImplemented; }
  ErrorCode UnsupportedFree31(void* /*record*/) override { return kNotImplemented; }
  ErrorCode UnsupportedFree32(void* /*record*/) override { return kNotImplemented; }
  ErrorCode UnsupportedFree33(void* /*record*/) override { return kNotImplemented; }

  ErrorCode FreeFlatRecord2(void* /*record*/) override { return kSuccess; }

  ErrorCode UnsupportedFree34(void* /*record*/) override { return kNotImplemented; }
  ErrorCode UnsupportedFree35(void* /*record*/) override { return kNotImplemented; }
  ErrorCode UnsupportedFree36(void* /*record*/) override { return kNotImplemented; }
  ErrorCode UnsupportedFree37(void* /*record*/) override { return kNotImplemented; }
  ErrorCode UnsupportedFree38(void* /*record*/) override { return kNotImplemented; }
  ErrorCode UnsupportedFree39(void* /*record*/) override { return kNotImplemented; }
  ErrorCode UnsupportedFree40(void* /*record*/) override { return kNotImplemented; }

  ErrorCode FreeNestedArrayRecord4(NestedArrayRecord4* record) override { return Free(record); }

  ErrorCode UnsupportedFree41(void* /*record*/) override { return kNotImplemented; }
  ErrorCode UnsupportedFree42(void* /*record*/) override { return kNotImplemented; }
  ErrorCode UnsupportedFree43(void* /*record*/) override { return kNotImplemented; }
  ErrorCode UnsupportedFree44(void* /*record*/) override { return kNotImplemented; }
  ErrorCode UnsupportedFree45(void* /*record*/) override { return kNotImplemented; }
  ErrorCode UnsupportedFree46(void* /*record*/) override { return kNotImplemented; }

  ErrorCode FreeBodyCreateTopologyResult(BodyCreateTopologyResult* record) override {
    return Free(record);
  }

  ErrorCode FreeBCurvePiecewiseData(BCurvePiecewiseData* record) override { return Free(record); }

  ErrorCode FreeNestedArrayRecord5(NestedArrayRecord5* record) override { return Free(record); }

  ErrorCode FreeNestedArrayRecord6(NestedArrayRecord6* record) override { return Free(record); }

  ErrorCode FreeNestedArrayRecord7(NestedArrayRecord7* record) override { return Free(record); }

  ErrorCode FreeNestedArrayRecord8(NestedArrayRecord8* record) override { return Free(record); }

  ErrorCode FreeNestedArrayRecord9(NestedArrayRecord9* record) override { return Free(record); }

  ErrorCode FreeNestedArrayRecord10(NestedArrayRecord10* record) override { return Free(record); }

  ErrorCode FreeNestedArrayRecord11(NestedArrayRecord11* record) override { return Free(record); }

  ErrorCode FreeDebugBodyCompareResult(DebugBodyCompareResult* record) override {
    return Free(record);
  }

  ErrorCode FreeGeometryResultList(GeometryResultList* record) override { return Free(record); }

  ErrorCode FreeCopyGeometryResult(CopyGeometryResult* record) override { return Free(record); }

  ErrorCode FreeNestedArrayRecord12(NestedArrayRecord12* record) override { return Free(record); }

  ErrorCode FreeNestedArrayRecord13(NestedArrayRecord13* record) override { return Free(record); }

  ErrorCode FreeDiscreteTopologyResult(DiscreteTopologyResult* record) override {
    return Free(record);
  }

  ErrorCode FreeNestedArrayRecord14(NestedArrayRecord14* record) override { return Free(record); }

  ErrorCode FreeNestedArrayRecord15(NestedArrayRecord15* record) override { return Free(record); }

  ErrorCode FreeBCurveData(BCurveData* record) override { return Free(record); }

  ErrorCode FreeBSurfaceSplinewiseData(BSurfaceSplinewiseData* record) override {
    return Free(record);
  }

  ErrorCode FreeResultList(ResultList* record) override { return Free(record); }

  ErrorCode FreeSectionResult(SectionResult* record) override { return Free(record); }

  ErrorCode FreeRangeEntitiesResult(RangeEntitiesResult* record) override { return Free(record); }

  ErrorCode FreeNestedArrayRecord16(NestedArrayRecord16* record) override { return Free(record); }

  ErrorCode FreeBooleanResultReport(BooleanResultReport* record) override { return Free(record); }

  ErrorCode FreeNestedArrayRecord17(NestedArrayRecord17* record) override { return Free(record); }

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

  ErrorCode FreeNestedArrayRecord24(NestedArrayRecord24* record) override { return Free(record); }

  ErrorCode FreeBoxOfTopologyResult(BoxOfTopologyResult* record) override { return Free(record); }

  ErrorCode FreeNestedArrayRecord25(NestedArrayRecord25* record) override { return Free(record); }

  ErrorCode FreeReport(Report* record) override { return Free(record); }

  ErrorCode FreeMemory(void* block) override {
    return Call(&KernelMemoryInterface::freeMemory, block);
  }

  ErrorCode UnsupportedFree47(void* /*record*/) override { return kNotImplemented; }
  ErrorCode UnsupportedFree48(void* /*record*/) override { return kNotImplemented; }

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
