// Options and results of `ApiGeometry` that belong to no narrower topic.
#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"
#include "vxapi/parameter_types.h"
#include "vxapi/result_types.h"

namespace vxapi {

/// Valid: 0, 1.
enum class IsoparametricResult1 : std::int32_t {};

/// Valid: 0-2.
enum class IsoparametricResult2 : std::int32_t {};

/// Valid: 0, 1.
enum class SPCurveOption1 : std::int32_t {};

/// Valid: 0, 1.
enum class SPCurveOption2 : std::int32_t {};

/// Valid: 0-2.
enum class IsoparameterCurveOption : std::int32_t {};

/// Valid: 0-3.
enum class FaceFitSourceKind : std::int32_t {};

struct PointData {
  Vector position;
};

struct BlendSurfaceData {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  ParameterPair pair;
  std::int32_t value3 = 0;
  Word word1 = 0;
  Word word2 = 0;
};

struct GeometryCategoryOptions {
  std::int32_t value = 0;
};

struct IsoparametricOptions {
  std::int32_t value = 0;
  Flag flag1 = 0;
  Flag flag2 = 0;
};

struct LsqPlaneOptions {
  std::int32_t value = 0;
};

/// No operation takes this record or the next two.
struct GeometryAuxiliaryRecord1 {
  std::int32_t value = 0;
  Word words[3] = {};
};

struct GeometryAuxiliaryRecord2 {
  Word word = 0;
  std::int32_t value = 0;
  Word words[3] = {};
};

struct GeometryAuxiliaryRecord3 {
  Word words[3] = {};
};

struct CurveDiscontinuityOptions {
  std::int32_t value = 0;
  ContinuityOrder order{};
  Flag flag = 0;
  Interval range;
};

struct SurfaceDiscontinuityOptions {
  std::int32_t value = 0;
  ContinuityOrder order{};
  Flag flag = 0;
  Interval range1;
  Interval range2;
};

struct SPCurveOptions {
  std::int32_t value = 0;
  SPCurveOption1 option1{};
  Flag flag = 0;
  SPCurveOption2 option2{};
};

struct IsoparameterCurveOptions {
  std::int32_t value = 0;
  IsoparameterCurveOption option{};
  Flag flag = 0;
};

struct GeometryCopyOptions {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  GeometryCopyOption option1{};
  GeometryCopyOption option2{};
};

/// Release with `ApiSystem::FreeCopyGeometryResult`.
struct GeometryCopyResult {
  std::int32_t value = 0;
  void* array = nullptr;
  GeometryResultList results;
};
using CopyGeometryResult = GeometryCopyResult;

struct FaceFitSource {
  FaceFitSourceKind kind{};
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  std::int32_t value3 = 0;
  Vector vector1;
  Vector vector2;
};

struct FaceFitOptions {
  std::int32_t value = 0;
  FaceFitSource source;
};

}  // namespace vxapi
