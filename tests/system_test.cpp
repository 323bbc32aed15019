#include "support/sweep.h"

namespace vxapi::test {
namespace {

using SystemTest = SweepTest;

TEST_F(SystemTest, AllocMemoryAndFreeMemoryReachTheKernelsAllocator) {
  void* block = nullptr;
  EXPECT_EQ(system_->AllocMemory(24, &block), 0);
  EXPECT_EQ(kernel_.memory.SizeOf(block), 24U);
  EXPECT_EQ(system_->FreeMemory(block), 0);

  kernel_.memory.RefuseAfter(0);
  EXPECT_EQ(system_->AllocMemory(24, &block), 9);
}

}  // namespace
}  // namespace vxapi::test
