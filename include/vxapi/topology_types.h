// Options and results of `ApiTopology`.
#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"
#include "vxapi/body_types.h"
#include "vxapi/check_types.h"
#include "vxapi/entity_types.h"
#include "vxapi/parameter_types.h"

namespace vxapi {

/// Valid: 0-2.
enum class BodyConfig : std::int32_t {};

/// Valid: 0-2.
enum class LumpType : std::int32_t {};

/// Valid: 0-10.
enum class LoopType : std::int32_t {};

/// Valid: 0-2.
enum class CoedgeType : std::int32_t {};

/// Valid: 0-2.
enum class EdgeTypeDataEnum1 : std::int32_t {};

/// Valid: 0-3.
enum class EdgeTypeDataEnum3 : std::int32_t {};

/// Valid: 0-9.
enum class EdgeConvexity : std::int32_t {};

/// Valid: 0-3.
enum class VertexType : std::int32_t {};

/// Valid: 0, 1.
enum class CategoriseGeometryOption : std::int32_t {};

/// Valid: 0, 1.
enum class AttachCurvesOption : std::int32_t {};

/// Valid: 0-2.
enum class MakeCurveOption : std::int32_t {};

/// Valid: 0-3.
enum class MakeCurveResult : std::int32_t {};

/// Valid: 0, 1.
enum class SetPrecisionOption1 : std::int32_t {};

/// Valid: 0, 1.
enum class SetPrecisionOption2 : std::int32_t {};

struct EdgeTypeData {
  EdgeTypeDataEnum1 type1{};
  std::int32_t reserved = 0;
  EdgeTypeDataEnum3 type3{};
};

struct LaminarEdge {
  std::int32_t value = 0;
  Word word = 0;
};

struct TopologyQueryOptions {
  std::int32_t value = 0;
  Flag flag = 0;
};

struct ConvexityOptions {
  std::int32_t value = 0;
  Flag flag = 0;
  double realValue = 0;
};

struct AdjacentFacesOptions {
  std::int32_t value = 0;
  Flag flag = 0;
};

struct ParentOptions {
  std::int32_t value = 0;
};

struct OuterLoopOptions {
  std::int32_t value = 0;
};

struct InteriorVectorOptions {
  std::int32_t value = 0;
};

struct CategoriseGeometryOptions {
  std::int32_t value = 0;
  CategoriseGeometryOption option{};
};

struct CopyTopologyOptions {
  std::int32_t value = 0;
  EntityClassList classList;
  Flag flag1 = 0;
  Flag flag2 = 0;
};

struct CreateTopologyOptions {
  std::int32_t value = 0;
  BodyType bodyType{};
};

struct TopologyFault {
  CheckFault fault{};
  std::int32_t value = 0;
  void* array = nullptr;
};

/// Release with `ApiSystem::FreeBodyCreateTopologyResult`.
struct CreateTopologyResult {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  void* array = nullptr;
  std::int32_t faultCount = 0;
  TopologyFault* faults = nullptr;  ///< `faultCount` elements.
};
using BodyCreateTopologyResult = CreateTopologyResult;

struct SetTypeOptions {
  std::int32_t value = 0;
};

struct ReverseFaceOptions {
  std::int32_t value = 0;
};

struct ReverseEdgeOptions {
  std::int32_t value = 0;
};

struct AttachCurvesOptions {
  std::int32_t value = 0;
  std::int32_t reserved1 = 0;
  Flag flag = 0;
  Word word = 0;
  GeometryCopyOption copyOption{};
  AttachCurvesOption attachOption{};
  std::int32_t reserved2 = 0;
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

struct SplitFaceOptions {
  std::int32_t value = 0;
};

}  // namespace vxapi
