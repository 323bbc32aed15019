// Options and results of the topology functions.
#pragma once

#include <cstdint>

#include "tarn/basic_types.h"
#include "tarn/body_types.h"
#include "tarn/check_types.h"
#include "tarn/entity_types.h"
#include "tarn/parameter_types.h"
#include "vxapi/topology_types.h"

namespace tarn {

enum class BodyConfig : std::int32_t {};
enum class LumpType : std::int32_t {};
enum class LoopType : std::int32_t {};
enum class CoedgeType : std::int32_t {};
enum class EdgeTypeDataEnum1 : std::int32_t {};
enum class EdgeTypeDataEnum3 : std::int32_t {};
enum class EdgeConvexity : std::int32_t {};
enum class VertexType : std::int32_t {};
enum class CategoriseGeometryOption : std::int32_t {};
enum class AttachCurvesOption : std::int32_t {};
enum class MakeCurveOption : std::int32_t {};
enum class MakeCurveResult : std::int32_t {};
enum class SetPrecisionOption1 : std::int32_t {};
enum class SetPrecisionOption2 : std::int32_t {};

using vxapi::AdjacentFacesOptions;
using vxapi::ConvexityOptions;
using vxapi::InteriorVectorOptions;
using vxapi::LaminarEdge;
using vxapi::OuterLoopOptions;
using vxapi::ParentOptions;
using vxapi::ReverseEdgeOptions;
using vxapi::ReverseFaceOptions;
using vxapi::SetTypeOptions;
using vxapi::SplitFaceOptions;
using vxapi::TopologyQueryOptions;

struct EdgeTypeData {
  EdgeTypeDataEnum1 type1{};
  EdgeTypeDataEnum3 type3{3};
};

struct CategoriseGeometryOptions {
  std::int32_t value = 0;
  CategoriseGeometryOption option{1};
};

struct CopyTopologyOptions {
  std::int32_t value = 0;
  EntityClassList classList;
  Flag flag1 = 0;
  Flag flag2 = 0;
};

struct CreateTopologyOptions {
  std::int32_t value = 0;
  BodyType bodyType{7};
};

struct TopologyFault {
  CheckFault fault{};
  std::int32_t value = 0;
  void* array = nullptr;
};

struct CreateTopologyResult {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  void* array = nullptr;
  std::int32_t faultCount = 0;
  TopologyFault* faults = nullptr;
};
using BodyCreateTopologyResult = CreateTopologyResult;

struct AttachCurvesOptions {
  std::int32_t value = 0;
  Flag flag = 0;
  Word word = 0;
  GeometryCopyOption copyOption{};
  AttachCurvesOption attachOption{};
};

struct MakeCurveOptions {
  std::int32_t value = 0;
  MakeCurveOption option{};
};

struct SetPrecisionOptions {
  std::int32_t value = 0;
  SetPrecisionOption1 option1{};
  SetPrecisionOption2 option2{};
};

}  // namespace tarn
