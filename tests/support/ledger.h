#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>

namespace vxapi::test {

/// What memory holds before the library writes to it.
inline constexpr std::uint8_t kRubbish = 0xCD;

/// The scripted kernel's memory. A leak, a double free or a free of memory that did not come from
/// here fails the test.
class Ledger {
 public:
  Ledger() = default;
  Ledger(const Ledger&) = delete;
  Ledger& operator=(const Ledger&) = delete;
  ~Ledger() { ExpectEmpty(); }

  /// A block that the kernel makes for itself; it is neither counted nor refused.
  void* Block(std::size_t size);

  /// A kernel's result array.
  template <class T>
  T* Array(std::initializer_list<T> elements) {
    auto* array = static_cast<T*>(Block(elements.size() * sizeof(T)));
    std::uninitialized_copy(elements.begin(), elements.end(), array);
    return array;
  }

  /// `allocMemory`: a block full of rubbish, or null if this is the request to refuse.
  void* Request(std::size_t size);
  void Free(void* block);

  /// Grants the next `granted` requests and refuses the one after them.
  void RefuseAfter(int granted) { untilRefusal_ = granted; }
  /// Ends `RefuseAfter`, and says whether it came to the refusal.
  bool StopRefusing();

  int Requests() const { return requests_; }
  std::size_t LiveBlocks() const { return blocks_.size(); }
  /// The size of a live block; 0 for anything else.
  std::size_t SizeOf(const void* block) const;

  /// Fails the test if blocks are left, and then forgets them.
  void ExpectEmpty();

 private:
  std::map<const void*, std::size_t> blocks_;
  int requests_ = 0;
  int untilRefusal_ = -1;
  bool refused_ = false;
};

}  // namespace vxapi::test
