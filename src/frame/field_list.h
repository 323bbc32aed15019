// One field list per record, in the order of the public form. Fields pair by name.
//
//   VXAPI_RECORD(ResultRecord, Value(kind), Value(count), HandedOver(entities),
//                Array(classes, count), Value(secondValue), HandedOver(secondArray));
//
//   Value(field)                      copied or converted, as its type says; also an inline record,
//                                     a fixed array, a callback, or a pointer that is never freed
//   Array(field, count)               points to elements that are converted into a new block
//   Pointer(field)                    the same for exactly one element
//   HandedOver(field)                 a block that source and destination share
//   HandedOverPointers(field, count)  the same, holding pointers to further blocks
//   PublicOnly(field)                 neither read nor written
//   KernelOnly(field)                 likewise, so the kernel sees the field's default value
//   ByHand(Rule)                      a rule of the record's own for fields listed as one-sided
//
// The list may end with SingleToKernel, SingleFromKernel or FixedCount(n) for its array forms.
// A record that is the same plain data on both sides and holds no memory needs no fields listed:
//
//   VXAPI_PLAIN(Vector);
#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

#include "frame/family.h"

namespace vxapi::frame {
namespace field {

/// One field in both forms of a record; `nullptr` stands for a form that lacks it.
template <auto kPublic, auto kKernel>
struct Member : BasicRule {
  using Key = Member;
  static constexpr bool kInPublic = !std::is_null_pointer_v<decltype(kPublic)>;
  static constexpr bool kInKernel = !std::is_null_pointer_v<decltype(kKernel)>;

  template <class Record>
  static constexpr auto& Of(Record& record) {
    if constexpr (requires { record.*kPublic; }) {
      return record.*kPublic;
    } else {
      return record.*kKernel;
    }
  }
};

/// An entry of a list that is no field.
template <class Entry>
struct NoMember : BasicRule {
  using Key = NoMember;
  static constexpr bool kInPublic = false;
  static constexpr bool kInKernel = false;
};

template <class Field, class Type>
struct Value : Field {
  static constexpr bool kHoldsMemory = HoldsMemory<Type>();

  static bool Convert(const KernelServices* session, const auto& from, auto& to) {
    return frame::Convert(session, Field::Of(from), Field::Of(to));
  }
  static void Release(KernelMemoryInterface* memory, auto& record, bool keepHandedOver) {
    frame::Release(memory, Field::Of(record), keepHandedOver);
  }
};

/// In the place of a count field: always one element.
struct One {
  static constexpr std::int32_t Of(const auto& /*record*/) { return 1; }
};

template <class Field, class Count>
struct Array : Field {
  static constexpr bool kHoldsMemory = true;

  static bool Convert(const KernelServices* session, const auto& from, auto& to) {
    return ConvertToNewArray(session, Field::Of(from), Field::Of(to), Count::Of(from));
  }
  static void Release(KernelMemoryInterface* memory, auto& record, bool keepHandedOver) {
    ReleaseArray(memory, Field::Of(record), Count::Of(record), keepHandedOver);
  }
};

template <class Field>
struct HandedOver : Field {
  static constexpr bool kHoldsMemory = true;

  static bool Convert(const KernelServices* /*session*/, const auto& from, auto& to) {
    Field::Of(to) = Field::Of(from);
    return true;
  }
  static void Release(KernelMemoryInterface* memory, auto& record, bool keepHandedOver) {
    if (!keepHandedOver) Free(memory, Field::Of(record));
  }
};

template <class Field, class Count>
struct HandedOverPointers : HandedOver<Field> {
  static void Release(KernelMemoryInterface* memory, auto& record, bool keepHandedOver) {
    auto& pointers = Field::Of(record);
    if (keepHandedOver || !pointers) return;
    for (std::size_t i = 0; i < ElementCount(Count::Of(record)); ++i) {
      FreeIfNotNull(memory, pointers[i]);
    }
    Free(memory, pointers);
  }
};

template <class Field>
struct NotCarried : Field {
  static bool Convert(const KernelServices* /*session*/, const auto& /*from*/, auto& /*to*/) {
    return true;
  }
};

template <class Rule>
struct ByHand : Rule, NoMember<Rule> {
  using Rule::kForms;
  using Rule::kHoldsMemory;
};

template <ArrayForms kValue>
struct Forms : NotCarried<NoMember<Forms<kValue>>> {
  static constexpr ArrayForms kForms = kValue;
};

/// Stands for the initialiser of any field, to count the fields of a record.
template <std::size_t>
struct Any {
  template <class T>
  operator T() const;
};

template <class Record, std::size_t... kIndex>
constexpr bool TakesInitialisers(std::index_sequence<kIndex...> /*indices*/) {
  return requires { Record{{Any<kIndex>{}}...}; };
}

template <class Record, std::size_t kCount>
constexpr bool kHasMoreFieldsThan =
    TakesInitialisers<Record>(std::make_index_sequence<kCount + 1>());

/// A field that is listed twice is a duplicate base of this class.
template <class... Keys>
struct ListedOnce : Keys... {};

}  // namespace field

template <class Public, class Kernel, class... Fields>
struct FieldList {
  static_assert(sizeof(field::ListedOnce<typename Fields::Key...>) > 0);
  static_assert(!field::kHasMoreFieldsThan<Public, (0 + ... + Fields::kInPublic)>,
                "a field of the public record is not listed");
  static_assert(!field::kHasMoreFieldsThan<Kernel, (0 + ... + Fields::kInKernel)>,
                "a field of the kernel record is not listed");

  static constexpr bool kHoldsMemory = (Fields::kHoldsMemory || ...);
  static constexpr ArrayForms kForms = (Fields::kForms + ...);

  static bool Convert(const KernelServices* session, const auto& from, auto& to) {
    bool complete = true;
    ((complete &= Fields::Convert(session, from, to)), ...);
    return complete;
  }

  static void Release(KernelMemoryInterface* memory, auto& record, bool keepHandedOver) {
    (ReleaseField<Fields>(memory, record, keepHandedOver), ...);
  }

 private:
  template <class Field>
  static void ReleaseField(KernelMemoryInterface* memory, auto& record, bool keepHandedOver) {
    if constexpr (Field::kHoldsMemory) Field::Release(memory, record, keepHandedOver);
  }
};

template <class Public, class Kernel, ArrayForms... kMoreForms>
struct PlainCopy : BasicRule {
  static_assert(std::is_same_v<Public, Kernel>, "a plain record is one type on both sides");

  static constexpr ArrayForms kForms = (ArrayForms{} + ... + kMoreForms);

  static bool Convert(const KernelServices* /*session*/, const Public& from, Public& to) {
    std::memcpy(&to, &from, sizeof to);
    return true;
  }
};

}  // namespace vxapi::frame

#define VXAPI_RECORD(Name, ...) \
  VXAPI_FAMILY(Name, FieldList<Public, Kernel VXAPI_RESCAN(VXAPI_FIELDS(__VA_ARGS__))>)

#define VXAPI_PLAIN(Name, ...) \
  VXAPI_FAMILY(Name, PlainCopy<Public, Kernel __VA_OPT__(, ) __VA_ARGS__>)

// The words of a field list. They are pasted to a prefix, so they mean nothing outside one.
#define VXAPI_MEMBER(name) field::Member<&Public::name, &Kernel::name>
#define VXAPI_FIELD_Value(name) field::Value<VXAPI_MEMBER(name), decltype(Public::name)>
#define VXAPI_FIELD_Array(name, count) field::Array<VXAPI_MEMBER(name), VXAPI_MEMBER(count)>
#define VXAPI_FIELD_Pointer(name) field::Array<VXAPI_MEMBER(name), field::One>
#define VXAPI_FIELD_HandedOver(name) field::HandedOver<VXAPI_MEMBER(name)>
#define VXAPI_FIELD_HandedOverPointers(name, count) \
  field::HandedOverPointers<VXAPI_MEMBER(name), VXAPI_MEMBER(count)>
#define VXAPI_FIELD_PublicOnly(name) field::NotCarried<field::Member<&Public::name, nullptr>>
#define VXAPI_FIELD_KernelOnly(name) field::NotCarried<field::Member<nullptr, &Kernel::name>>
#define VXAPI_FIELD_ByHand(Rule) field::ByHand<Rule>
#define VXAPI_FIELD_SingleToKernel field::Forms<SingleToKernel>
#define VXAPI_FIELD_SingleFromKernel field::Forms<SingleFromKernel>
#define VXAPI_FIELD_FixedCount(count) field::Forms<FixedCount(count)>

// The preprocessor has no loops: each rescan expands one more entry, up to some eighty.
#define VXAPI_FIELDS(entry, ...) \
  , VXAPI_FIELD_##entry __VA_OPT__(VXAPI_MORE_FIELDS VXAPI_PARENTHESES(__VA_ARGS__))
#define VXAPI_MORE_FIELDS() VXAPI_FIELDS
#define VXAPI_PARENTHESES ()
#define VXAPI_RESCAN(...) \
  VXAPI_RESCAN16(VXAPI_RESCAN16(VXAPI_RESCAN16(VXAPI_RESCAN16(__VA_ARGS__))))
#define VXAPI_RESCAN16(...) VXAPI_RESCAN4(VXAPI_RESCAN4(VXAPI_RESCAN4(VXAPI_RESCAN4(__VA_ARGS__))))
#define VXAPI_RESCAN4(...) VXAPI_RESCAN1(VXAPI_RESCAN1(VXAPI_RESCAN1(VXAPI_RESCAN1(__VA_ARGS__))))
#define VXAPI_RESCAN1(...) __VA_ARGS__
