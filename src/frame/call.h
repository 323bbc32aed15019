// One statement per operation: `Call` names the kernel function and its arguments in the kernel's
// order.
#pragma once

#include <type_traits>

#include "frame/arguments.h"
#include "frame/error_codes.h"

namespace vxapi::frame {

/// An argument that passes as it is.
template <class T>
class Unchanged : public Wrapper {
 public:
  explicit Unchanged(T value) : value_(value) {}

  T Pass() const { return value_; }

  /// The kernel did not see this argument. If it is an array that the caller will release, null it.
  void Abandon() const {
    using Target = std::remove_pointer_t<T>;
    if constexpr (std::is_pointer_v<Target> && !std::is_const_v<Target>) {
      if (value_) *value_ = nullptr;
    }
  }

 private:
  T value_;
};

template <class T>
decltype(auto) Wrap(T& argument) {
  if constexpr (std::is_base_of_v<Wrapper, T>) {
    return argument;
  } else {
    return Unchanged<std::decay_t<T>>(argument);
  }
}

template <class Action>
class Finally {
 public:
  explicit Finally(Action action) : action_(action) {}
  Finally(const Finally&) = delete;
  Finally& operator=(const Finally&) = delete;
  ~Finally() { action_(); }

 private:
  Action action_;
};

/// Takes wrappers through their steps, each step from left to right, around one call of `callee`.
/// Returns false if an argument prevented the call or a result could not be delivered.
template <class Callee, class... Wrappers>
inline bool Translate(const KernelServices* session, Callee callee, Wrappers&&... arguments) {
  const Finally dispose([&] { (arguments.Dispose(session), ...); });
  bool complete = (arguments.Prepare(session) && ...);
  if (complete) {
    callee(arguments.Pass()...);
  } else {
    (arguments.Abandon(), ...);
  }
  ((complete &= arguments.Deliver(session)), ...);
  return complete;
}

/// No number changes its type on the way, so an argument in the wrong place seldom compiles.
template <class Argument, class Parameter>
constexpr bool kFits = std::is_same_v<Argument, Parameter> || std::is_pointer_v<Parameter>;

/// Calls a function of one of the session's kernel interfaces and returns its mapped status. If the
/// translation fails and the kernel reports nothing worse, the code is `kFailure`.
template <class Interface, class... Parameters, class... Arguments>
inline ErrorCode Call(const KernelServices* session,
                      tarn::Status (Interface::*function)(Parameters...),
                      Arguments&&... arguments) {
  static_assert((kFits<decltype(Wrap(arguments).Pass()), Parameters> && ...),
                "an argument does not have the type of the kernel's parameter");
  tarn::Status status = tarn::Status::kSuccess;
  const auto kernel = [&](Parameters... passed) {
    status = (session->Kernel<Interface>()->*function)(passed...);
  };
  const bool complete = Translate(session, kernel, Wrap(arguments)...);
  return complete || status != tarn::Status::kSuccess ? ToErrorCode(status) : kFailure;
}

/// The base of a per-session interface object: it holds its session and nothing else.
template <class Api>
class Implementation : public Api {
 public:
  explicit Implementation(const KernelServices* session) : session_(session) {}

 protected:
  template <class Function, class... Arguments>
  ErrorCode Call(Function function, Arguments&&... arguments) const {
    return frame::Call(session_, function, arguments...);
  }

  const KernelServices* Session() const { return session_; }

 private:
  const KernelServices* session_;
};

}  // namespace vxapi::frame
