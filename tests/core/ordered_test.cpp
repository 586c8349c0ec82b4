// The ordered containers: order and look-up through every kind of change on both sides of
// the size where the hash index is built (copies and moves among them), their text keys (a scene path looked up as its
// folder names) and the sanitizer builds' relocating storage.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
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

// A map checked against a plain list of pairs after every step of a long random run of
// inserts, ordered and unordered erases, erases of runs, pops and clears. Keys are drawn from
// ranges small and large enough to keep the map around the size where the index is built and
// the size a narrow index holds, with many collisions in the slots of a hashed one, so
// deletions inside probe runs are exercised.
TEST(OrderedMap, MatchesAListOfPairsThroughRandomChanges) {
  using Pairs = std::vector<std::pair<int, int>>;
  // Some ranges hold only small keys of 0 or more (a narrow index), some numbers that fill a
  // range (a wide one), some keys too sparse or negative for either (a hashed one); most
  // cross from one kind to another as the map grows and shrinks.
  struct Range {
    int size;
    int lowest;
  };
  for (const Range range : {Range{6, -1}, Range{40, -10}, Range{40, 0}, Range{250, 0}, Range{300, 0},
                            Range{400, -100}, Range{1500, 0}, Range{5000, -1250}, Range{60000, 0}}) {
    const int key_range = range.size;
    std::mt19937 random(static_cast<unsigned>(key_range - range.lowest));
    OrderedMap<int, int> map;
    Pairs model;
    auto in_model = [&](int key) {
      return std::find_if(model.begin(), model.end(), [key](const auto& pair) { return pair.first == key; });
    };
    for (int step = 0; step < 20000; ++step) {
      // Now and then the map goes on as a copy of itself, or moved away and back: its index
      // must come along whole, and a map assigned over keeps working with what it was given.
      if (step % 499 == 0) {
        const OrderedMap<int, int> copy(map);
        map.clear();
        map = copy;
      } else if (step % 499 == 250) {
        OrderedMap<int, int> moved(std::move(map));
        map = OrderedMap<int, int>{};
        map.try_emplace(range.lowest - 1, 0);
        map = std::move(moved);
      }
      const int key = static_cast<int>(random() % static_cast<unsigned>(key_range)) + range.lowest;
      const unsigned what = random() % 100;
      if (what < 50) {
        const bool added = map.try_emplace(key, step).second;
        EXPECT_EQ(added, in_model(key) == model.end());
        if (added) model.emplace_back(key, step);
      } else if (what < 70) {
        const auto found = in_model(key);
        EXPECT_EQ(map.unordered_erase(key), found == model.end() ? 0u : 1u);
        if (found != model.end()) {
          *found = model.back();
          model.pop_back();
        }
      } else if (what < 90) {
        const auto found = in_model(key);
        EXPECT_EQ(map.erase(key), found == model.end() ? 0u : 1u);
        if (found != model.end()) model.erase(found);
      } else if (what < 96) {
        if (!model.empty()) {
          map.pop_back();
          model.pop_back();
        }
      } else if (what < 98) {
        // A run of values from some place on.
        const std::size_t from = model.empty() ? 0 : random() % model.size();
        const std::size_t count = std::min<std::size_t>(model.size() - from, random() % 30);
        const auto at = map.erase(map.begin() + static_cast<std::ptrdiff_t>(from),
                                  map.begin() + static_cast<std::ptrdiff_t>(from + count));
        EXPECT_EQ(at - map.begin(), static_cast<std::ptrdiff_t>(from));
        model.erase(model.begin() + static_cast<std::ptrdiff_t>(from),
                    model.begin() + static_cast<std::ptrdiff_t>(from + count));
      } else if (what < 99 || model.size() > 3000) {
        map.clear();
        model.clear();
      } else {
        map[key] += 1;
        if (auto found = in_model(key); found != model.end())
          found->second += 1;
        else
          model.emplace_back(key, 1);
      }
      ASSERT_EQ(Pairs(map.begin(), map.end()), model) << "range " << key_range << ", step " << step;
      for (int probe = range.lowest; probe < range.lowest + key_range; probe += 1 + key_range / 50) {
        const auto found = map.find(probe);
        const auto expected = in_model(probe);
        ASSERT_EQ(found == map.end(), expected == model.end()) << "key " << probe << ", step " << step;
        if (found != map.end()) {
          ASSERT_EQ(found->second, expected->second);
        }
      }
    }
  }
}

TEST(OrderedSet, KeepsInsertionOrderAndFindsEveryKeyPastTheIndexSize) {
  OrderedSet<std::string> set;
  std::vector<std::string> order;
  for (int i = 0; i < 200; ++i) {
    const std::string key = std::to_string((i * 37) % 101) + "/" + std::to_string(i % 7);
    if (set.insert(key).second) order.push_back(key);
  }
  EXPECT_EQ(std::vector<std::string>(set.begin(), set.end()), order);
  for (const std::string& key : order) EXPECT_TRUE(set.contains(key)) << key;
  EXPECT_FALSE(set.contains(std::string("999/9")));
  // The text keys look up by path on the indexed side too.
  const std::string& some = order[150];
  const auto slash = some.find('/');
  EXPECT_TRUE(set.contains(Path{some.substr(0, slash), some.substr(slash + 1)}));
  const OrderedSet<std::string> copy = set;
  EXPECT_TRUE(copy == set);
  set.unordered_erase(order.front());
  EXPECT_FALSE(copy == set);
  EXPECT_EQ(set.size(), order.size() - 1);
  EXPECT_EQ(*set.begin(), order.back());  // the last key filled the gap
}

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
    if (c.same) {
      EXPECT_EQ(TextHash{}(c.path), TextHash{}(c.text)) << c.text;
    }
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
    if (c.found) {
      EXPECT_EQ(found->first, c.key);
    }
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
