// Include this before headers of mappings: every family that they declare is then instantiated and
// gets a test that converts it both ways, with every allocation failing in turn, and releases it.
// It is also held against its declaration (declarations.h). None of this shows that a renumbered
// table has the right kernel values: `ExpectTable` is for that.
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/mapping.h"
#include "support/shape.h"

namespace vxapi::test {

/// One direction of a family.
struct Direction {
  void (*convert)(const KernelServices* session, const void* from, void* to);
  bool (*convertArray)(const KernelServices* session, const void* from, void** to,
                       std::int32_t count);
  void (*release)(KernelMemoryInterface* memory, void* array, std::int32_t count);
};

template <class From, class To>
constexpr Direction kDirection{
    [](const KernelServices* session, const void* from, void* to) {
      frame::Converter<From, To>()(session, static_cast<const From*>(from), static_cast<To*>(to));
    },
    [](const KernelServices* session, const void* from, void** to, std::int32_t count) {
      To* array = nullptr;
      const bool complete =
          frame::ConvertToNewArray(session, static_cast<const From*>(from), array, count);
      *to = array;
      return complete;
    },
    [](KernelMemoryInterface* memory, void* array, std::int32_t count) {
      frame::ReleaseElements(memory, static_cast<To*>(array), count, true);
    }};

/// Not a `TEST_F`, since the linker may take families.cpp into programs that have no families.
void RegisterFamilyTest();

bool AddFamily(const char* name, const Shape* (*shape)(), const Direction& toKernel,
               const Direction& fromKernel);

constexpr bool IsUnder(std::string_view file, std::string_view directory) {
  return file.find(directory) != std::string_view::npos;
}

template <class T, bool kWanted>
bool AddFamilyIf(const char* name) {
  RegisterFamilyTest();
  if constexpr (kWanted) {
    using Kernel = frame::Other<T>;
    return AddFamily(name, ShapeOf<T>, kDirection<T, Kernel>, kDirection<Kernel, T>);
  }
  return false;
}

}  // namespace vxapi::test

// An interface's test takes that interface's own families; the shared ones are tested once.
#ifndef FAMILIES_FROM
#define FAMILIES_FROM "src/impl/"
#endif

#undef VXAPI_FAMILY
#define VXAPI_FAMILY(Name, ...)                        \
  VXAPI_MAPPING(vxapi::Name, tarn::Name, __VA_ARGS__); \
  VXAPI_NAMES(Name);                                   \
  const bool kAdded##Name = test::AddFamilyIf<Name, test::IsUnder(__FILE__, FAMILIES_FROM)>(#Name)
