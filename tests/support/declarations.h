#pragma once

#include <string>

#include "support/shape.h"

namespace vxapi::test {

/// Holds a mapping against what the headers declare, which are written apart from it: a table has
/// the values that the enumeration's comment calls valid, an array is counted by the last 32-bit
/// integer before it, and both forms have their fields in the order of the field list. The records
/// that the kernel orders otherwise are listed in declarations.cpp.
void ExpectAsDeclared(const std::string& name, const Shape& shape);

}  // namespace vxapi::test
