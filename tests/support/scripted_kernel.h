#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "support/ledger.h"
#include "support/member_slot.h"
#include "tarn/interfaces.h"

namespace vxapi::test {

/// A kernel that records each call and answers as the test says. While one exists, it is what the
/// library's calls of `startEngine` and `stopEngine` reach.
class ScriptedKernel {
 public:
  /// One argument of a call: its bytes, valid during the call.
  using Argument = std::span<const std::byte>;
  using Answer = std::function<tarn::Status(std::span<const Argument>)>;
  using Function = std::pair<std::type_index, std::size_t>;

  ScriptedKernel();
  /// Fails the test if an answer given to `On` was never asked for.
  ~ScriptedKernel();

  /// Answers calls of `function` with `answer`, which takes the function's own parameters and
  /// returns a status, or nothing for success.
  template <class Interface, class... Parameters, class Body>
  void On(tarn::Status (Interface::*function)(Parameters...), Body answer) {
    SetAnswer({typeid(Interface), SlotOf(function)},
              [answer](std::span<const Argument> arguments) mutable {
                return Unpack<Parameters...>(answer, arguments,
                                             std::index_sequence_for<Parameters...>());
              });
  }

  /// Lets `function` do nothing and return `status`.
  template <class Interface, class... Parameters>
  void Returns(tarn::Status (Interface::*function)(Parameters...), std::int32_t status) {
    SetAnswer({typeid(Interface), SlotOf(function)},
              [status](std::span<const Argument>) { return tarn::Status{status}; });
  }

  /// Where every operation of the .def lists arrives.
  tarn::Status Receive(const Function& function, const char* name,
                       std::span<const Argument> arguments);

  KernelEngineInterface* Engine();
  KernelSessionInterface* Session();

  Ledger memory;
  /// The name of every function called, but for `allocMemory` and `freeMemory`.
  std::vector<std::string> calls;
  /// Answers the functions that have no answer of their own; without it they just succeed.
  Answer otherwise;

  /// What the entry points and the engine's operations answer, and what they last received.
  struct {
    tarn::Status status{};
    bool givesEngine = true;
    bool givesSession = true;
    tarn::SessionIdList ids;
    tarn::KernelEngineStartRecord engineRecord;
    tarn::KernelSessionStartRecord sessionRecord;
    tarn::SessionId deleted = 0;
  } lifecycle;

 private:
  struct Interfaces;
  struct Script {
    Answer answer;
    bool used = false;
  };

  template <class... Parameters, class Body, std::size_t... kIndex>
  static tarn::Status Unpack(Body& body, [[maybe_unused]] std::span<const Argument> arguments,
                             std::index_sequence<kIndex...> /*indices*/) {
    const auto call = [&] {
      return body(*reinterpret_cast<const Parameters*>(arguments[kIndex].data())...);
    };
    if constexpr (std::is_void_v<decltype(call())>) {
      call();
      return tarn::Status::kSuccess;
    } else {
      return call();
    }
  }

  void SetAnswer(const Function& function, Answer answer);

  std::unique_ptr<Interfaces> interfaces_;
  std::map<Function, Script> scripts_;
};

}  // namespace vxapi::test
