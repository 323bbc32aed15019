// The adapters of the graphic-output callbacks, in both generations.
#pragma once

#include <cstdint>

#include "callbacks/adapter.h"
#include "callbacks/graphic_output_mappings.h"

namespace vxapi {

/// Like `OutAlways`, but the kernel gets 1 if the caller's object could not be called.
template <class T>
class OutReturnCode : public frame::Wrapper {
 public:
  explicit OutReturnCode(T* target) : target_(target) {}

  frame::Other<T>* Pass() { return &code_; }
  void Abandon() { code_ = frame::Other<T>{kFailure}; }
  bool Deliver(const KernelServices* session) {
    return !target_ || frame::Convert(session, code_, *target_);
  }

 private:
  T* target_;
  frame::Other<T> code_{};
};

/// Like `InBuffer`, but a null array stands for `count` zeros.
template <class T>
class InItems : public frame::Buffer<frame::Other<T>> {
 public:
  InItems(const T* source, std::int32_t count)
      : frame::Buffer<frame::Other<T>>(count), source_(source) {}

  bool Prepare(const KernelServices* session) {
    return this->Reserve() &&
           (!source_ || frame::ConvertElements(session, source_, this->elements_, this->count_));
  }

 private:
  const T* source_;
};

class InnerTarnIApiGraphicOutputCallbacks final
    : public Adapter<TarnIApiGraphicOutputCallbacks, IGraphicOutputCallbacks> {
 public:
  void begin(const tarn::GraphicOutputCode* code, std::int32_t value, tarn::Word word,
             const tarn::GraphicOutputSlot0Option* option,
             tarn::GraphicOutputReturnCode* result) override {
    Forward(&Wrapped::Begin, In(code), value, word, In(option), OutReturnCode(result));
  }

  void outputPrimitive(std::int32_t value1, tarn::Word word1, std::int32_t value2, tarn::Word word2,
                       std::int32_t value3, const tarn::GraphicOutputSlot1Data* data,
                       tarn::GraphicOutputReturnCode* result) override {
    Forward(&Wrapped::OutputPrimitive, value1, word1, value2, word2, value3, In(data),
            OutReturnCode(result));
  }

  void outputSegment(const tarn::GraphicOutputCode* code, std::int32_t value1, tarn::Word word1,
                     std::int32_t value2, tarn::Word word2, std::int32_t value3,
                     const tarn::GraphicOutputSlot2Data* data,
                     tarn::GraphicOutputReturnCode* result) override {
    Forward(&Wrapped::OutputSegment, In(code), value1, word1, value2, word2, value3, In(data),
            OutReturnCode(result));
  }

  void openGroup(const tarn::GraphicOutputCode* code, std::int32_t value1, tarn::Word word1,
                 std::int32_t value2, tarn::Word word2, std::int32_t value3, tarn::Word word3,
                 tarn::GraphicOutputReturnCode* result) override {
    Forward(&Wrapped::OpenGroup, In(code), value1, word1, value2, word2, value3, word3,
            OutReturnCode(result));
  }

  void closeGroup(const tarn::GraphicOutputCode* code, std::int32_t value1, tarn::Word word1,
                  std::int32_t value2, tarn::Word word2, std::int32_t value3, tarn::Word word3,
                  tarn::GraphicOutputReturnCode* result) override {
    Forward(&Wrapped::CloseGroup, In(code), value1, word1, value2, word2, value3, word3,
            OutReturnCode(result));
  }
};

class InnerTarnIApiGoCallbacks final
    : public Adapter<TarnIApiGoCallbacks, ILegacyGraphicOutputCallbacks> {
 public:
  void openGroup(const tarn::LegacyGoSlot0Code* code, std::int32_t value, std::int32_t itemCount,
                 tarn::Word word1, const tarn::LegacyGoSlot0Item* items, tarn::Word word2,
                 const tarn::LegacyGoSlot0Data* data, tarn::LegacyGoReturnCode* result) override {
    Forward(&Wrapped::OpenGroup, In(code), value, itemCount, word1, InItems(items, itemCount),
            word2, InOrNull(data), OutReturnCode(result));
  }

  void closeGroup(const tarn::LegacyGoSlot0Code* code, std::int32_t value, std::int32_t itemCount,
                  tarn::Word word1, const tarn::LegacyGoSlot0Item* items, tarn::Word word2,
                  const tarn::LegacyGoSlot0Data* data, tarn::LegacyGoReturnCode* result) override {
    Forward(&Wrapped::CloseGroup, In(code), value, itemCount, word1, InItems(items, itemCount),
            word2, InOrNull(data), OutReturnCode(result));
  }

  void begin(const tarn::LegacyGoSlot2Code* code, std::int32_t value1, std::int32_t value2,
             const tarn::LegacyGoSlot2Option* option, tarn::LegacyGoReturnCode* result) override {
    Forward(&Wrapped::Begin, In(code), value1, value2, InOrNull(option), OutReturnCode(result));
  }

  void outputPrimitive(const tarn::LegacyGoSlot3Code* code, std::int32_t value,
                       std::int32_t itemCount, tarn::Word word1,
                       const tarn::LegacyGoSlot3Item* items, tarn::Word word2,
                       const tarn::LegacyGoSlot3Data* data,
                       tarn::LegacyGoReturnCode* result) override {
    Forward(&Wrapped::OutputPrimitive, In(code), value, itemCount, word1, InItems(items, itemCount),
            word2, InOrNull(data), OutReturnCode(result));
  }

  void outputSegment(const tarn::LegacyGoSlot4Code* code, std::int32_t value,
                     std::int32_t itemCount, tarn::Word word1, const tarn::LegacyGoSlot4Item* items,
                     tarn::Word word2, const tarn::LegacyGoSlot4Data* data,
                     tarn::LegacyGoReturnCode* result) override {
    Forward(&Wrapped::OutputSegment, In(code), value, itemCount, word1, InItems(items, itemCount),
            word2, InOrNull(data), OutReturnCode(result));
  }

  void end(const tarn::LegacyGoSlot5Code* code, std::int32_t value,
           const tarn::LegacyGoSlot5Option* option, tarn::Word word,
           const tarn::LegacyGoSlot5Data* data, tarn::LegacyGoReturnCode* result) override {
    Forward(&Wrapped::End, In(code), value, InOrNull(option), word, InOrNull(data),
            OutReturnCode(result));
  }
};

VXAPI_CALLBACK(InnerTarnIApiGraphicOutputCallbacks);
VXAPI_CALLBACK(InnerTarnIApiGoCallbacks);

inline constexpr adapters::Converter<const GraphicOutputCallbacks, TarnIApiGraphicOutputCallbacks>
    ConvertGraphicOutputCallbacksToKernel;
inline constexpr adapters::Converter<const LegacyGraphicOutputCallbacks, TarnIApiGoCallbacks>
    ConvertLegacyGraphicOutputCallbacksToKernel;

}  // namespace vxapi
