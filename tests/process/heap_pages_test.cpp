#include "process/heap_pages.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

// Large heap pages are added to whatever tunables the player set, and a setting of the
// player's own for them (on or off) is kept as it is.
TEST(HeapPages, TheTunableIsAddedUnlessThePlayerSetItAlready) {
  struct Case {
    const char* current;
    std::optional<std::string> asked;
  };
  const std::vector<Case> cases = {
      {nullptr, "glibc.malloc.hugetlb=1"},
      {"", "glibc.malloc.hugetlb=1"},
      {"glibc.malloc.arena_max=2", "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1"},
      {"glibc.malloc.hugetlb=0", std::nullopt},
      {"glibc.malloc.arena_max=2:glibc.malloc.hugetlb=2", std::nullopt},
      {"glibc.malloc.hugetlbx=1", "glibc.malloc.hugetlbx=1:glibc.malloc.hugetlb=1"},  // another name
  };
  for (const Case& c : cases)
    EXPECT_EQ(tunables_with_heap_pages(c.current), c.asked) << (c.current ? c.current : "(unset)");
}

}  // namespace
}  // namespace velmora
