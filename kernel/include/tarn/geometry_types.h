// Options and results of the geometry functions that belong to no narrower topic.
#pragma once

#include <cstdint>

#include "tarn/basic_types.h"
#include "tarn/parameter_types.h"
#include "tarn/result_types.h"
#include "vxapi/geometry_types.h"

namespace tarn {

enum class IsoparametricResult1 : std::int32_t {};
enum class IsoparametricResult2 : std::int32_t {};
enum class SPCurveOption1 : std::int32_t {};
enum class SPCurveOption2 : std::int32_t {};
enum class IsoparameterCurveOption : std::int32_t {};
enum class FaceFitSourceKind : std::int32_t {};

using vxapi::BlendSurfaceData;
using vxapi::GeometryAuxiliaryRecord1;
using vxapi::GeometryAuxiliaryRecord2;
using vxapi::GeometryAuxiliaryRecord3;
using vxapi::GeometryCategoryOptions;
using vxapi::IsoparametricOptions;
using vxapi::LsqPlaneOptions;
using vxapi::PointData;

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
  Flag flag = 1;
  SPCurveOption2 option2{};
};

struct IsoparameterCurveOptions {
  std::int32_t value = 0;
  IsoparameterCurveOption option{};
  Flag flag = 1;
};

struct GeometryCopyOptions {
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  GeometryCopyOption option1{};
  GeometryCopyOption option2{};
};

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

}  // namespace tarn
