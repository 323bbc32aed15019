#include "support/sweep.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "callbacks/function_names.h"
#include "support/declarations.h"

namespace vxapi::test {
namespace {

constexpr std::int32_t kCounts[] = {3, -1, 0, -2};
constexpr std::size_t kRoom = 4096;  // For whatever an argument that is not converted points to.

Role MakeRole(Role::Kind kind, int position, Role::IfNull ifNull, int countPosition = -1,
              Freeing freeing = {}) {
  return {kind, position, ifNull, countPosition, 1, std::move(freeing), {}};
}

template <class T>
T Load(const void* from) {
  T value;
  std::memcpy(&value, from, sizeof(T));
  return value;
}

template <class T>
void Store(void* to, T value) {
  std::memcpy(to, &value, sizeof(T));
}

/// Whether each of `size` values is the default one, byte for byte.
bool AreDefaults(const Shape& shape, Side side, const std::byte* values, std::size_t size) {
  const std::size_t width = shape.size[side];
  const auto* defaults = static_cast<const std::byte*>(shape.defaults[side]);
  for (std::size_t i = 0; i < size * width; ++i) {
    if (values[i] != (defaults ? defaults[i % width] : std::byte{0})) return false;
  }
  return true;
}

/// The circumstances of one call.
struct Trial {
  std::int32_t count = 3;
  std::int32_t status = 0;
  std::uint32_t seed = 0;
  std::vector<int> nulls;  // The positions at which the caller passes null.
  int granted = -1;        // The allocations that succeed before one fails.
};

/// One call of one operation: it plays both the caller and the kernel.
class Attempt {
 public:
  Attempt(const SweepRow& row, const Trial& trial, ScriptedKernel& kernel, ApiSystem* system)
      : row_(row),
        trial_(trial),
        kernel_(kernel),
        system_(system),
        roles_(row.parameters.size()),
        order_(row.parameters.size()) {
    std::iota(order_.begin(), order_.end(), 0);
    for (const Role& role : row.roles) {
      if (role.kind == Role::kOrder) {
        order_ = role.order;
      } else {
        roles_.at(role.position) = role;
      }
    }
    for (int i = 0; i < Size(); ++i) arguments_.push_back(MakeArgument(i));
  }

  /// Returns whether an allocation was refused.
  bool Run(void* api) {
    kernel_.calls.clear();
    kernel_.otherwise = [this](auto arguments) { return Answer(arguments); };
    kernel_.memory.RefuseAfter(trial_.granted);
    std::byte* const* arguments = arguments_.data();
    SoilStack();
    const ErrorCode code = row_.invoke(api, row_.member, arguments);
    const bool starved = kernel_.memory.StopRefusing();
    kernel_.otherwise = nullptr;

    const bool called = !kernel_.calls.empty();
    const bool refused = std::ranges::any_of(trial_.nulls, [&](int i) {
      return roles_[i].kind != Role::kUnchanged && roles_[i].ifNull == Role::kRefused;
    });
    if (refused || (starved && !called)) {
      EXPECT_EQ(kernel_.calls, Names());
      EXPECT_EQ(code, 1);
    } else {
      EXPECT_EQ(kernel_.calls, Names{row_.function});
      EXPECT_EQ(code, trial_.status == 20 || (starved && trial_.status == 0) ? 1 : trial_.status);
    }
    for (int i = 0; i < Size(); ++i) {
      SCOPED_TRACE("result at position " + std::to_string(i));
      if (called && !starved) CheckResult(i);
      if (!called) CheckAbandoned(i);
      ReleaseResult(i);
    }
    kernel_.memory.ExpectEmpty();
    return starved;
  }

 private:
  int Size() const { return static_cast<int>(roles_.size()); }
  const Shape& ShapeAt(int i) const { return *row_.parameters[i]; }
  std::uint32_t Seed(int i) const { return trial_.seed * 100 + i; }
  std::byte* PointerAt(int i) const { return Load<std::byte*>(arguments_[i]); }

  bool IsCount(int i) const {
    return std::ranges::any_of(roles_, [i](const Role& role) { return role.countPosition == i; });
  }

  /// The count that travels at position `i`. Where there is a choice, no two are the same.
  std::int32_t CountIn(int i) const {
    std::int32_t count = trial_.count;
    for (int earlier = 0; earlier < i; ++earlier) count -= count > 1 && IsCount(earlier);
    return count;
  }

  /// The count of the array at `i`; without a place for it the kernel has no elements to give.
  std::int32_t CountAt(int i) const {
    const Role& role = roles_[i];
    if (role.countPosition < 0) return role.fixedCount;
    return role.kind == Role::kOutputArray && !PointerAt(role.countPosition)
               ? 0
               : CountIn(role.countPosition);
  }
  std::size_t ElementsAt(int i) const { return frame::ElementCount(CountAt(i)); }

  Pattern On(Side side) {
    return {side, trial_.count, &arena_, side == kKernel ? &kernel_.memory : nullptr};
  }

  std::byte* MakeArgument(int i) {
    const Shape& shape = ShapeAt(i);
    const Role::Kind kind = roles_[i].kind;
    std::byte* value = arena_.Take(shape.size[kPublic]);
    if (std::ranges::count(trial_.nulls, i) > 0) return value;

    if (shape.kind == Shape::kPointer) {
      // An array of the caller's ends where its count says, so too large a count cannot pass.
      const bool counted = kind == Role::kInputArray || kind == Role::kOutputBuffer;
      const std::size_t width = shape.pointee->size[kPublic];
      const std::size_t size = counted ? ElementsAt(i) * width : std::max(kRoom, 3 * width);
      std::byte* storage = counted ? arena_.TakeFenced(size) : arena_.Take(size);
      Store(value, storage);
      if (kind == Role::kInput || kind == Role::kInputArray) {
        On(kPublic).FillElements(*shape.pointee, storage, ElementsAt(i), Seed(i));
      } else if (kind != Role::kIrregular) {
        std::memset(storage, kRubbish, size);
      }
    } else if (shape.kind == Shape::kInteger) {
      Store(value, IsCount(i) ? CountIn(i) : kind == Role::kIrregular ? 0 : 1000 + i);
    } else if (kind != Role::kIrregular) {
      On(kPublic).Fill(shape, value, Seed(i));
    }
    return value;
  }

  tarn::Status Answer(std::span<const ScriptedKernel::Argument> received) {
    EXPECT_EQ(received.size(), order_.size());
    for (std::size_t k = 0; k < std::min(received.size(), order_.size()); ++k) {
      SCOPED_TRACE("kernel argument " + std::to_string(k));
      if (order_[k] != kAdded) Receive(order_[k], received[k]);
    }
    return tarn::Status{trial_.status};
  }

  /// Checks what the kernel received for position `i`, and writes the result there if it is one.
  void Receive(int i, ScriptedKernel::Argument received) {
    const Shape& shape = ShapeAt(i);
    const Role& role = roles_[i];
    if (role.kind == Role::kIrregular) return;
    ASSERT_EQ(received.size(), shape.size[kKernel]);
    if (shape.kind == Shape::kEnum) {
      EXPECT_TRUE(On(kKernel).Matches(shape, received.data(), Seed(i))) << "not converted";
      return;
    }
    const bool unchanged = std::equal(received.begin(), received.end(), arguments_[i]);
    if (role.kind == Role::kUnchanged) {
      ASSERT_TRUE(unchanged) << "not the caller's argument";
      if (IsCount(i) && shape.kind == Shape::kPointer && PointerAt(i))
        Store(PointerAt(i), CountIn(i));
      return;
    }

    auto* place = Load<std::byte*>(received.data());
    const bool empty = role.kind != Role::kOutputArray && ElementsAt(i) == 0;
    if (empty || (!PointerAt(i) && role.ifNull == Role::kKernelGetsNull)) {
      EXPECT_EQ(place, nullptr);
      return;
    }
    ASSERT_NE(place, nullptr);
    ASSERT_FALSE(unchanged) << "the caller's own pointer";
    if (role.kind == Role::kOutputArray) {
      EXPECT_EQ(Load<void*>(place), nullptr);
      Store(place, On(kKernel).NewArray(*shape.pointee->pointee, ElementsAt(i), Seed(i)));
    } else if (role.kind == Role::kOutput || role.kind == Role::kOutputBuffer) {
      EXPECT_TRUE(AreDefaults(*shape.pointee, kKernel, place, ElementsAt(i)));
      On(kKernel).FillElements(*shape.pointee, place, ElementsAt(i), Seed(i));
    } else if (PointerAt(i)) {
      EXPECT_TRUE(On(kKernel).ElementsMatch(*shape.pointee, place, ElementsAt(i), Seed(i)));
    } else {
      EXPECT_TRUE(AreDefaults(*shape.pointee, kKernel, place, 1));
    }
  }

  void CheckResult(int i) {
    const Role::Kind kind = roles_[i].kind;
    if ((kind == Role::kOutput || kind == Role::kOutputBuffer) && PointerAt(i)) {
      const Pattern callersOwn{.side = kPublic, .count = trial_.count, .padding = kRubbish};
      EXPECT_TRUE(
          callersOwn.ElementsMatch(*ShapeAt(i).pointee, PointerAt(i), ElementsAt(i), Seed(i)));
    } else if (kind == Role::kOutputArray && PointerAt(i)) {
      const Shape& element = *ShapeAt(i).pointee->pointee;
      const void* array = Load<void*>(PointerAt(i));
      EXPECT_EQ(kernel_.memory.SizeOf(array), ElementsAt(i) * element.size[kPublic]);
      EXPECT_TRUE(On(kPublic).ElementsMatch(element, array, ElementsAt(i), Seed(i)));
    }
  }

  /// What the kernel would have written directly is emptied if it can be released, or if it counts
  /// a converted array. Anything else stays as it was.
  void CheckAbandoned(int i) const {
    const Shape& shape = ShapeAt(i);
    if (roles_[i].kind != Role::kUnchanged || shape.kind != Shape::kPointer ||
        shape.pointsToConst || !PointerAt(i)) {
      return;
    }
    const Shape& target = *shape.pointee;
    if (target.kind == Shape::kPointer || IsCount(i) ||
        std::ranges::any_of(target.fields, &Shape::Field::released)) {
      EXPECT_TRUE(AreDefaults(target, kPublic, PointerAt(i), 1));
    } else {
      const auto size = static_cast<int>(target.size[kPublic]);
      EXPECT_EQ(BytesOf(PointerAt(i), 0, size), Numbers(size, kRubbish));
    }
  }

  void ReleaseResult(int i) const {
    const Role& role = roles_[i];
    const bool inPlace = role.kind == Role::kOutput || role.kind == Role::kOutputBuffer;
    if (inPlace && PointerAt(i) && role.freeing.free) {
      for (std::size_t k = 0; k < ElementsAt(i); ++k) {
        role.freeing.free(system_, PointerAt(i) + k * ShapeAt(i).pointee->size[kPublic]);
      }
    } else if (role.kind == Role::kOutputArray && PointerAt(i)) {
      auto* array = Load<std::byte*>(PointerAt(i));
      const std::byte* count = PointerAt(role.countPosition);
      const std::size_t size = count ? frame::ElementCount(Load<std::int32_t>(count)) : 0;
      ASSERT_TRUE(array || size == 0) << "a count without its array";
      for (std::size_t k = 0; role.freeing.free && k < size; ++k) {
        role.freeing.free(system_, array + k * ShapeAt(i).pointee->pointee->size[kPublic]);
      }
      system_->FreeMemory(array);
    }
  }

  const SweepRow& row_;
  const Trial& trial_;
  ScriptedKernel& kernel_;
  ApiSystem* system_;
  std::vector<Role> roles_;  // By public position.
  std::vector<int> order_;
  Arena arena_;
  std::vector<std::byte*> arguments_;
};

void SweepKernelCall(const SweepRow& row, void* api, ScriptedKernel& kernel, ApiSystem* system) {
  const auto run = [&](const Trial& trial) {
    SCOPED_TRACE(::testing::Message() << "count " << trial.count << ", status " << trial.status
                                      << ", nulls " << ::testing::PrintToString(trial.nulls)
                                      << ", allocations granted " << trial.granted);
    return Attempt(row, trial, kernel, system).Run(api);
  };

  std::uint32_t seed = 0;
  for (const std::int32_t count : kCounts) {
    for (const std::int32_t status : {0, 5000, 20}) run({count, status, ++seed, {}, -1});
  }

  std::vector<int> results;
  for (const Role& role : row.roles) {
    if (role.kind == Role::kOrder || role.kind == Role::kIrregular) continue;
    run({3, 0, 0, {role.position}, -1});
    if (role.kind == Role::kOutputArray) run({3, 0, 0, {role.countPosition}, -1});
    if (role.kind != Role::kInput && role.kind != Role::kInputArray)
      results.push_back(role.position);
  }
  for (const std::int32_t count : kCounts) run({count, 0, 0, results, -1});

  for (const std::int32_t status : {0, 5000}) {
    int granted = 0;
    while (run({3, status, 0, {}, granted})) ++granted;
  }
}

void SweepReserved(const SweepRow& row, void* api, ScriptedKernel& kernel) {
  // Null for every pointer: reading or writing through one would crash.
  Arena arena;
  std::vector<std::byte*> arguments;
  arguments.reserve(row.parameters.size());
  for (const Shape* shape : row.parameters) arguments.push_back(arena.Take(shape->size[kPublic]));
  const int requests = kernel.memory.Requests();
  EXPECT_EQ(row.invoke(api, row.member, arguments.data()), 2);
  EXPECT_EQ(kernel.calls, Names());
  EXPECT_EQ(kernel.memory.Requests(), requests);
}

void SweepFreeOperation(const SweepRow& row, void* api, ScriptedKernel& kernel) {
  const auto free = [&](void* record) {
    auto* argument = reinterpret_cast<std::byte*>(&record);
    EXPECT_EQ(row.invoke(api, row.member, &argument), 0);
    kernel.memory.ExpectEmpty();
  };
  free(nullptr);
  for (const std::int32_t count : kCounts) {
    Arena arena;
    const Shape& shape = *row.parameters[0]->pointee;
    std::byte* record = arena.Take(shape.size[kPublic]);
    Pattern{kPublic, count, &arena, &kernel.memory}.Fill(shape, record, 0);
    EXPECT_GT(kernel.memory.LiveBlocks(), 0U);
    free(record);
    free(record);
  }
  EXPECT_EQ(kernel.calls, Names());
}

}  // namespace

Role In(int position) {
  return MakeRole(Role::kInput, position, Role::kRefused);
}

Role InOrNull(int position) {
  return MakeRole(Role::kInput, position, Role::kKernelGetsNull);
}

Role InOrDefault(int position) {
  return MakeRole(Role::kInput, position, Role::kKernelGetsTemporary);
}

Role InAllocated(int position) {
  return InOrNull(position);
}

Role InArray(int position, int countPosition) {
  return MakeRole(Role::kInputArray, position, Role::kKernelGetsNull, countPosition);
}

Role InBuffer(int position, int countPosition) {
  return InArray(position, countPosition);
}

Role Out(int position, Freeing freeing) {
  return MakeRole(Role::kOutput, position, Role::kKernelGetsNull, -1, std::move(freeing));
}

Role OutAlways(int position, Freeing freeing) {
  return MakeRole(Role::kOutput, position, Role::kKernelGetsTemporary, -1, std::move(freeing));
}

Role OutRequired(int position, Freeing freeing) {
  return MakeRole(Role::kOutput, position, Role::kRefused, -1, std::move(freeing));
}

Role OutArray(int position, int countPosition, Freeing freeing) {
  return MakeRole(Role::kOutputArray, position, Role::kKernelGetsTemporary, countPosition,
                  std::move(freeing));
}

Role OutBuffer(int position, int countPosition, Freeing freeing) {
  return MakeRole(Role::kOutputBuffer, position, Role::kKernelGetsTemporary, countPosition,
                  std::move(freeing));
}

Role OutFixed(int position, int count) {
  Role role = OutBuffer(position, -1);
  role.fixedCount = count;
  return role;
}
Role Irregular(int position) {
  return MakeRole(Role::kIrregular, position, Role::kRefused);
}

Role KernelOrder(std::initializer_list<int> positions) {
  Role role = MakeRole(Role::kOrder, 0, Role::kRefused);
  role.order = positions;
  return role;
}

void SweepTest::SweepRows(void* api, const std::type_info& type,
                          std::initializer_list<SweepRow> rows) {
  const Names operations = DeclaredOperations(type);
  ASSERT_EQ(operations.size(), rows.size());
  std::size_t slot = 0;
  for (const SweepRow& row : rows) {
    const char* operation = operations[slot].c_str();
    SCOPED_TRACE("row " + std::to_string(++slot) + ", " + operation);
    EXPECT_EQ(row.slot, slot);
    kernel_.calls.clear();
    if (row.kind == SweepRow::kKernelCall) {
      EXPECT_STREQ(KernelFunctionName(operation), row.function);
      SweepKernelCall(row, api, kernel_, system_);
    }
    if (row.kind == SweepRow::kReserved) SweepReserved(row, api, kernel_);
    if (row.kind == SweepRow::kFreeOperation) SweepFreeOperation(row, api, kernel_);
  }
}

}  // namespace vxapi::test
