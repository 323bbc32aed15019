// The sweep: one row per operation, in slot order.
//
//   Row(&Api::BodyGetFaces, "bodyGetFaces"),
//   Row(&Api::BodyCopyTopology, "bodyCopyTopology", {In(1), Out(3, &ApiSystem::FreeResultList)}),
//   Reserved(&Api::UnsupportedOperation1),
//
// A row gives each converted pointer argument a role, by its position in the public operation; the
// roles are named after the frame's wrappers. An enumeration by value must arrive converted, and
// any other argument unchanged.
//
// For each row the sweep shows that the right function is called once, that every argument arrives
// in its place and every result comes back, that the status is mapped, that a null required
// argument is refused, that no converted array is missing from its count, and that nothing is left
// once the results are released: with counts of -2, -1, 0 and 3, with the results unwanted, and
// with each allocation failing in turn. Heap and stack are full of rubbish, and none of it may show
// in a temporary or a new block, not even between the fields. The table of function names must pair
// the operation's name in its header with the row's kernel function.
#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <typeinfo>
#include <utility>
#include <vector>

#include "support/api_test.h"
#include "support/member_slot.h"
#include "support/shape.h"

namespace vxapi::test {

/// How a caller releases one result record: a free operation, or a function of the test's own where
/// the header names pointers to give to `FreeMemory`.
struct Freeing {
  Freeing() = default;

  template <class Record>
  Freeing(ErrorCode (ApiSystem::*operation)(Record*))
      : free([operation](ApiSystem* system, void* record) {
          EXPECT_EQ((system->*operation)(static_cast<Record*>(record)), 0);
        }) {}

  template <class Record>
  Freeing(void (*function)(ApiSystem*, Record*))
      : free([function](ApiSystem* system, void* record) {
          function(system, static_cast<Record*>(record));
        }) {}

  std::function<void(ApiSystem*, void*)> free;
};

struct Role {
  enum Kind {
    kUnchanged,
    kInput,
    kInputArray,
    kOutput,
    kOutputArray,
    kOutputBuffer,
    kIrregular,
    kOrder
  };
  enum IfNull { kRefused, kKernelGetsNull, kKernelGetsTemporary };

  Kind kind = kUnchanged;
  int position = 0;
  IfNull ifNull = kRefused;
  int countPosition = -1;
  int fixedCount = 1;
  Freeing freeing;
  std::vector<int> order;
};

Role In(int position);
Role InOrNull(int position);
Role InOrDefault(int position);
Role InAllocated(int position);
Role InArray(int position, int countPosition);
Role InBuffer(int position, int countPosition);
Role Out(int position, Freeing freeing = {});
Role OutAlways(int position, Freeing freeing = {});
Role OutRequired(int position, Freeing freeing = {});
/// `freeing` is for each element; the array goes to `FreeMemory`.
Role OutArray(int position, int countPosition, Freeing freeing = {});
/// `freeing` is for each element.
Role OutBuffer(int position, int countPosition, Freeing freeing = {});
/// An `OutBuffer` whose count is a constant.
Role OutFixed(int position, int count);
/// An argument that a test of its own checks. The sweep passes zero, or a pointer to zeros.
Role Irregular(int position);

/// In a `KernelOrder`: an argument that the caller does not supply.
inline constexpr int kAdded = -1;
/// The public position of each of the kernel's arguments, where the two lists differ.
Role KernelOrder(std::initializer_list<int> positions);

struct SweepRow {
  enum Kind { kKernelCall, kReserved, kFreeOperation, kTestedByHand };
  using Invoker = ErrorCode (*)(void* api, const std::byte* member, std::byte* const* arguments);

  Kind kind;
  std::size_t slot;
  const char* function;
  std::vector<Role> roles;
  std::vector<const Shape*> parameters;
  Invoker invoke;
  std::byte member[2 * sizeof(void*)];
};

namespace describe {

template <class Api, class... Parameters>
ErrorCode Invoke(void* api, const std::byte* member, [[maybe_unused]] std::byte* const* arguments) {
  ErrorCode (Api::*operation)(Parameters...) = nullptr;
  std::memcpy(&operation, member, sizeof operation);
  return [&]<std::size_t... kIndex>(std::index_sequence<kIndex...>) {
    return (static_cast<Api*>(api)->*operation)(
        *reinterpret_cast<Parameters*>(arguments[kIndex])...);
  }(std::index_sequence_for<Parameters...>());
}

template <class Api, class... Parameters>
SweepRow MakeRow(SweepRow::Kind kind, ErrorCode (Api::*operation)(Parameters...),
                 const char* function, std::initializer_list<Role> roles = {}) {
  SweepRow row{kind,  SlotOf(operation),          function,
               roles, {ShapeOf<Parameters>()...}, &Invoke<Api, Parameters...>,
               {}};
  std::memcpy(row.member, &operation, sizeof operation);
  return row;
}

/// Its one operation lies right after the last of `Api`.
template <class Api>
struct Extended : Api {
  virtual void OneMore() = 0;
};

}  // namespace describe

template <class Operation>
SweepRow Row(Operation operation, const char* kernelFunction,
             std::initializer_list<Role> roles = {}) {
  return describe::MakeRow(SweepRow::kKernelCall, operation, kernelFunction, roles);
}

/// Returns 2 and touches nothing.
template <class Operation>
SweepRow Reserved(Operation operation) {
  return describe::MakeRow(SweepRow::kReserved, operation, "reserved");
}

/// Releases all that its record points to, and is harmless a second time and for null.
template <class Operation>
SweepRow FreeOperation(Operation operation) {
  return describe::MakeRow(SweepRow::kFreeOperation, operation, "free operation");
}

/// An operation that calls no function of the .def lists. The sweep checks only its slot.
template <class Operation>
SweepRow TestedByHand(Operation operation) {
  return {SweepRow::kTestedByHand, SlotOf(operation), "tested by hand", {}, {}, nullptr, {}};
}

class SweepTest : public ApiTest {
 protected:
  /// `rows` are all the operations of `Api`, of which there are `operations`.
  template <class Api>
  void Sweep(Api* api, std::size_t operations, std::initializer_list<SweepRow> rows) {
    EXPECT_EQ(SlotOf(&describe::Extended<Api>::OneMore) - 1, operations);
    EXPECT_EQ(rows.size(), operations);
    SweepRows(api, typeid(Api), rows);
  }

 private:
  void SweepRows(void* api, const std::type_info& type, std::initializer_list<SweepRow> rows);
};

}  // namespace vxapi::test
