#include "support/tables.h"

#include <algorithm>

namespace vxapi::test {

void ExpectTable(const char* name, ValueConverter toKernel, ValueConverter fromKernel,
                 std::int32_t largestKernelValue, const std::vector<std::int32_t>& kernelValues) {
  const auto size = static_cast<std::int32_t>(kernelValues.size());
  for (std::int32_t value = -1; value < size + 300; ++value) {
    const std::int32_t expected = value >= 0 && value < size ? std::max(kernelValues[value], 0) : 0;
    EXPECT_EQ(toKernel(value), expected) << name << ", public " << value;
  }
  for (std::int32_t value = 0; value <= largestKernelValue; ++value) {
    const auto found = std::ranges::find(kernelValues, value);
    const auto expected = found == kernelValues.end() ? 0 : found - kernelValues.begin();
    EXPECT_EQ(fromKernel(value), expected) << name << ", kernel " << value;
  }
}

}  // namespace vxapi::test
