// The ordered containers' text keys (a scene path looked up as its folder names) and the
// sanitizer builds' relocating storage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ordered.h"
#include "core/relocating_vector.h"
#include "core/text_key.h"

namespace velmora {
namespace {

using Path = std::vector<std::string>;

struct PathCase {
  Path path;
  std::string text;
  bool same;
};

TEST(TextKey, APathMatchesExactlyItsJoinedTextAndHashesAsIt) {
  const std::vector<PathCase> cases = {
      {{"13", "0", "0"}, "13/0/0", true},
      {{"7"}, "7", true},
      {{}, "", true},
      {{"a", ""}, "a/", true},
      {{"a/b"}, "a/b", true},  // the joined text is what counts
      {{"13", "0"}, "13/0/0", false},
      {{"13", "0", "0"}, "13/0", false},
      {{"1", "30"}, "13/0", false},
      {{"a", "b"}, "ab", false},
      {{"a", "b"}, "a-b", false},
      {{"ab"}, "a", false},
      {{}, "/", false},
  };
  for (const PathCase& c : cases) {
    EXPECT_EQ(TextEqual{}(c.path, c.text), c.same) << c.text;
    EXPECT_EQ(TextEqual{}(c.text, c.path), c.same) << c.text;
    if (c.same) EXPECT_EQ(TextHash{}(c.path), TextHash{}(c.text)) << c.text;
  }
  EXPECT_NE(TextHash{}(std::string("a")), TextHash{}(std::string("q")));
}

TEST(TextKey, AMapOfTextIsSearchedAndEmptiedByPath) {
  OrderedMap<std::string, int> scenes = {{"1/0", 1}, {"13/0/0", 2}, {"7", 3}};
  ASSERT_NE(scenes.find(Path{"13", "0", "0"}), scenes.end());
  EXPECT_EQ(scenes.find(Path{"13", "0", "0"})->second, 2);
  EXPECT_EQ(scenes.find(Path{"13", "0"}), scenes.end());
  EXPECT_TRUE(scenes.contains(Path{"7"}));

  OrderedSet<std::string> empty_scenes = {"1/0", "13/0/0", "7"};
  EXPECT_EQ(empty_scenes.erase(Path{"13", "0", "0"}), 1u);
  EXPECT_EQ(empty_scenes.erase(Path{"13", "0", "0"}), 0u);
  EXPECT_EQ(std::vector<std::string>(empty_scenes.begin(), empty_scenes.end()),
            (std::vector<std::string>{"1/0", "7"}));
}

TEST(HintedLookUp, FindsEveryKeyWhateverTheHintAndLeavesItPastTheFind) {
  const OrderedMap<int, double> map = {{7, 0.7}, {3, 0.3}, {9, 0.9}};
  struct Case {
    int key;
    std::size_t hint;
    bool found;
    std::size_t hint_after;  // unchanged when the key is missing
  };
  const Case cases[] = {
      {7, 0, true, 1}, {3, 1, true, 2}, {9, 2, true, 3},  // the walk in order
      {9, 0, true, 3}, {7, 2, true, 1},                   // a wrong guess still finds
      {3, 3, true, 2}, {3, 99, true, 2},                  // a guess past the end
      {4, 1, false, 1}, {4, 3, false, 3},
  };
  for (const Case& c : cases) {
    std::size_t hint = c.hint;
    auto found = find_from(map, c.key, hint);
    ASSERT_EQ(found != map.end(), c.found) << c.key << " from " << c.hint;
    if (c.found) EXPECT_EQ(found->first, c.key);
    EXPECT_EQ(hint, c.hint_after) << c.key << " from " << c.hint;
  }
}

TEST(HintedLookUp, AnEntryIsAddedAtTheEndOnlyWhenMissing) {
  OrderedMap<int, double> map = {{7, 0.7}, {3, 0.3}};
  std::size_t hint = 1;  // a stale guess: the entry of 7 is at 0
  entry_from(map, 7, hint) += 1;
  EXPECT_EQ(hint, 1u);
  entry_from(map, 5, hint) += 2;
  EXPECT_EQ(hint, 3u);
  entry_from(map, 3, hint) += 3;
  using Entries = std::vector<std::pair<int, double>>;
  const Entries expected = {{7, 1.7}, {3, 3.3}, {5, 2}};
  EXPECT_EQ(Entries(map.begin(), map.end()), expected);
}

TEST(RelocatingVector, EveryInsertAndEraseMovesTheElementsAndKeepsTheirOrder) {
  RelocatingVector<std::string> values;
  values.reserve(8);  // room to spare: a plain vector would stay where it is
  values.emplace_back("a");
  const std::string* before = values.data();
  values.push_back("b");
  EXPECT_NE(values.data(), before);
  before = values.data();
  values.emplace(values.cbegin(), "z");
  EXPECT_NE(values.data(), before);
  EXPECT_EQ(values, (std::vector<std::string>{"z", "a", "b"}));
  before = values.data();
  auto next = values.erase(values.cbegin() + 1);
  EXPECT_NE(values.data(), before);
  EXPECT_EQ(*next, "b");
  EXPECT_EQ(values, (std::vector<std::string>{"z", "b"}));
}

}  // namespace
}  // namespace velmora
