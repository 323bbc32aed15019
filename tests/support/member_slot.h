#pragma once

#include <cstddef>
#include <cstring>

namespace vxapi::test {

/// The place of a virtual function among its class's operations; the destructor is 0. In the
/// platform's C++ ABI such a member pointer holds the offset into the virtual table (plus 1 on
/// x86), and the destructor takes two entries.
template <class Member>
std::size_t SlotOf(Member member) {
  std::size_t offset = 0;
  std::memcpy(&offset, &member, sizeof offset);
  return offset / sizeof(void*) - 1;
}

}  // namespace vxapi::test
