// One table per enumeration. A value that the table does not list converts to 0.
//
//   VXAPI_ENUM(BodyType, Identity(0, 8), SingleFromKernel);
//   VXAPI_ENUM(BlendOption, Pair(1, 0), Pair(2, 2), Pair(3, 1));
//   VXAPI_ENUM(CheckFault, Run(0, 8, 0), Run(9, 12, 100));
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "frame/family.h"

namespace vxapi::frame {

/// The values from `first` to `last`, paired with those from `target` upwards.
struct ValueRun {
  std::int32_t first = 0;
  std::int32_t last = 0;
  std::int32_t target = 0;

  constexpr ValueRun Inverse() const { return {target, target + (last - first), first}; }
};

constexpr ValueRun Run(std::int32_t firstPublic, std::int32_t lastPublic,
                       std::int32_t firstKernel) {
  return {firstPublic, lastPublic, firstKernel};
}
constexpr ValueRun Pair(std::int32_t publicValue, std::int32_t kernelValue) {
  return {publicValue, publicValue, kernelValue};
}
constexpr ValueRun Identity(std::int32_t first, std::int32_t last) {
  return {first, last, first};
}

/// One direction of a table: arithmetic for a single run, otherwise an array built at compile time.
template <auto kRuns>
class Lookup {
 public:
  static std::int32_t Find(std::int32_t value) {
    const auto index = static_cast<std::uint32_t>(value);
    if constexpr (kRuns.size() == 1) {
      constexpr ValueRun kRun = kRuns[0];
      return index - kRun.first <= kRun.last - kRun.first ? kRun.target + (value - kRun.first) : 0;
    } else {
      static constexpr auto kTargets = Targets();
      return kTargets[std::min<std::uint32_t>(index, kTargets.size() - 1)];
    }
  }

  static constexpr std::int32_t Largest(bool ofTargets) {
    std::int32_t largest = 0;
    for (const ValueRun run : kRuns) {
      const std::int32_t last = ofTargets ? run.Inverse().last : run.last;
      if (last > largest) largest = last;
    }
    return largest;
  }

  /// No run is negative or backwards, and no two share a value.
  static constexpr bool IsFunction() {
    for (std::size_t i = 0; i < kRuns.size(); ++i) {
      if (kRuns[i].first < 0 || kRuns[i].last < kRuns[i].first) return false;
      for (std::size_t j = 0; j < i; ++j) {
        if (kRuns[i].first <= kRuns[j].last && kRuns[j].first <= kRuns[i].last) return false;
      }
    }
    return true;
  }

 private:
  /// The last entry is the 0 for every larger value, so that a lookup needs no branch.
  static constexpr auto Targets() {
    using Target = std::conditional_t<Largest(true) <= UINT8_MAX, std::uint8_t, std::int32_t>;
    std::array<Target, Largest(false) + 2> targets{};
    for (const ValueRun run : kRuns) {
      for (std::int32_t value = run.first; value <= run.last; ++value) {
        targets[static_cast<std::size_t>(value)] =
            static_cast<Target>(run.target + (value - run.first));
      }
    }
    return targets;
  }
};

/// The entries of a table, sorted into runs and array forms.
template <std::size_t kRunCount>
struct TableEntries {
  std::array<ValueRun, kRunCount> toKernel{};
  std::array<ValueRun, kRunCount> fromKernel{};
  ArrayForms forms;
  std::size_t added = 0;

  constexpr void Add(ArrayForms more) { forms = forms + more; }
  constexpr void Add(ValueRun run) {
    toKernel[added] = run;
    fromKernel[added++] = run.Inverse();
  }
};

template <class... Entries>
constexpr auto SortEntries(Entries... entries) {
  TableEntries<(0 + ... + std::is_same_v<Entries, ValueRun>)> sorted;
  (sorted.Add(entries), ...);
  return sorted;
}

template <class Public, class Kernel, auto kEntries>
struct EnumTable : BasicRule {
  static constexpr auto kRuns = kEntries.toKernel;
  static constexpr ArrayForms kForms = kEntries.forms;

  using ToKernel = Lookup<kEntries.toKernel>;
  using FromKernel = Lookup<kEntries.fromKernel>;

  static_assert(std::is_enum_v<Public> && std::is_enum_v<Kernel> && !std::is_same_v<Public, Kernel>,
                "an enumeration is a distinct type on each side");
  static_assert(ToKernel::IsFunction(), "a public value is listed twice");
  static_assert(FromKernel::IsFunction(), "a kernel value is listed twice");
  static_assert(sizeof(Public) == 4 &&
                    (sizeof(Kernel) == 4 || ToKernel::Largest(true) <= UINT8_MAX),
                "a value does not fit its type");

  static bool Convert(const KernelServices* /*session*/, Public from, Kernel& to) {
    to = static_cast<Kernel>(ToKernel::Find(static_cast<std::int32_t>(from)));
    return true;
  }

  static bool Convert(const KernelServices* /*session*/, Kernel from, Public& to) {
    to = static_cast<Public>(FromKernel::Find(static_cast<std::int32_t>(from)));
    return true;
  }
};

}  // namespace vxapi::frame

#define VXAPI_ENUM(Name, ...) \
  VXAPI_FAMILY(Name, EnumTable<Public, Kernel, SortEntries(__VA_ARGS__)>)
