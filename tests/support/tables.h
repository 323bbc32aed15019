#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "frame/mapping.h"

namespace vxapi::test {

/// In `ExpectTable`: a public value that the table does not list.
inline constexpr std::int32_t kGap = -1;

using ValueConverter = std::int32_t (*)(std::int32_t);

void ExpectTable(const char* name, ValueConverter toKernel, ValueConverter fromKernel,
                 std::int32_t largestKernelValue, const std::vector<std::int32_t>& kernelValues);

template <class From>
std::int32_t ConvertValue(std::int32_t value) {
  frame::Other<From> converted{};
  frame::Convert(nullptr, static_cast<From>(value), converted);
  return static_cast<std::int32_t>(converted);
}

/// Checks a whole table in both directions, given the kernel value of public 0, 1, 2 and so on.
/// Every other value must convert to 0.
template <class Enum>
void ExpectTable(const std::vector<std::int32_t>& kernelValues) {
  using Kernel = frame::Other<Enum>;
  ExpectTable(typeid(Enum).name(), ConvertValue<Enum>, ConvertValue<Kernel>,
              sizeof(Kernel) == 1 ? UINT8_MAX : 4000, kernelValues);
}

}  // namespace vxapi::test
