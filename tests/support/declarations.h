#pragma once

#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "support/shape.h"

namespace vxapi::test {

/// Holds a mapping against what the headers declare, which are written apart from it: a table has
/// the values that the enumeration's comment calls valid and the kernel numbers them alike, both
/// forms have their fields in the order of the field list, and a pointer is counted by the field
/// that its comment names and by no other. Elements of one form on both sides are handed over. What
/// the kernel numbers or orders otherwise, and what is copied all the same, is listed in
/// declarations.cpp.
void ExpectAsDeclared(const std::string& name, const Shape& shape);

/// The names of the operations of an interface class, in the order of its header.
std::vector<std::string> DeclaredOperations(const std::type_info& api);

/// Each field of a public record that does not start at zero, as "Record: its declaration". An
/// inline record without an initialiser has only its own fields to list.
std::set<std::string> FieldsThatDoNotStartAtZero();

}  // namespace vxapi::test
