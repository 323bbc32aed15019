// Options of `ApiPrimitive`.
#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"
#include "vxapi/body_types.h"

namespace vxapi {

/// Valid: 0, 1.
enum class SheetBodiesByFacesOption3 : std::int32_t {};

/// Valid: 0-2.
enum class SheetBodiesByFacesOption4 : std::int32_t {};

struct TopologyMakeNewOptions {
  std::int32_t value = 0;
};

struct WireBodyByCurvesOptions {
  std::int32_t value = 0;
  double realValue = 0;
  Flag flag1 = 0;
  Flag flag2 = 0;
  Flag flag3 = 0;
  Flag flag4 = 0;
  Flag flag5 = 0;
  Word reserved = 0;
};

struct WireBodyByEdgesOptions {
  std::int32_t value = 0;
  Flag flag1 = 0;
  Flag flag2 = 0;
  Flag flag3 = 0;
  double realValue = 0;
};

struct TrimmedSheetBodyData {
  std::int32_t value = 0;
  Word values[4] = {};
};

struct TrimmedSheetBodyOptions {
  std::int32_t value = 0;
  Flag flag1 = 0;
  Flag flag2 = 0;
  Flag flag3 = 0;
  Flag flag4 = 0;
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

struct SheetPlanarData {
  std::int32_t value = 0;
  Word values[7] = {};
  Basis basis;
};

}  // namespace vxapi
