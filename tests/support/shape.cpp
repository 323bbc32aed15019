#include "support/shape.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace vxapi::test {
namespace {

/// The seed of the `index`-th thing inside something.
std::uint32_t Inner(std::uint32_t seed, std::size_t index) {
  std::uint32_t mixed = (seed + static_cast<std::uint32_t>(index) + 1) * 0x9E3779B1U;
  mixed = (mixed ^ (mixed >> 15)) * 0x85EBCA6BU;
  return mixed ^ (mixed >> 13);
}

/// The bytes of a value that has no structure. They never form a NaN.
std::vector<std::byte> LeafBytes(const Pattern& pattern, const Shape& shape, std::uint32_t seed) {
  std::vector<std::byte> bytes(shape.size[pattern.side]);
  if (shape.kind == Shape::kInteger) {
    std::memcpy(bytes.data(), &pattern.count, bytes.size());
  } else if (shape.kind == Shape::kEnum) {
    const auto& pair = shape.values[Inner(seed, 0) % shape.values.size()];
    if (bytes.size() == 1) {
      bytes[0] = static_cast<std::byte>(pair[pattern.side]);
    } else {
      std::memcpy(bytes.data(), &pair[pattern.side], bytes.size());
    }
  } else if (shape.kind == Shape::kBytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      bytes[i] = static_cast<std::byte>(1 + Inner(seed, i) % 100);
    }
  }
  return bytes;
}

void* NewBlock(const Pattern& pattern, const Shape& element, std::size_t size, bool owned,
               std::uint32_t seed) {
  const std::size_t bytes = std::max<std::size_t>(size, 1) * element.size[pattern.side];
  void* block = owned && pattern.ledger ? std::memset(pattern.ledger->Block(bytes), 0, bytes)
                                        : pattern.arena->Take(bytes);
  pattern.FillElements(element, block, size, seed);
  return block;
}

void FillField(const Pattern& pattern, const Shape::Field& field, std::byte* value,
               std::uint32_t seed) {
  const Shape& shape = *field.shape;
  if (shape.kind == Shape::kPointer) {
    const std::size_t size = field.count ? frame::ElementCount(pattern.count) : 1;
    const void* block =
        NewBlock(pattern, *shape.pointee, size, field.released || !shape.pointsToConst, seed);
    std::memcpy(value, &block, sizeof block);
  } else if (shape.kind == Shape::kRecord) {
    for (std::size_t i = 0; i < shape.fields.size(); ++i) {
      FillField(pattern, shape.fields[i], value + shape.fields[i].offset[pattern.side],
                Inner(seed, i));
    }
  } else {
    std::ranges::copy(LeafBytes(pattern, shape, seed), value);
  }
}

bool FieldMatches(const Pattern& pattern, const Shape::Field& field, const std::byte* value,
                  std::uint32_t seed) {
  const Shape& shape = *field.shape;
  if (shape.kind == Shape::kPointer) {
    const void* block = nullptr;
    std::memcpy(&block, value, sizeof block);
    const std::size_t size = field.count ? frame::ElementCount(pattern.count) : 1;
    return Pattern{pattern.side, pattern.count}.ElementsMatch(*shape.pointee, block, size, seed);
  }
  if (shape.kind == Shape::kRecord) {
    const std::vector<bool>& isPadding = shape.isPadding[pattern.side];
    for (std::size_t i = 0; i < isPadding.size(); ++i) {
      if (isPadding[i] && value[i] != std::byte{pattern.padding}) return false;
    }
    for (std::size_t i = 0; i < shape.fields.size(); ++i) {
      const std::byte* inner = value + shape.fields[i].offset[pattern.side];
      if (!FieldMatches(pattern, shape.fields[i], inner, Inner(seed, i))) return false;
    }
    return true;
  }
  const std::vector<std::byte> expected = LeafBytes(pattern, shape, seed);
  return std::equal(expected.begin(), expected.end(), value);
}

}  // namespace

std::byte* Arena::TakeFenced(std::size_t size) {
  const auto page = static_cast<std::size_t>(getpagesize());
  const std::size_t room = (size / page + 1) * page;
  void* pages = mmap(nullptr, room + page, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  mappings_.emplace_back(pages, [=](void* start) { munmap(start, room + page); });
  mprotect(pages, room, PROT_READ | PROT_WRITE);
  return static_cast<std::byte*>(pages) + room - size;
}

void Pattern::Fill(const Shape& shape, void* value, std::uint32_t seed) const {
  FillField(*this, {{}, &shape, {}, false}, static_cast<std::byte*>(value), seed);
}

void Pattern::FillElements(const Shape& shape, void* array, std::size_t size,
                           std::uint32_t seed) const {
  for (std::size_t i = 0; i < size; ++i) {
    Fill(shape, static_cast<std::byte*>(array) + i * shape.size[side], Inner(seed, i));
  }
}

void* Pattern::NewArray(const Shape& shape, std::size_t size, std::uint32_t seed) const {
  return NewBlock(*this, shape, size, true, seed);
}

bool Pattern::Matches(const Shape& shape, const void* value, std::uint32_t seed) const {
  return FieldMatches(*this, {{}, &shape, {}, false}, static_cast<const std::byte*>(value), seed);
}

bool Pattern::ElementsMatch(const Shape& shape, const void* array, std::size_t size,
                            std::uint32_t seed) const {
  if (!array) return size == 0;
  for (std::size_t i = 0; i < size; ++i) {
    const std::byte* element = static_cast<const std::byte*>(array) + i * shape.size[side];
    if (!Matches(shape, element, Inner(seed, i))) return false;
  }
  return true;
}

const Shape* describe::ErrorCodeShape() {
  static const Shape kShape{Shape::kEnum, {4, 4}, {{300, 300}, {5000, 5000}}, {}};
  return &kShape;
}

}  // namespace vxapi::test
