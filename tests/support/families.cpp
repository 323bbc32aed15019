#include "support/families.h"

#include <vector>

#include "support/api_test.h"
#include "support/declarations.h"

namespace vxapi::test {
namespace {

struct Family {
  const char* name;
  const Shape* (*shape)();
  Direction directions[2];  // By the side converted to.
};

std::vector<Family>& Families() {
  static std::vector<Family> families;
  return families;
}

class FamilyTest : public ApiTest {
 public:
  void TestBody() override {
    ASSERT_FALSE(Families().empty());
    for (const Family& family : Families()) {
      ExpectAsDeclared(family.name, *family.shape());
      for (const Side to : {kKernel, kPublic}) {
        for (const std::int32_t count : {2, -1, 0, -2}) {
          SCOPED_TRACE(::testing::Message() << family.name << (to == kKernel ? " to" : " from")
                                            << " the kernel, counts " << count);
          Check(*family.shape(), family.directions[to], to, count);
        }
      }
    }
  }

 private:
  void Check(const Shape& shape, const Direction& direction, Side to, std::int32_t count) {
    Arena arena;
    const Pattern source{to == kKernel ? kPublic : kKernel, count, &arena};
    const Pattern target{to, count};
    std::byte* from = arena.Take(2 * shape.size[source.side]);
    source.FillElements(shape, from, 2, 1);

    std::byte* one = arena.Take(shape.size[to]);
    direction.convert(&services_, from, one);
    EXPECT_TRUE(target.ElementsMatch(shape, one, 1, 1));
    direction.release(services_.Memory(), one, 1);

    bool starved = true;
    for (int granted = 0; starved; ++granted) {
      void* array = nullptr;
      kernel_.memory.RefuseAfter(granted);
      const bool complete = direction.convertArray(&services_, from, &array, 2);
      starved = kernel_.memory.StopRefusing();
      EXPECT_NE(complete, starved);
      EXPECT_TRUE(starved || target.ElementsMatch(shape, array, 2, 1));
      direction.release(services_.Memory(), array, 2);
      kernel_.memory.Free(array);
      kernel_.memory.ExpectEmpty();
    }
  }
};

}  // namespace

void RegisterFamilyTest() {
  [[maybe_unused]] static const auto* const kTest =
      ::testing::RegisterTest("FamilyTest", "EachIsAsDeclaredConvertsBothWaysAndReleases", nullptr,
                              nullptr, __FILE__, __LINE__, [] { return new FamilyTest; });
}

bool AddFamily(const char* name, const Shape* (*shape)(), const Direction& toKernel,
               const Direction& fromKernel) {
  Families().push_back({name, shape, {fromKernel, toKernel}});
  return true;
}

}  // namespace vxapi::test
