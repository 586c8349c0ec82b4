// The running sums behind the planner's popular draw: every point lands where a walk over the
// counts in order would land it.
#include "behavior/count_tree.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora::test {
namespace {

// The walk the tree stands for: the first count above 0 whose running sum passes `point`, or
// the last count above 0 when none does; counts.size() when none is above 0.
std::size_t walked(const std::vector<double>& counts, double point) {
  std::size_t last = counts.size();
  for (std::size_t i = 0; i < counts.size(); ++i) {
    if (counts[i] <= 0) continue;
    last = i;
    if (point < counts[i]) return i;
    point -= counts[i];
  }
  return last;
}

std::size_t drawn(const CountTree& tree, double point) {
  const std::size_t place = tree.first_above(point);
  return place < tree.size() ? place : tree.last_positive();
}

TEST(CountTree, EveryPointLandsWhereTheWalkLandsIt) {
  const std::vector<std::vector<double>> tables = {
      {1},
      {0, 0, 3},
      {2, 0, -1, 1, 0},
      {0, 5, 0, 0, 1, 2, 0, 7, 1, 1, 1, 0, 3},  // more than one power of two
      {1, 1, 1, 1, 1, 1, 1, 1},
  };
  for (const auto& counts : tables) {
    CountTree tree;
    for (double count : counts) tree.push_back(count);
    double total = 0;
    for (double count : counts) total += count > 0 ? count : 0;
    ASSERT_EQ(tree.total(), total);
    for (double point = 0; point <= total; point += 0.25)
      EXPECT_EQ(drawn(tree, point), walked(counts, point)) << "point " << point << " of " << counts.size() << " counts";
  }
}

TEST(CountTree, ChangedCountsMoveTheDraw) {
  std::vector<double> counts = {0, 0, 0, 0, 0, 0};
  CountTree tree;
  for (double count : counts) tree.push_back(count);
  EXPECT_EQ(tree.last_positive(), tree.size());  // nothing to draw
  const std::pair<std::size_t, double> changes[] = {{3, 1}, {0, 2}, {3, 4}, {5, 1}, {0, 0}, {5, -2}, {3, 0}};
  for (const auto& [place, count] : changes) {
    counts[place] = count;
    tree.set(place, count);
    double total = 0;
    for (double c : counts) total += c > 0 ? c : 0;
    ASSERT_EQ(tree.total(), total);
    for (double point = 0; point < total; point += 0.5) EXPECT_EQ(drawn(tree, point), walked(counts, point));
  }
  EXPECT_EQ(tree.total(), 0);
  tree.clear();
  EXPECT_EQ(tree.size(), 0u);
  tree.push_back(2);
  EXPECT_EQ(drawn(tree, 1.5), 0u);
}

}  // namespace
}  // namespace velmora::test
