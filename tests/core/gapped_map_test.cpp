// The gapped map against a plain list of pairs kept in order: it must read as that list after
// every change, however many gaps its erases left and whenever they were closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/gapped_map.h"

namespace velmora {
namespace {

using Pairs = std::vector<std::pair<std::string, int>>;

// A long random run of adds, replacements, erases by key and by place (checking the value the
// erase hands back), copies and clears, with key ranges that keep the map below a block of
// slots, around a few blocks, and at thousands of values, so gaps are closed at every size.
TEST(GappedMap, ReadsAsAListOfPairsThroughRandomChanges) {
  for (const int key_range : {8, 200, 3000}) {
    std::mt19937 random(static_cast<unsigned>(key_range));
    GappedMap<std::string, int> map;
    Pairs model;
    auto in_model = [&](const std::string& key) {
      return std::find_if(model.begin(), model.end(), [&key](const auto& pair) { return pair.first == key; });
    };
    for (int step = 0; step < 20000; ++step) {
      const std::string key = "k" + std::to_string(random() % static_cast<unsigned>(key_range));
      const unsigned what = random() % 100;
      if (what < 45) {
        const bool added = map.try_emplace(key, step).second;
        EXPECT_EQ(added, in_model(key) == model.end());
        if (added) model.emplace_back(key, step);
      } else if (what < 55) {
        // A replaced value keeps its key's place.
        map.insert_or_assign(key, -step);
        if (auto found = in_model(key); found != model.end())
          found->second = -step;
        else
          model.emplace_back(key, -step);
      } else if (what < 70) {
        const auto found = in_model(key);
        EXPECT_EQ(map.erase(key), found == model.end() ? 0u : 1u);
        if (found != model.end()) model.erase(found);
      } else if (what < 98) {
        // A sale: a place drawn among the values present, and the value after it handed back.
        if (model.empty()) continue;
        const std::size_t place = random() % model.size();
        const auto at = map.nth(place);
        ASSERT_EQ(at->first, model[place].first) << "step " << step;
        const auto next = map.erase(at);
        model.erase(model.begin() + static_cast<std::ptrdiff_t>(place));
        if (place < model.size())
          ASSERT_EQ(next->first, model[place].first) << "step " << step;
        else
          ASSERT_TRUE(next == map.end()) << "step " << step;
      } else if (what < 99) {
        const GappedMap<std::string, int> copy(map);
        EXPECT_TRUE(copy == map);
        map.clear();
        EXPECT_EQ(copy == map, model.empty());
        map = copy;
      } else {
        map.clear();
        model.clear();
      }
      ASSERT_EQ(Pairs(map.begin(), map.end()), model) << "range " << key_range << ", step " << step;
      ASSERT_EQ(map.size(), model.size());
      if (step % 97 == 0) {
        Pairs backwards;
        for (auto at = map.end(); at != map.begin();) backwards.push_back(*--at);
        ASSERT_EQ(Pairs(backwards.rbegin(), backwards.rend()), model) << "step " << step;
      }
      ASSERT_TRUE(map.nth(model.size()) == map.end());
      if (!model.empty()) {
        ASSERT_EQ(std::prev(map.end())->first, model.back().first) << "step " << step;
        const std::size_t place = random() % model.size();
        ASSERT_EQ(map.nth(place)->second, model[place].second) << "step " << step;
      }
      for (int probe = 0; probe < key_range; probe += 1 + key_range / 20) {
        const std::string probed = "k" + std::to_string(probe);
        const auto found = map.find(probed);
        const auto expected = in_model(probed);
        ASSERT_EQ(found == map.end(), expected == model.end()) << probed << ", step " << step;
        if (found != map.end()) {
          ASSERT_EQ(found->second, expected->second);
        }
      }
    }
  }
}

}  // namespace
}  // namespace velmora
