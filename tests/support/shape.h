// The shape of a type at run time, so that one compiled routine can fill and check any argument.
//
// A shape takes from the mappings where fields lie, which values are valid and how each pointer
// crosses, and declarations.h holds all three against the headers. Who frees what it does not take:
// a kernel's result gets a block of the ledger behind every pointer that is not const, so a pointer
// that a field list fails to release shows as a leak.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "frame/mapping.h"
#include "support/ledger.h"

namespace vxapi::test {

enum Side { kPublic, kKernel };

struct Shape {
  enum Kind {
    kBytes,
    kInteger,  ///< Any 32-bit integer may be a count, so all of them hold the count.
    kEnum,
    kRecord,
    kPointer,
    kCallback,  ///< Stays null; callbacks have tests of their own.
  };

  struct Field {
    std::array<std::size_t, 2> offset;  ///< By side.
    const Shape* shape;
    /// The public offset of its count, if it points to that many elements and not to one.
    std::optional<std::size_t> count;
    bool released;           ///< Its list says so; this matters for a pointer to const.
    bool converted = false;  ///< Its elements go into a new block, and are not handed over.
  };

  Kind kind = kBytes;
  std::array<std::size_t, 2> size{};                ///< By side.
  std::vector<std::array<std::int32_t, 2>> values;  ///< Of an enumeration, by side.
  std::vector<Field> fields;                        ///< Those that both sides have.
  std::array<std::vector<bool>, 2> isPadding;  ///< By side and byte, where there is a field list.
  std::array<const void*, 2> defaults{};       ///< By side: a static value, so its padding is zero.
  const Shape* pointee = nullptr;
  bool pointsToConst = false;
  bool oneForm = false;  ///< Both sides have the very same type.
  /// The public offset of each field that the public form has, one-sided ones too, in order.
  std::vector<std::size_t> publicFields;
};

/// Memory of the test's own, which the library must not free. It starts as zeros.
class Arena {
 public:
  std::byte* Take(std::size_t size) { return blocks_.emplace_back(size).data(); }
  /// The same, but touching the byte after it ends the program.
  std::byte* TakeFenced(std::size_t size);

 private:
  std::vector<std::vector<std::byte>> blocks_;
  std::vector<std::shared_ptr<void>> mappings_;
};

/// Contents that follow from a seed. What is filled in on one side must be found on the other.
struct Pattern {
  Side side;
  std::int32_t count;
  Arena* arena = nullptr;
  Ledger* ledger = nullptr;  ///< If given, it has the blocks that a result would own.
  std::uint8_t padding = 0;  ///< What a match needs between the fields; behind a pointer it is 0.

  void Fill(const Shape& shape, void* value, std::uint32_t seed) const;
  void FillElements(const Shape& shape, void* array, std::size_t size, std::uint32_t seed) const;
  /// A new array of `size` elements; for none, a block all the same.
  void* NewArray(const Shape& shape, std::size_t size, std::uint32_t seed) const;

  bool Matches(const Shape& shape, const void* value, std::uint32_t seed) const;
  bool ElementsMatch(const Shape& shape, const void* array, std::size_t size,
                     std::uint32_t seed) const;
};

template <class T>
const Shape* ShapeOf();

namespace describe {

template <class T>
inline const T kStatic{};

template <class Record, class Member>
std::size_t OffsetOf(Member Record::* member) {
  return static_cast<std::size_t>(reinterpret_cast<const char*>(&(kStatic<Record>.*member)) -
                                  reinterpret_cast<const char*>(&kStatic<Record>));
}

template <class Record, class Member>
void Cover(std::vector<bool>& isPadding, Member Record::* member) {
  std::fill_n(isPadding.begin() + OffsetOf(member), sizeof(Member), false);
}
inline void Cover(std::vector<bool>& /*isPadding*/, std::nullptr_t /*absent*/) {}

template <auto kInPublic, auto kInKernel>
void Cover(Shape& shape, const frame::field::Member<kInPublic, kInKernel>* /*member*/) {
  Cover(shape.isPadding[kPublic], kInPublic);
  Cover(shape.isPadding[kKernel], kInKernel);
  if constexpr (!std::is_null_pointer_v<decltype(kInPublic)>) {
    shape.publicFields.push_back(OffsetOf(kInPublic));
  }
}
inline void Cover(Shape& /*shape*/, const void* /*noMember*/) {}

template <class Field, auto kInPublic, auto kInKernel>
std::size_t CountOf(const frame::field::Array<Field, frame::field::Member<kInPublic, kInKernel>>*) {
  return OffsetOf(kInPublic);
}
template <class Field, auto kInPublic, auto kInKernel>
std::size_t CountOf(
    const frame::field::HandedOverPointers<Field, frame::field::Member<kInPublic, kInKernel>>*) {
  return OffsetOf(kInPublic);
}
inline std::nullopt_t CountOf(const void* /*field*/) {
  return std::nullopt;
}

template <class Field, class Count>
constexpr bool IsConverted(const frame::field::Array<Field, Count>* /*field*/) {
  return true;
}
constexpr bool IsConverted(const void* /*field*/) {
  return false;
}

const Shape* ErrorCodeShape();

/// Such a record often has no kernel form.
template <class T>
concept HoldsOneCallback = sizeof(T) == sizeof(void*) && requires { &T::callback; };

template <class Field, class P, class PublicType, PublicType P::* kInPublic, class K,
          class KernelType, KernelType K::* kInKernel>
void AddField(Shape& shape, const frame::field::Member<kInPublic, kInKernel>* /*member*/) {
  // The public form may point to a record where the kernel's has the callback itself.
  using Type = std::conditional_t<std::is_polymorphic_v<std::remove_pointer_t<KernelType>>,
                                  KernelType, PublicType>;
  shape.fields.push_back(
      {{OffsetOf(kInPublic), OffsetOf(kInKernel)},
       std::is_same_v<KernelType, tarn::Status> ? ErrorCodeShape() : ShapeOf<Type>(),
       CountOf(static_cast<const Field*>(nullptr)),
       Field::kHoldsMemory,
       IsConverted(static_cast<const Field*>(nullptr))});
}
template <class Field>
void AddField(Shape& /*shape*/, const void* /*oneSided*/) {}

template <class P, class K, class... Fields>
void AddRule(Shape& shape, const frame::FieldList<P, K, Fields...>* /*rule*/) {
  shape.kind = Shape::kRecord;
  shape.isPadding = {std::vector(sizeof(P), true), std::vector(sizeof(K), true)};
  (AddField<Fields>(shape, static_cast<const typename Fields::Key*>(nullptr)), ...);
  (Cover(shape, static_cast<const typename Fields::Key*>(nullptr)), ...);
  std::ranges::sort(shape.publicFields);
}

template <class P, class K, auto kEntries>
void AddRule(Shape& shape, const frame::EnumTable<P, K, kEntries>* /*rule*/) {
  shape.kind = Shape::kEnum;
  for (const frame::ValueRun run : kEntries.toKernel) {
    for (std::int32_t value = run.first; value <= run.last; ++value) {
      shape.values.push_back({value, run.target + value - run.first});
    }
  }
}

inline void AddRule(Shape& /*shape*/, const void* /*plain*/) {}

template <class T>
Shape Describe() {
  Shape shape;
  shape.size = {sizeof(T), sizeof(T)};
  shape.oneForm = std::is_arithmetic_v<std::remove_all_extents_t<T>>;
  if constexpr (std::is_same_v<T, std::int32_t>) {
    shape.kind = Shape::kInteger;
  } else if constexpr (HoldsOneCallback<T>) {
    shape.kind = Shape::kCallback;
  } else if constexpr (std::is_pointer_v<T>) {
    using Pointee = std::remove_pointer_t<T>;
    if constexpr (std::is_function_v<Pointee> || std::is_polymorphic_v<Pointee>) {
      shape.kind = Shape::kCallback;
    } else {
      shape.kind = Shape::kPointer;
      shape.pointee =
          ShapeOf<std::conditional_t<std::is_void_v<Pointee>, Word, std::remove_cv_t<Pointee>>>();
      shape.pointsToConst = std::is_const_v<Pointee>;
    }
  } else if constexpr (std::is_array_v<T> && !std::is_arithmetic_v<std::remove_all_extents_t<T>>) {
    const Shape* element = ShapeOf<std::remove_extent_t<T>>();
    shape.kind = Shape::kRecord;
    shape.size[kKernel] = std::extent_v<T> * element->size[kKernel];
    shape.oneForm = element->oneForm;
    for (std::size_t i = 0; i < std::extent_v<T>; ++i) {
      shape.fields.push_back(
          {{i * element->size[kPublic], i * element->size[kKernel]}, element, {}, false});
    }
  } else if constexpr (std::is_class_v<T> || std::is_enum_v<T>) {
    shape.size[kKernel] = sizeof(frame::Other<T>);
    shape.oneForm = std::is_same_v<T, frame::Other<T>>;
    shape.defaults = {&kStatic<T>, &kStatic<frame::Other<T>>};
    AddRule(shape, static_cast<const frame::RuleOf<T>*>(nullptr));
  }
  return shape;
}

}  // namespace describe

/// The shape of a public type and its kernel form. The type's mapping must be included.
template <class T>
const Shape* ShapeOf() {
  static const Shape kShape = describe::Describe<T>();
  return &kShape;
}

}  // namespace vxapi::test
