// The adapters of the delta callback and of the callback that resets attributes.
#pragma once

#include <cstdint>

#include "callbacks/adapter.h"
#include "convert/attribute_mappings.h"
#include "tarn/partition_types.h"
#include "vxapi/partition_types.h"

namespace vxapi {

VXAPI_ENUM(ResetAttributeOption, Identity(0, 1));
VXAPI_ENUM(ResetAttributeResultOption, Identity(0, 1));

VXAPI_PLAIN(ResetAttributeRecord);

/// The kernel may offer room for the axis of a result. So, unlike any other nested pointer, this
/// one is written through if it is set, and stays as it is if the source has no axis.
struct ResetAttributeValuesRule : frame::BasicRule {
  static constexpr bool kHoldsMemory = true;

  static bool Convert(const KernelServices* session, const auto& from, auto& to) {
    Axis* axis = to.values.axis;
    const bool complete = frame::ConvertArray(session, from.values.axis, axis, 1);

    auto withoutAxis = from.values;
    withoutAxis.axis = nullptr;
    frame::Convert(session, withoutAxis, to.values);
    to.values.axis = axis;
    return complete;
  }
  static void Release(KernelMemoryInterface* memory, auto& record, bool keepHandedOver) {
    frame::Release(memory, record.values, keepHandedOver);
  }
};

VXAPI_RECORD(ResetAttributeResult, Value(option), Value(fieldType), Value(value),
             PublicOnly(values), KernelOnly(values), ByHand(ResetAttributeValuesRule),
             SingleToKernel);

namespace adapters {

/// The result of the callback that resets attributes. `OutAlways` will not do: what the callback
/// puts here stays its own, and is not to be released.
class ResetAttributeOutput : public frame::Wrapper {
 public:
  explicit ResetAttributeOutput(tarn::ResetAttributeResult* target) : target_(target) {}

  ResetAttributeResult* Pass() { return &result_.value; }
  void Abandon() { target_ = nullptr; }

  bool Deliver(const KernelServices* session) {
    if (!target_) return true;
    tarn::ResetAttributeResult converted = *target_;
    const bool complete = frame::Convert(session, result_.value, converted);
    if (complete) *target_ = converted;
    return complete;
  }

 private:
  tarn::ResetAttributeResult* target_;
  frame::Temporary<ResetAttributeResult> result_;
};

}  // namespace adapters

class InnerTarnIApiDeltaCallback final : public Adapter<TarnIApiDeltaCallback, IDeltaCallback> {
 public:
  tarn::Status openForWriting(tarn::EntityId mark, std::int32_t* delta) override {
    return frame::ToStatus(Forward(&Wrapped::OpenForWriting, mark, delta));
  }

  tarn::Status openForReading(std::int32_t delta) override {
    return frame::ToStatus(Forward(&Wrapped::OpenForReading, delta));
  }

  tarn::Status close(std::int32_t delta) override {
    return frame::ToStatus(Forward(&Wrapped::Close, delta));
  }

  tarn::Status write(std::int32_t delta, const char* buffer, std::uint64_t length) override {
    return frame::ToStatus(Forward(&Wrapped::Write, delta, buffer, length));
  }

  tarn::Status read(std::int32_t delta, char* buffer, std::uint64_t length) override {
    return frame::ToStatus(Forward(&Wrapped::Read, delta, buffer, length));
  }

  tarn::Status discard(std::int32_t delta) override {
    return frame::ToStatus(Forward(&Wrapped::Discard, delta));
  }
};

class InnerTarnApiPartitionResetAttrCallback final
    : public Adapter<TarnApiPartitionResetAttrCallback, IResetAttributeCallback> {
 public:
  void resetAttribute(tarn::EntityId entity, tarn::EntityId attribute, tarn::EntityId definition,
                      const tarn::ResetAttributeRecord* record, tarn::AttributeFieldType fieldType,
                      std::int32_t field, const tarn::AttributeValueRecord* values,
                      tarn::ResetAttributeOption option, void* context,
                      tarn::ResetAttributeResult* result) override {
    Forward(&Wrapped::ResetAttribute, entity, attribute, definition, InOrNull(record),
            In(fieldType), field, InOrNull(values), In(option), context,
            adapters::ResetAttributeOutput(result));
  }
};

VXAPI_CALLBACK(InnerTarnIApiDeltaCallback);
VXAPI_CALLBACK(InnerTarnApiPartitionResetAttrCallback);

// No family: its one converter has a form of its own.
VXAPI_MAPPING(DeltaCallbacks, tarn::DeltaCallbacks,
              FieldList<Public, Kernel, VXAPI_FIELD_Value(callback)>);

/// Writes into the record that `*to` points to.
inline void ConvertDeltaCallbacksToKernel(const KernelServices* session, const DeltaCallbacks* from,
                                          tarn::DeltaCallbacks** to) {
  frame::Convert(session, adapters::CallbackOf(from), (*to)->callback);
}

inline constexpr adapters::Converter<const ResetAttributeCallbacks,
                                     TarnApiPartitionResetAttrCallback>
    ConvertResetAttributeCallbacksToKernel;

namespace adapters {

inline constinit GotoPartitionMarkFunction gotoPartitionMarkFunction = nullptr;

}  // namespace adapters

/// Passes the function on as it is, and keeps it for `CallGotoPartitionMarkFunction`.
inline void ConvertGotoPartitionMarkFunctionToKernel(const KernelServices* /*session*/,
                                                     GotoPartitionMarkFunction from,
                                                     tarn::GotoPartitionMarkFunction* to) {
  adapters::gotoPartitionMarkFunction = from;
  *to = from;
}

/// Calls the function that was converted last; gives 0 if there is none.
inline std::int32_t CallGotoPartitionMarkFunction(EntityId entity, Word word) {
  const GotoPartitionMarkFunction function = adapters::gotoPartitionMarkFunction;
  return function ? function(entity, word) : 0;
}

}  // namespace vxapi
