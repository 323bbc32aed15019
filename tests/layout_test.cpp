// Sizes and telling offsets of the records. A failure here is a compile error.

#include <cstddef>

#include "tarn/interfaces.h"
#include "vxapi/vxapi.h"

/// The size of a record's public form and of its kernel form.
#define SIZES(Record, publicSize, kernelSize) \
  static_assert(sizeof(vxapi::Record) == (publicSize) && sizeof(tarn::Record) == (kernelSize))

/// The offset of a field in the public form and in the kernel form.
#define OFFSETS(Record, field, publicOffset, kernelOffset)          \
  static_assert(offsetof(vxapi::Record, field) == (publicOffset) && \
                offsetof(tarn::Record, field) == (kernelOffset))

// Engine
static_assert(sizeof(vxapi::ApiSession) == sizeof(void*));
static_assert(sizeof(vxapi::EngineOptions) == 16 && sizeof(tarn::KernelEngineStartRecord) == 32);
static_assert(sizeof(vxapi::SessionOptions) == 16 && sizeof(tarn::KernelSessionStartRecord) == 32);
SIZES(SessionIdList, 16, 16);

// Shared records
SIZES(Basis, 72, 72);
SIZES(EntityClassList, 16, 16);
SIZES(ResultRecord, 40, 40);
OFFSETS(ResultRecord, classes, 16, 16);
OFFSETS(ResultRecord, secondArray, 32, 32);
SIZES(ResultList, 16, 16);
SIZES(GeometryResultRecord, 40, 40);
OFFSETS(GeometryResultRecord, classes, 16, 16);
SIZES(GeometryResultList, 16, 16);

// Records of callbacks

// ApiTopology
SIZES(EdgeTypeData, 12, 8);
OFFSETS(EdgeTypeData, type3, 8, 4);
SIZES(LaminarEdge, 16, 16);
SIZES(ConvexityOptions, 16, 16);
SIZES(CopyTopologyOptions, 32, 32);
OFFSETS(CopyTopologyOptions, flag2, 25, 25);
SIZES(TopologyFault, 16, 16);
SIZES(CreateTopologyResult, 32, 32);
OFFSETS(CreateTopologyResult, faultCount, 16, 16);
SIZES(AttachCurvesOptions, 40, 24);
OFFSETS(AttachCurvesOptions, attachOption, 28, 20);
OFFSETS(SetPrecisionOptions, option2, 8, 8);

// ApiPrimitive
SIZES(WireBodyByCurvesOptions, 32, 24);
OFFSETS(WireBodyByCurvesOptions, flag5, 20, 20);
SIZES(WireBodyByEdgesOptions, 16, 16);
SIZES(TrimmedSheetBodyData, 40, 40);
SIZES(TrimmedSheetBodyOptions, 8, 8);
SIZES(SheetBodiesByFacesOptions, 28, 28);
OFFSETS(SheetBodiesByFacesOptions, option4, 16, 16);
OFFSETS(SheetBodiesByFacesOptions, option1, 20, 20);
SIZES(SheetPlanarData, 136, 136);

// ApiSession

// ApiEntity

// ApiEuler

// ApiComponent

// ApiGeometry

// ApiAdvancedGeometry

// ApiOperation

// ApiRepair

// ApiAnalysis

// ApiFacet

// ApiVisualization

// ApiAttribute

// ApiDebug

// ApiPersistent

// ApiPartition

// ApiSystem
