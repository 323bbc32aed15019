// The wrappers that say how an argument crosses to the other side. An argument without one passes
// unchanged. "The callee" is the kernel in an operation, and the wrapped object in an adapter.
//
//   In(value)               an enumeration, converted
//   In(pointer)             a copy on the stack; null is refused
//   InOrNull(pointer)       the same; null stays null
//   InOrDefault(pointer)    the same; null gives a record of default values
//   InAllocated(pointer)    a copy in a block from the memory interface; null stays null
//   InArray(array, count)   the same for `count` elements
//   InBuffer(array, count)  a copy of `count` elements in the library's own memory
//
//   Out(pointer)            a temporary, converted after the call; null means not wanted
//   OutAlways(pointer)      the same, but the callee gets the temporary even if it is not wanted
//   OutRequired(pointer)    the same, but null is refused
//   OutArray(array, count)  the callee's block, converted into a new one
//   OutBuffer(array, count) a temporary array, converted into the caller's storage
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>

#include "frame/convert.h"

namespace vxapi {
namespace frame {

/// The steps of a call as a wrapper sees them, in order. Each wrapper adds `Pass()`, which gives
/// the callee's argument, and hides the steps in which it has something to do.
struct Wrapper {
  /// Before the call. False prevents it, and later arguments are then not prepared.
  static bool Prepare(const KernelServices* /*session*/) { return true; }
  /// In place of a call that was prevented.
  static void Abandon() {}
  /// Hands over the result, whatever became of the call. False if an allocation failed.
  static bool Deliver(const KernelServices* /*session*/) { return true; }
  /// Last, and also when a callback throws.
  static void Dispose(const KernelServices* /*session*/) {}
};

/// What a wrapper makes of a null pointer.
enum class IfNull { kRefuse, kPassNull, kPassTemporary };

template <class T, IfNull kIfNull>
class Input : public Wrapper {
 public:
  explicit Input(const T* source) : source_(source) {}

  bool Prepare(const KernelServices* session) {
    return source_ ? Convert(session, *source_, copy_.value) : kIfNull != IfNull::kRefuse;
  }
  Other<T>* Pass() { return source_ || kIfNull != IfNull::kPassNull ? &copy_.value : nullptr; }
  void Dispose(const KernelServices* session) { Release(session->Memory(), copy_.value, true); }

 private:
  const T* source_;
  Temporary<Other<T>> copy_;
};

template <class T>
class InputArray : public Wrapper {
 public:
  InputArray(const T* source, std::int32_t count) : source_(source), count_(count) {}

  bool Prepare(const KernelServices* session) {
    return ConvertToNewArray(session, source_, copy_, count_);
  }
  Other<T>* Pass() { return copy_; }
  void Dispose(const KernelServices* session) {
    ReleaseArray(session->Memory(), copy_, count_, true);
  }

 private:
  const T* source_;
  std::int32_t count_;
  Other<T>* copy_ = nullptr;
};

template <class T, IfNull kIfNull>
class Output : public Wrapper {
 public:
  explicit Output(T* target) : target_(target) {}

  bool Prepare(const KernelServices* /*session*/) const {
    return target_ || kIfNull != IfNull::kRefuse;
  }
  Other<T>* Pass() { return target_ || kIfNull != IfNull::kPassNull ? &result_.value : nullptr; }

  bool Deliver(const KernelServices* session) {
    if constexpr (HoldsMemory<T>()) {
      return !target_ || DeliverBlocks(session);
    } else {
      return !target_ || Convert(session, result_.value, *target_);
    }
  }
  void Dispose(const KernelServices* session) {
    if (HoldsMemory<T>() && Pass()) ReleaseBlocks(session);
  }

 private:
  // One copy of these two serves every operation, and an unwanted result costs only a test.
  [[gnu::noinline]] bool DeliverBlocks(const KernelServices* session) {
    delivered_ = Convert(session, result_.value, *target_);
    if (!delivered_) {
      // Half a result would have counts without arrays: the caller gets an empty one instead.
      Release(session->Memory(), *target_, true);
      Convert(session, kDefaults<Other<T>>, *target_);
    }
    return delivered_;
  }
  [[gnu::noinline]] void ReleaseBlocks(const KernelServices* session) {
    Release(session->Memory(), result_.value, delivered_);
  }

  T* target_;
  Temporary<Other<T>> result_;
  bool delivered_ = false;
};

template <class T>
class OutputArray : public Wrapper {
 public:
  OutputArray(T** target, std::int32_t* count) : target_(target), count_(count) {}

  Other<T>** Pass() { return &result_; }
  void Abandon() {
    if (count_) *count_ = 0;
  }

  bool Deliver(const KernelServices* session) {
    if (result_ && count_) resultCount_ = *count_;
    if (!target_) return true;
    delivered_ = ConvertToNewArray(session, result_, *target_, resultCount_);
    if (!delivered_) {
      ReleaseArray(session->Memory(), *target_, resultCount_, true);
      // Arrays that share a count have no blocks in their elements, so they are freed without it.
      Abandon();
    }
    return delivered_;
  }
  void Dispose(const KernelServices* session) {
    ReleaseArray(session->Memory(), result_, resultCount_, delivered_);
  }

 private:
  T** target_;
  std::int32_t* count_;
  Other<T>* result_ = nullptr;
  std::int32_t resultCount_ = 0;
  bool delivered_ = false;
};

/// Default-valued elements that live for one call; null while there are none.
template <class T>
class Buffer : public Wrapper {
 public:
  explicit Buffer(std::int32_t count) : count_(count) {}

  T* Pass() { return elements_; }
  void Dispose(const KernelServices* session) {
    ReleaseElements(session->Memory(), elements_, count_, true);
  }

 protected:
  bool Reserve() {
    const std::size_t size = ElementCount(count_);
    if (size == 0) return true;
    if (size > kFew) many_.reset(new (std::nothrow) T[size]);
    elements_ = size > kFew ? many_.get() : few_;
    if (!elements_) return false;
    for (std::size_t i = 0; i < size; ++i) Reset(elements_[i]);
    return true;
  }

  std::int32_t count_;
  T* elements_ = nullptr;

 private:
  static constexpr std::size_t kFew = 2;
  T few_[kFew]{};
  std::unique_ptr<T[]> many_;
};

template <class T>
class InputBuffer : public Buffer<Other<T>> {
 public:
  InputBuffer(const T* source, std::int32_t count) : Buffer<Other<T>>(count), source_(source) {}

  bool Prepare(const KernelServices* session) {
    return !source_ ||
           (this->Reserve() && ConvertElements(session, source_, this->elements_, this->count_));
  }

 private:
  const T* source_;
};

template <class T>
class OutputBuffer : public Buffer<Other<T>> {
 public:
  OutputBuffer(T* target, std::int32_t count) : Buffer<Other<T>>(count), target_(target) {}

  bool Prepare(const KernelServices* /*session*/) { return this->Reserve(); }
  bool Deliver(const KernelServices* session) {
    if (!target_) return true;
    const std::int32_t count = this->count_;
    delivered_ = this->elements_ && ConvertElements(session, this->elements_, target_, count);
    if (HoldsMemory<T>() && !delivered_) {
      // The caller releases every element, so it gets all of them or else empty ones.
      if (this->elements_) ReleaseElements(session->Memory(), target_, count, true);
      for (std::size_t i = 0; i < ElementCount(count); ++i) {
        Convert(session, kDefaults<Other<T>>, target_[i]);
      }
    }
    return delivered_ || !this->elements_;
  }
  void Dispose(const KernelServices* session) {
    ReleaseElements(session->Memory(), this->elements_, this->count_, delivered_);
  }

 private:
  T* target_;
  bool delivered_ = false;
};

}  // namespace frame

template <class Enum>
auto In(Enum value)
  requires std::is_enum_v<Enum>
{
  frame::Other<Enum> converted{};
  frame::Convert(nullptr, value, converted);
  return converted;
}

template <class T>
auto In(const T* source) {
  return frame::Input<T, frame::IfNull::kRefuse>(source);
}

template <class T>
auto InOrNull(const T* source) {
  return frame::Input<T, frame::IfNull::kPassNull>(source);
}

template <class T>
auto InOrDefault(const T* source) {
  return frame::Input<T, frame::IfNull::kPassTemporary>(source);
}

template <class T>
auto InAllocated(const T* source) {
  return frame::InputArray<T>(source, 1);
}

template <class T>
auto InArray(const T* source, std::int32_t count) {
  return frame::InputArray<T>(source, count);
}

template <class T>
auto InBuffer(const T* source, std::int32_t count) {
  return frame::InputBuffer<T>(source, count);
}

template <class T>
auto Out(T* target) {
  return frame::Output<T, frame::IfNull::kPassNull>(target);
}

template <class T>
auto OutAlways(T* target) {
  return frame::Output<T, frame::IfNull::kPassTemporary>(target);
}

template <class T>
auto OutRequired(T* target) {
  return frame::Output<T, frame::IfNull::kRefuse>(target);
}

/// `count` is another argument of the same call, which the callee fills.
template <class T>
auto OutArray(T** target, std::int32_t* count) {
  return frame::OutputArray<T>(target, count);
}

template <class T>
auto OutBuffer(T* target, std::int32_t count) {
  return frame::OutputBuffer<T>(target, count);
}

}  // namespace vxapi
