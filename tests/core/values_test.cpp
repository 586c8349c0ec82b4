/*
 * Pins down the value helpers and the random functions. The helpers without chance are compared
 * with exact results, while the random ones are drawn many times, mostly through tally, and their
 * counts held to a tolerance around the expected share. Each test that draws calls seed_rng first,
 * so its counts repeat from run to run and do not hang on which tests ran before.
 */
#include "core/values.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"

namespace velmora {
namespace {

using Weights = std::vector<std::pair<std::string, long long>>;

// Weights are taken in ascending order and each key is stored under the sum so far: teacher 1 and
// student 23 give 1 and 1 + 23 = 24. Two weights of 0 share the sum 0, so the later key overwrites
// the earlier one.
TEST(RegionList, MapsRunningSumsToKeys) {
  const std::vector<std::tuple<const char*, Weights, std::map<long long, std::string>>> cases = {
      {"occupations", {{"teacher", 1}, {"student", 23}}, {{1, "teacher"}, {24, "student"}}},
      {"ordered by weight first", {{"big", 5}, {"small", 2}}, {{2, "small"}, {7, "big"}}},
      {"equal weights keep their order", {{"a", 2}, {"b", 2}}, {{2, "a"}, {4, "b"}}},
      {"a weight of 0 gives way to the later key", {{"a", 0}, {"b", 0}, {"c", 3}},
       {{0, "b"}, {3, "c"}}},
      {"a weight of 0 after a positive sum", {{"a", 4}, {"z", 0}}, {{0, "z"}, {4, "a"}}},
      {"empty", {}, {}},
  };
  for (const auto& [name, weights, expected] : cases)
    EXPECT_EQ(get_region_list(weights), expected) << name;
}

TEST(NextValueForList, FindsTheFirstValueNotBelow) {
  const std::vector<long long> list = {1, 24, 30};
  const std::vector<std::pair<long long, long long>> cases = {
      {-5, 1}, {0, 1}, {1, 1}, {2, 24}, {24, 24}, {25, 30}, {30, 30}};
  for (const auto& [now, expected] : cases)
    EXPECT_EQ(get_next_value_for_list(now, list), expected) << now;
  // 31 lies above the largest entry and an empty list has no entry at all, so neither call has a
  // value to return.
  EXPECT_THROW(get_next_value_for_list(31, list), std::out_of_range);
  EXPECT_THROW(get_next_value_for_list(0, {}), std::out_of_range);
}

// Draws `count` times and returns how often each outcome came up.
template <class Draw>
auto tally(int count, Draw draw) {
  // An outcome that never came up has no entry, which lets a test compare the whole map and so
  // rule out stray outcomes.
  std::map<decltype(draw()), int> seen;
  for (int i = 0; i < count; ++i) ++seen[draw()];
  return seen;
}

TEST(RandomForWeight, DrawsInProportionToWeight) {
  seed_rng(7);
  using W = std::vector<std::pair<std::string, double>>;
  auto only_b = tally(500, [] { return get_random_for_weight(W{{"a", 0}, {"b", 1}}); });
  EXPECT_EQ(only_b, (std::map<std::string, int>{{"b", 500}}));

  // A negative weight counts as 0, which leaves b the whole total.
  auto negative_ignored = tally(500, [] { return get_random_for_weight(W{{"a", -5}, {"b", 1}}); });
  EXPECT_EQ(negative_ignored, (std::map<std::string, int>{{"b", 500}}));

  // With no positive weight the draw is even, 4000 / 2 = 2000 each; the tolerance of 200 is about
  // six standard deviations.
  auto all_zero = tally(4000, [] { return get_random_for_weight(W{{"a", 0}, {"b", 0}}); });
  EXPECT_NEAR(all_zero["a"], 2000, 200);
  EXPECT_NEAR(all_zero["b"], 2000, 200);

  auto one_to_three = tally(4000, [] { return get_random_for_weight(W{{"a", 1}, {"b", 3}}); });
  EXPECT_NEAR(one_to_three["a"], 1000, 150);
  EXPECT_NEAR(one_to_three["b"], 3000, 150);

  EXPECT_THROW(get_random_for_weight(W{}), std::invalid_argument);
}

TEST(RandValueForValueRegion, ValuesAreTheirOwnWeights) {
  seed_rng(11);
  auto seen = tally(5000, [] { return get_rand_value_for_value_region({1, 2, 2}); });
  // The two entries of 2 fall on one tally key, so three inputs give two outcomes.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NEAR(seen[1], 1000, 150);  // 1 of a total weight of 5
  EXPECT_NEAR(seen[2], 4000, 150);  // twice 2
  EXPECT_THROW(get_rand_value_for_value_region({}), std::invalid_argument);
}

TEST(GaussRand, StaysInRangeWithAThirdOnTheBounds) {
  seed_rng(3);
  const int count = 20000;
  int on_bounds = 0;
  double sum = 0;
  for (int i = 0; i < count; ++i) {
    double value = get_gauss_rand(10, 20);
    ASSERT_GE(value, 10);
    ASSERT_LE(value, 20);
    // Exact comparison works because a draw beyond one deviation, here outside 15 ± 5, lands on
    // the bound itself.
    if (value == 10 || value == 20) ++on_bounds;
    sum += value;
  }
  EXPECT_NEAR(sum / count, 15, 0.1);
  EXPECT_NEAR(static_cast<double>(on_bounds) / count, 0.3173, 0.02);  // beyond one deviation
  EXPECT_EQ(get_gauss_rand(4, 4), 4);
}

TEST(ListOfGroups, CutsIntoConsecutiveGroups) {
  using Groups = std::vector<std::vector<int>>;
  EXPECT_EQ(list_of_groups<int>({1, 2, 3, 4, 5, 6, 7}, 3), (Groups{{1, 2, 3}, {4, 5, 6}, {7}}));
  // An exact multiple leaves no empty group at the end.
  EXPECT_EQ(list_of_groups<int>({1, 2, 3, 4, 5, 6}, 3), (Groups{{1, 2, 3}, {4, 5, 6}}));
  EXPECT_EQ(list_of_groups<int>({1, 2}, 3), (Groups{{1, 2}}));
  EXPECT_EQ(list_of_groups<int>({}, 3), Groups{});
}

TEST(Dicts, LaterPairWinsAndSortingIsStable) {
  // The repeated key keeps its first place but takes the last value, so a still comes before b.
  auto dict = two_bit_array_to_dict<std::string, int>({{"a", 1}, {"b", 2}, {"a", 3}});
  EXPECT_EQ((std::vector<std::pair<std::string, int>>(dict.begin(), dict.end())),
            (std::vector<std::pair<std::string, int>>{{"a", 3}, {"b", 2}}));

  OrderedMap<std::string, int> unsorted;
  unsorted["c"] = 2;
  unsorted["a"] = 1;
  unsorted["b"] = 2;
  unsorted["d"] = 0;
  // Ascending by value; c stays ahead of b because it was inserted first, not by key order.
  auto sorted = sorted_dict_for_values(unsorted);
  EXPECT_EQ((std::vector<std::pair<std::string, int>>(sorted.begin(), sorted.end())),
            (std::vector<std::pair<std::string, int>>{{"d", 0}, {"a", 1}, {"c", 2}, {"b", 2}}));
}

TEST(Rng, SeedReplaysTheSameDraws) {
  auto draws = [] {
    std::vector<long long> values;
    for (int i = 0; i < 20; ++i) values.push_back(random_int(0, 1000000));
    // Scaling keeps nine decimals of the real number when it is stored as a whole one.
    values.push_back(static_cast<long long>(random_real(0, 1) * 1e9));
    values.push_back(static_cast<long long>(random_index(17)));
    return values;
  };
  seed_rng(2024);
  auto first = draws();
  seed_rng(2024);
  EXPECT_EQ(draws(), first);
  seed_rng(2025);
  EXPECT_NE(draws(), first);
}

TEST(Rng, RangesAreInclusiveOrHalfOpenAsDocumented) {
  seed_rng(5);
  auto ints = tally(2000, [] { return random_int(-1, 1); });
  EXPECT_EQ(ints.size(), 3u);  // -1, 0 and 1 all come up
  for (int i = 0; i < 2000; ++i) {
    double real = random_real(2, 3);
    ASSERT_GE(real, 2);
    ASSERT_LT(real, 3);
    ASSERT_LT(random_index(4), 4u);
  }
  // Equal bounds return the bound, although a half-open range of no width would hold nothing.
  EXPECT_EQ(random_real(5, 5), 5);
  EXPECT_THROW(random_int(2, 1), std::invalid_argument);
  EXPECT_THROW(random_index(0), std::invalid_argument);
}

}  // namespace
}  // namespace velmora
