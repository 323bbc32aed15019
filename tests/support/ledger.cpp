#include "support/ledger.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <utility>

namespace vxapi::test {

void* Ledger::Block(std::size_t size) {
  void* block = std::memset(std::malloc(size), kRubbish, size);
  blocks_[block] = size;
  return block;
}

void* Ledger::Request(std::size_t size) {
  ++requests_;
  if (untilRefusal_ >= 0 && untilRefusal_-- == 0) {
    refused_ = true;
    return nullptr;
  }
  return Block(size);
}

void Ledger::Free(void* block) {
  if (blocks_.erase(block) == 1) {
    std::free(block);
  } else if (block) {
    ADD_FAILURE() << "freed " << block << ", which is no live block of the kernel";
  }
}

bool Ledger::StopRefusing() {
  untilRefusal_ = -1;
  return std::exchange(refused_, false);
}

std::size_t Ledger::SizeOf(const void* block) const {
  const auto found = blocks_.find(block);
  return found == blocks_.end() ? 0 : found->second;
}

void Ledger::ExpectEmpty() {
  for (const auto& [block, size] : std::exchange(blocks_, {})) {
    ADD_FAILURE() << "leaked a block of " << size << " bytes";
    std::free(const_cast<void*>(block));
  }
}

}  // namespace vxapi::test
