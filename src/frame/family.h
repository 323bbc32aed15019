// The named converters and the release routine that every enumeration and record has. They are
// empty constants, and no code exists for one until something calls it.
#pragma once

#include <cstdint>
#include <type_traits>

#include "frame/convert.h"

namespace vxapi::frame {

// Array forms that ignore their count. Name them last in a table or a field list.
inline constexpr ArrayForms SingleToKernel{.toKernel = 1};
inline constexpr ArrayForms SingleFromKernel{.fromKernel = 1};
constexpr ArrayForms FixedCount(std::int32_t count) {
  return {count, count};
}

template <class From, class To>
struct Converter {
  void operator()(const KernelServices* session, const From* from, To* to) const {
    Convert(session, *from, *to);
  }
};

template <class From, class To, std::int32_t kFixedCount>
struct ArrayConverter {
  void operator()(const KernelServices* session, const From* from, To** to,
                  std::int32_t count) const {
    ConvertArray(session, from, *to, kFixedCount != 0 ? kFixedCount : count);
  }
};

/// Releases either form of a record. With `callerOwned` the pointers that a conversion hands over
/// are spared, which is the default for the kernel's form.
template <class Public>
struct Releaser {
  template <class Record>
  void operator()(KernelMemoryInterface* memory, Record* record,
                  bool callerOwned = !std::is_same_v<Record, Public>) const {
    static_assert(std::is_same_v<typename Mapping<Record>::Public, Public>);
    if (record) Release(memory, *record, callerOwned);
  }

  /// Without this overload, a `Flag` would be taken for the count of the next.
  void operator()(KernelMemoryInterface* memory, Public* record, Flag callerOwned) const {
    (*this)(memory, record, callerOwned != 0);
  }

  /// For records that were handed out as a count and an array. The array itself is left.
  void operator()(KernelMemoryInterface* memory, Public* records, std::int32_t count) const {
    ReleaseElements(memory, records, count, false);
  }
};

/// Error codes have a family too; their single converters take a count and ignore it.
template <class From, class To>
struct ErrorCodeConverter {
  void operator()(const KernelServices* session, const From* from, To* to,
                  std::int32_t /*count*/ = -1) const {
    Convert(session, *from, *to);
  }
};

}  // namespace vxapi::frame

namespace vxapi {

inline constexpr frame::ErrorCodeConverter<ErrorCode, tarn::Status> ConvertErrorCodeToKernel;
inline constexpr frame::ErrorCodeConverter<tarn::Status, ErrorCode> ConvertErrorCodeFromKernel;
inline constexpr frame::ArrayConverter<ErrorCode, tarn::Status, 0> ConvertErrorCodeArrayToKernel;
inline constexpr frame::ArrayConverter<tarn::Status, ErrorCode, 0> ConvertErrorCodeArrayFromKernel;

}  // namespace vxapi

/// Ties two types to a rule, in which `Public` and `Kernel` name them.
#define VXAPI_MAPPING(PublicType, KernelType, ...) \
  template <>                                      \
  struct frame::PublicForm<KernelType> {           \
    using Type = PublicType;                       \
  };                                               \
  template <>                                      \
  struct frame::Mapping<PublicType> {              \
    using Public = PublicType;                     \
    using Kernel = KernelType;                     \
    using Rule = __VA_ARGS__;                      \
  }

/// Declares a family's five names. By itself it serves a record's second name.
#define VXAPI_NAMES(Name)                                                                          \
  inline constexpr frame::Converter<Name, tarn::Name> Convert##Name##ToKernel;                     \
  inline constexpr frame::Converter<tarn::Name, Name> Convert##Name##FromKernel;                   \
  inline constexpr frame::ArrayConverter<Name, tarn::Name, frame::RuleOf<Name>::kForms.toKernel>   \
      Convert##Name##ArrayToKernel;                                                                \
  inline constexpr frame::ArrayConverter<tarn::Name, Name, frame::RuleOf<Name>::kForms.fromKernel> \
      Convert##Name##ArrayFromKernel;                                                              \
  inline constexpr frame::Releaser<Name> Release##Name

/// A mapping with its names. Every table and field list ends up here, which is how the tests reach
/// them all.
#define VXAPI_FAMILY(Name, ...)                        \
  VXAPI_MAPPING(vxapi::Name, tarn::Name, __VA_ARGS__); \
  VXAPI_NAMES(Name)
