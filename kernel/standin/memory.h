// The stand-in's allocator, and how results reach their caller. A null place is a result not
// wanted.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "standin/refusing.h"

namespace tarn::standin {

/// Its failures reach no error handler, since telling one takes memory.
class Memory final : public RefusingMemory {
 public:
  Status allocMemory(std::uint64_t size, void** block) override {
    if (!block) return kBadArgument;
    *block = std::malloc(size);
    return *block ? Status::kSuccess : kOutOfMemory;
  }

  Status freeMemory(void* block) override {
    std::free(block);
    return Status::kSuccess;
  }
};

template <class T>
Status Give(T value, T* place) {
  if (place) *place = value;
  return Status::kSuccess;
}

template <class T>
Status GiveList(const std::vector<T>& values, std::int32_t* count, T** array) {
  Give<T*>(nullptr, array);
  if (array && !values.empty()) {
    *array = static_cast<T*>(std::malloc(values.size() * sizeof(T)));
    if (!*array) return Fail(kOutOfMemory);
    std::ranges::copy(values, *array);
  }
  return Give(static_cast<std::int32_t>(values.size()), count);
}

}  // namespace tarn::standin
