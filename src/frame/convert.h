// Conversion and release of any value, steered by its type. Everything here works in both
// directions: the types of source and destination say which one is meant.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "frame/error_codes.h"
#include "frame/memory.h"

namespace vxapi::frame {

/// Leads from a kernel type to its public form. If the compiler calls this incomplete, the header
/// with the type's mapping is not included.
template <class Kernel>
struct PublicForm;

/// Names the two forms of a type, `Public` and `Kernel`, and the `Rule` between them. It is
/// specialised for the public form, and the kernel form finds the same mapping.
template <class T>
struct Mapping : Mapping<typename PublicForm<T>::Type> {};

template <class T>
using RuleOf = typename Mapping<T>::Rule;

/// How many elements the two array converters of a family take; 0 means as many as the count says.
struct ArrayForms {
  std::int32_t toKernel = 0;
  std::int32_t fromKernel = 0;

  constexpr ArrayForms operator+(ArrayForms other) const {
    return {toKernel + other.toKernel, fromKernel + other.fromKernel};
  }
};

/// What a rule is unless it says otherwise. Each rule adds `Convert(session, from, to)` and, if it
/// holds memory, `Release(memory, value, keepHandedOver)`.
struct BasicRule {
  static constexpr bool kHoldsMemory = false;
  static constexpr ArrayForms kForms{};
};

template <class T>
struct OtherForm {
  using Type = std::conditional_t<std::is_same_v<T, typename Mapping<T>::Public>,
                                  typename Mapping<T>::Kernel, typename Mapping<T>::Public>;
};

template <class T>
  requires std::is_arithmetic_v<T>
struct OtherForm<T> {
  using Type = T;
};

/// The kernel form of a public type, and the public form of a kernel type.
template <class T>
using Other = typename OtherForm<T>::Type;

/// Whether a `T` can refer to blocks that a release gives back.
template <class T>
constexpr bool HoldsMemory() {
  using Element = std::remove_cv_t<std::remove_all_extents_t<T>>;
  if constexpr (std::is_class_v<Element>) {
    return RuleOf<Element>::kHoldsMemory;
  } else {
    return false;
  }
}

/// Writes `to` from `from`. Returns false if an allocation failed; the conversion goes on past a
/// failure, so that `to` can be released in any case.
template <class From, class To>
bool Convert(const KernelServices* session, const From& from, To& to) {
  if constexpr (std::is_same_v<From, To> && !std::is_class_v<std::remove_all_extents_t<To>>) {
    std::memcpy(&to, &from, sizeof(To));
  } else if constexpr (std::is_array_v<From>) {
    static_assert(std::extent_v<From> == std::extent_v<To>);
    bool complete = true;
    for (std::size_t i = 0; i < std::extent_v<From>; ++i) {
      complete &= Convert(session, from[i], to[i]);
    }
    return complete;
  } else if constexpr (std::is_same_v<From, tarn::Status>) {
    to = ToErrorCode(from);
  } else if constexpr (std::is_same_v<To, tarn::Status>) {
    to = ToStatus(from);
  } else {
    static_assert(std::is_same_v<To, Other<From>>, "these are not two forms of one type");
    return RuleOf<From>::Convert(session, from, to);
  }
  return true;
}

/// Converts `count` elements into storage that exists.
template <class From, class To>
bool ConvertElements(const KernelServices* session, const From* from, To* to, std::int32_t count) {
  bool complete = true;
  for (std::size_t i = 0, end = ElementCount(count); i < end; ++i) {
    complete &= Convert(session, from[i], to[i]);
  }
  return complete;
}

/// Converts `count` elements into a new block, whatever `to` held before. No source or no elements
/// give null. What the conversion does not write has its default value, and padding is zero.
template <class From, class To>
bool ConvertToNewArray(const KernelServices* session, const From* from, To*& to,
                       std::int32_t count) {
  to = nullptr;
  const std::size_t elements = ElementCount(count);
  if (!from || elements == 0) return true;

  using Element = std::remove_const_t<To>;
  auto* block = Allocate<Element>(session->Memory(), elements);
  if (!block) return false;
  to = block;

  std::size_t i = 0;
  if constexpr (std::is_enum_v<Element>) {
    // These arrays can be long. Reading four values before writing any lets the compiler vectorise.
    for (; i + 4 <= elements; i += 4) {
      const From values[] = {from[i], from[i + 1], from[i + 2], from[i + 3]};
      Convert(session, values[0], block[i]);
      Convert(session, values[1], block[i + 1]);
      Convert(session, values[2], block[i + 2]);
      Convert(session, values[3], block[i + 3]);
    }
  }
  bool complete = true;
  for (; i < elements; ++i) complete &= Convert(session, from[i], Reset(block[i]));
  return complete;
}

/// Converts `count` elements into `to`, which is allocated first if it is null. A null source does
/// nothing.
template <class From, class To>
bool ConvertArray(const KernelServices* session, const From* from, To*& to, std::int32_t count) {
  if (!to) return ConvertToNewArray(session, from, to, count);
  return !from || ConvertElements(session, from, to, count);
}

/// Gives back the blocks that `value` refers to and sets their pointers to null. After a conversion
/// two records share the pointers that were handed over: `keepHandedOver` spares those.
template <class T>
void Release(KernelMemoryInterface* memory, T& value, bool keepHandedOver) {
  if constexpr (HoldsMemory<T>() && std::is_array_v<T>) {
    for (auto& element : value) Release(memory, element, keepHandedOver);
  } else if constexpr (HoldsMemory<T>()) {
    RuleOf<T>::Release(memory, value, keepHandedOver);
  }
}

/// Releases what `count` elements refer to, but not the array that holds them.
template <class T>
void ReleaseElements(KernelMemoryInterface* memory, const T* array, std::int32_t count,
                     bool keepHandedOver) {
  if constexpr (HoldsMemory<T>()) {
    for (std::size_t i = 0, end = array ? ElementCount(count) : 0; i < end; ++i) {
      // An options record names its arrays as const, but a converted copy is the library's own.
      Release(memory, const_cast<T&>(array[i]), keepHandedOver);
    }
  }
}

/// Releases `count` elements and then their array.
template <class T>
void ReleaseArray(KernelMemoryInterface* memory, T*& array, std::int32_t count,
                  bool keepHandedOver) {
  ReleaseElements(memory, array, count, keepHandedOver);
  Free(memory, array);
}

}  // namespace vxapi::frame
