// The types that every interface uses.
#pragma once

#include <cstdint>

namespace vxapi {

/// What every operation returns. Any code but the three below is the kernel's own.
using ErrorCode = std::int32_t;

inline constexpr ErrorCode kSuccess = 0;
/// A required pointer was null, memory ran out, or the kernel gave a code that is not known.
inline constexpr ErrorCode kFailure = 1;
/// The operation is reserved; it did nothing.
inline constexpr ErrorCode kNotImplemented = 2;

/// The kernel's name for a body, face, curve, attribute or any other entity. 0 names none.
using EntityId = std::int32_t;

/// One byte: 0 is false, anything else true.
using Flag = std::uint8_t;

/// Eight bytes that only the kernel interprets. They are carried bit for bit and never freed.
using Word = std::uint64_t;

/// A position or a direction.
struct Vector {
  double x = 0;
  double y = 0;
  double z = 0;
};

/// A position with a direction.
struct Axis {
  Vector location{0, 0, 0};
  Vector direction{1, 0, 0};
};

/// The placement of a curve, a surface or a primitive.
struct Basis {
  Vector location{0, 0, 0};
  Vector axis{0, 0, 1};
  Vector referenceDirection{1, 0, 0};
};

/// A range of one parameter.
struct Interval {
  double start = 0;
  double end = 0;
};

/// A point in the parameters of a surface.
struct ParameterPair {
  double u = 0;
  double v = 0;
};

/// A rectangle in the parameters of a surface.
struct ParameterBox {
  Interval u;
  Interval v;
};

}  // namespace vxapi
