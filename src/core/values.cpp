/*
 * Picks values by range look-up, by weight and from a normal distribution; both draws advance the
 * shared engine, so an added or dropped call changes later results.
 */
#include "core/values.h"

#include <random>

namespace velmora {

long long get_next_value_for_list(long long now, const std::vector<long long>& list) {
  auto found = std::lower_bound(list.begin(), list.end(), now);
  // In 10, 30, 60, a now of 30 gives 30 and 31 gives 60; an empty list throws too.
  if (found == list.end())
    throw std::out_of_range("get_next_value_for_list: " + std::to_string(now) +
                            " lies above the last value of the list");
  return *found;
}

double get_rand_value_for_value_region(const std::vector<double>& values) {
  if (values.empty())
    throw std::invalid_argument("get_rand_value_for_value_region: no values to choose from");
  double total = 0;
  for (double value : values)
    if (value > 0) total += value;
  if (total <= 0) return values[random_index(values.size())];
  double draw = random_real(0, total);
  for (double value : values) {
    if (value <= 0) continue;
    // For 2, 0, 3 the total is 5: a draw of 3.5 passes 2, leaves 1.5, skips 0 and returns 3.
    if (draw < value) return value;
    draw -= value;
  }
  // Only reached through rounding of the running difference: the last positive value.
  for (auto it = values.rbegin(); it != values.rend(); ++it)
    if (*it > 0) return *it;
  return values.back();
}

double get_gauss_rand(double min_value, double max_value) {
  if (max_value < min_value) std::swap(min_value, max_value);
  // A normal distribution needs a positive deviation; an empty range has one answer.
  if (!(min_value < max_value)) return min_value;
  std::normal_distribution<double> normal((min_value + max_value) / 2, (max_value - min_value) / 2);
  // Both ends lie one deviation from the mean, so about 16% of draws land on each.
  return std::clamp(normal(rng()), min_value, max_value);
}

}  // namespace velmora
