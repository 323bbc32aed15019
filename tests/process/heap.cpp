#include "heap.h"

#include <cstdlib>
#include <new>
#include <utility>

namespace vxapi::test::heap {
namespace {

long live = 0;
int untilRefusal = -1;
bool refused = false;

void* Request(std::size_t size) {
  if (untilRefusal >= 0 && untilRefusal-- == 0) {
    refused = true;
    return nullptr;
  }
  ++live;
  return std::malloc(size);
}

void Free(void* block) {
  if (block) --live;
  std::free(block);
}

}  // namespace

long LiveBlocks() {
  return live;
}

void RefuseAfter(int granted) {
  untilRefusal = granted;
}

bool StopRefusing() {
  untilRefusal = -1;
  return std::exchange(refused, false);
}

}  // namespace vxapi::test::heap

namespace heap = vxapi::test::heap;
using NoThrow = const std::nothrow_t&;

// Every form is replaced, since the sanitizers would otherwise supply their own for the rest.
// clang-format off
void* operator new(std::size_t size) {
  void* block = heap::Request(size);
  return block ? block : throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, NoThrow) noexcept { return heap::Request(size); }
void* operator new[](std::size_t size, NoThrow) noexcept { return heap::Request(size); }
void operator delete(void* block) noexcept { heap::Free(block); }
void operator delete[](void* block) noexcept { heap::Free(block); }
void operator delete(void* block, std::size_t) noexcept { heap::Free(block); }
void operator delete[](void* block, std::size_t) noexcept { heap::Free(block); }
// clang-format on
