// Counts, default values, blocks from the kernel's memory interface, and plain copies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "frame/kernel_services.h"

namespace vxapi {

inline void FreeIfNotNull(KernelMemoryInterface* memory, const void* block) {
  if (block) memory->freeMemory(const_cast<void*>(block));
}

namespace frame {

/// The number of elements that a count stands for: one for -1, none for anything below that.
constexpr std::size_t ElementCount(std::int32_t count) {
  if (count >= 0) return static_cast<std::size_t>(count);
  return count == -1 ? 1 : 0;
}

/// The default values of a `T`, with zeros between the fields.
template <class T>
inline constexpr T kDefaults = T();

/// Writes every byte of `value`. Initialising or assigning may leave the padding as it was, and old
/// contents of the heap or the stack would cross to the other side.
template <class T>
T& Reset(T& value) {
  static_assert(std::is_trivially_copyable_v<T>);
  std::memcpy(&value, &kDefaults<T>, sizeof(T));
  return value;
}

/// A value on the stack that the other side gets to see. A copy could lose its padding.
template <class T>
struct Temporary {
  Temporary() { Reset(value); }
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;

  T value;
};

/// Uninitialised room for `elements` objects, or null if the kernel has none to give.
template <class T>
T* Allocate(KernelMemoryInterface* memory, std::size_t elements) {
  void* block = nullptr;
  const tarn::Status status = memory->allocMemory(std::uint64_t{elements} * sizeof(T), &block);
  return status == tarn::Status::kSuccess ? static_cast<T*>(block) : nullptr;
}

/// Frees a block and forgets it, so that releasing twice is harmless.
template <class T>
void Free(KernelMemoryInterface* memory, T*& block) {
  FreeIfNotNull(memory, block);
  block = nullptr;
}

}  // namespace frame

/// Copies `count` 8-byte values into `*to`, which is allocated first if it is null. The count is a
/// plain length: -1 copies nothing.
template <class T>
void CopyWordArray(const KernelServices* session, const T* from, T** to, std::int32_t count) {
  static_assert(sizeof(T) == 8);
  if (!from || count < 1) return;
  const auto elements = static_cast<std::size_t>(count);
  if (!*to) *to = frame::Allocate<T>(session->Memory(), elements);
  if (*to) std::memcpy(*to, from, elements * sizeof(T));
}

/// Copies one 32-bit value, in either direction. Unlike a converter, it takes the destination
/// first.
template <class T>
void CopyValue(const KernelServices* /*session*/, T* to, const T* from) {
  static_assert(sizeof(T) == 4);
  *to = *from;
}

/// Stores a kernel's integer, with its sign, where `*to` points. A null source does nothing.
inline void WidenKernelInteger(const KernelServices* /*session*/, const std::int32_t* from,
                               std::int64_t* const* to) {
  if (from) **to = *from;
}

}  // namespace vxapi
