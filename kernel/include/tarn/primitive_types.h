// Options of the functions that make bodies.
#pragma once

#include <cstdint>

#include "tarn/basic_types.h"
#include "tarn/body_types.h"
#include "vxapi/primitive_types.h"

namespace tarn {

enum class SheetBodiesByFacesOption3 : std::int32_t {};
enum class SheetBodiesByFacesOption4 : std::int32_t {};

using vxapi::SheetPlanarData;
using vxapi::TopologyMakeNewOptions;
using vxapi::TrimmedSheetBodyData;
using vxapi::TrimmedSheetBodyOptions;
using vxapi::WireBodyByEdgesOptions;

struct WireBodyByCurvesOptions {
  std::int32_t value = 0;
  double realValue = 0;
  Flag flag1 = 0;
  Flag flag2 = 0;
  Flag flag3 = 0;
  Flag flag4 = 0;
  Flag flag5 = 0;
};

struct SheetBodiesByFacesOptions {
  std::int32_t value = 0;
  Flag flag1 = 0;
  SheetBodiesByFacesOption3 option3{};
  Flag flag2 = 0;
  SheetBodiesByFacesOption4 option4{};
  SheetBodiesByFacesOption1 option1{};
  SheetBodiesByFacesOption2 option2{};
};

}  // namespace tarn
