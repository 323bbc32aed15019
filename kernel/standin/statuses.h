#pragma once

#include "tarn/basic_types.h"

/// The failures of the stand-in kernel. All are known codes, so a client sees them as they are.
namespace tarn::standin {

inline constexpr Status kOutOfMemory{3};
/// A size that is not positive, or a null pointer where a result must go.
inline constexpr Status kBadArgument{4};
/// An identifier that names nothing, or an entity of another class.
inline constexpr Status kUnknownIdentifier{5};
/// The answer to everything that the stand-in does not do.
inline constexpr Status kNotSupported{9000};

}  // namespace tarn::standin
