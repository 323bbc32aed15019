#include "callbacks/function_names.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace vxapi {
namespace {

// All names in one text, and offsets into it in place of pointers: the loader has nothing to
// relocate. Names are numbered in order, so a row's public name is even and its kernel name odd.
constexpr char kText[] =
#define FUNCTION_NAME(publicName, kernelName) #publicName "\0" #kernelName "\0"
#include "callbacks/function_names.def"
#undef FUNCTION_NAME
    ;

constexpr std::size_t kNames = 0
#define FUNCTION_NAME(publicName, kernelName) +2
#include "callbacks/function_names.def"
#undef FUNCTION_NAME
    ;

constexpr std::size_t kSlots = 2048;
static_assert(kNames < kSlots * 3 / 4 && std::size(kText) <= UINT16_MAX);

enum Side { kPublic, kKernel };

/// Where the search for a name begins (FNV-1a).
constexpr std::size_t FirstSlot(const char* name) {
  std::uint32_t hash = 2166136261U;
  while (*name) hash = (hash ^ static_cast<unsigned char>(*name++)) * 16777619U;
  return hash % kSlots;
}

/// A hash table of the names of both sides, with linear probing.
struct Index {
  std::uint16_t offsets[kNames] = {};
  std::uint16_t slots[kSlots] = {};  ///< A name's number plus one; 0 is an empty slot.
};

constexpr Index kIndex = [] {
  Index index;
  std::uint16_t offset = 0;
  for (std::size_t number = 0; number < kNames; ++number) {
    std::size_t slot = FirstSlot(kText + offset);
    while (index.slots[slot] != 0) slot = (slot + 1) % kSlots;
    index.slots[slot] = static_cast<std::uint16_t>(number + 1);
    index.offsets[number] = offset;
    while (kText[offset] != '\0') ++offset;
    ++offset;
  }
  return index;
}();

const char* OtherName(const char* name, Side side) {
  if (!name) return nullptr;
  for (std::size_t slot = FirstSlot(name); kIndex.slots[slot] != 0; slot = (slot + 1) % kSlots) {
    const int number = kIndex.slots[slot] - 1;
    if (number % 2 == side && std::strcmp(name, kText + kIndex.offsets[number]) == 0) {
      return kText + kIndex.offsets[number ^ 1];
    }
  }
  return name;
}

}  // namespace

const char* KernelFunctionName(const char* name) noexcept {
  return OtherName(name, kPublic);
}

const char* PublicFunctionName(const char* name) noexcept {
  return OtherName(name, kKernel);
}

}  // namespace vxapi
