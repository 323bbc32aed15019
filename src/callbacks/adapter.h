// How a callback object crosses to the other side: as an adapter, which implements that side's
// interface and forwards each operation to the object. There is one adapter of each class for the
// whole process, and converting a callback binds it.
//
//   VXAPI_CALLBACK(KernelSide)              ties a public and a kernel callback interface; from the
//                                           kernel comes the object that was bound, or null
//   VXAPI_CALLBACK(KernelSide, PublicSide)  the same, but a kernel's own object is wrapped in turn
//
// A pointer to either interface is then a value like any other: `Value(callback)` in a field list,
// `Out(&callback)` in an operation. Where the caller names its object in a record with the one
// field `callback`, and the kernel takes the bare pointer:
//
//   InCallback(record)  in an operation; a null record gives null
//   Callback(field)     the same in a field list; from the kernel the field is set to null
#pragma once

#include <type_traits>

#include "frame/call.h"
#include "frame/mapping.h"

namespace vxapi {

/// The base of every adapter class: it implements `ImplementedType` over a `WrappedType`.
template <class ImplementedType, class WrappedType>
class Adapter : public ImplementedType {
 public:
  using Implemented = ImplementedType;
  using Wrapped = WrappedType;

  struct Binding {
    KernelServices session;  ///< A copy: the kernel may call when the session object is gone.
    Wrapped* object = nullptr;
  };

  Binding binding;

  Implemented* Bind(const KernelServices* session, Wrapped* object) {
    binding = {*session, object};
    return this;
  }

 protected:
  /// Calls an operation of the wrapped object and returns its result, unconverted. If an argument
  /// cannot be converted, nothing is called and the result is zero.
  template <class Result, class... Parameters, class... Arguments>
  Result Forward(Result (Wrapped::*operation)(Parameters...), Arguments&&... arguments) const {
    if constexpr (std::is_void_v<Result>) {
      Translate([&](Wrapped* object, Parameters... passed) { (object->*operation)(passed...); },
                arguments...);
    } else {
      return ForwardOr(Result(), operation, arguments...);
    }
  }

  /// The same, with `failure` as the result if nothing is called.
  template <class Result, class... Parameters, class... Arguments>
  Result ForwardOr(std::type_identity_t<Result> failure,
                   Result (Wrapped::*operation)(Parameters...), Arguments&&... arguments) const {
    Result result = failure;
    Translate(
        [&](Wrapped* object, Parameters... passed) { result = (object->*operation)(passed...); },
        arguments...);
    return result;
  }

 private:
  template <class Callee, class... Arguments>
  void Translate(Callee callee, Arguments&... arguments) const {
    // The callback may rebind this adapter, and blocks must go back to where they came from.
    const Binding bound = binding;
    const auto call = [&](auto... passed) { callee(bound.object, passed...); };
    frame::Translate(&bound.session, call, frame::Wrap(arguments)...);
  }
};

namespace adapters {

/// Holds an object that is never destroyed, so that no code runs for it at loading or unloading.
/// GCC would register even this destructor, unless the variable is `constexpr`.
template <class T>
union Permanent {
  constexpr Permanent() : object() {}
  constexpr ~Permanent() {}

  mutable T object;
};

template <class T>
inline constexpr Permanent<T> instance;

/// The one object of an adapter class.
template <class T>
T& Instance() {
  return instance<T>.object;
}

/// An adapter that comes back is unwrapped. Wrapped again, it would stand for whatever is bound
/// next, and a callback that passes calls on to its predecessor would call itself.
template <class KernelSideType, class PublicSide = void>
struct CallbackRule : frame::BasicRule {
  using KernelSide = KernelSideType;
  using Public = typename KernelSide::Wrapped;
  using Kernel = typename KernelSide::Implemented;

  static bool Convert(const KernelServices* session, Public* from, Kernel*& to) {
    if constexpr (!std::is_void_v<PublicSide>) {
      if (from == &Instance<PublicSide>()) {
        to = Instance<PublicSide>().binding.object;
        return true;
      }
    }
    to = from ? Instance<KernelSide>().Bind(session, from) : nullptr;
    return true;
  }

  static bool Convert([[maybe_unused]] const KernelServices* session, Kernel* from, Public*& to) {
    if (from == &Instance<KernelSide>()) {
      to = Instance<KernelSide>().binding.object;
    } else if constexpr (std::is_void_v<PublicSide>) {
      to = nullptr;
    } else {
      to = from ? Instance<PublicSide>().Bind(session, from) : nullptr;
    }
    return true;
  }
};

/// A callback object itself, or the one that a one-field record holds.
template <class Source>
auto* CallbackOf(Source* source) {
  if constexpr (std::is_polymorphic_v<Source>) {
    return source;
  } else {
    return source ? source->callback : nullptr;
  }
}

template <class Callback>
class CallbackInput : public frame::Wrapper {
 public:
  explicit CallbackInput(Callback* source) : source_(source) {}

  bool Prepare(const KernelServices* session) { return frame::Convert(session, source_, adapter_); }
  auto* Pass() const { return adapter_; }

 private:
  Callback* source_;
  frame::Other<Callback*> adapter_ = nullptr;
};

template <class Field>
struct CallbackField : Field {
  static bool Convert([[maybe_unused]] const KernelServices* session, const auto& from, auto& to) {
    auto& target = Field::Of(to);
    if constexpr (std::is_polymorphic_v<std::remove_reference_t<decltype(*target)>>) {
      return frame::Convert(session, CallbackOf(Field::Of(from)), target);
    } else {
      target = nullptr;
      return true;
    }
  }
};

/// A named converter of callbacks. `From` is an interface or a one-field record.
template <class From, class To>
struct Converter {
  void operator()(const KernelServices* session, From* from, To** to) const {
    frame::Convert(session, CallbackOf(from), *to);
  }
};

/// The binding that the adapter for the public interface `Callback` had when this was made.
template <class Callback>
class EarlierBinding {
 protected:
  void Restore() const { Instance<KernelSide>().binding = binding_; }

 private:
  using KernelSide = typename frame::RuleOf<Callback*>::KernelSide;

  typename KernelSide::Binding binding_ = Instance<KernelSide>().binding;
};

}  // namespace adapters

template <class Source>
auto InCallback(Source* source) {
  return adapters::CallbackInput(adapters::CallbackOf(source));
}

/// Lets a failed registration leave the adapters for `Callbacks` as they were:
///
///   return Registration<IErrorHandlerCallback>().UndoIfFailed(Call(...));
///
/// The object before the dot is made before the argument is evaluated.
template <class... Callbacks>
class Registration : adapters::EarlierBinding<Callbacks>... {
 public:
  ErrorCode UndoIfFailed(ErrorCode code) const {
    if (code != kSuccess) (adapters::EarlierBinding<Callbacks>::Restore(), ...);
    return code;
  }
};

}  // namespace vxapi

#define VXAPI_CALLBACK(KernelSide, ...)                         \
  VXAPI_MAPPING(KernelSide::Wrapped*, KernelSide::Implemented*, \
                adapters::CallbackRule<KernelSide __VA_OPT__(, ) __VA_ARGS__>)

#define VXAPI_FIELD_Callback(name) adapters::CallbackField<VXAPI_MEMBER(name)>
