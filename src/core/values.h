#pragma once
// Weighted draws, range look-ups and grouping shared by generation and planning. All
// randomness goes through the one engine of rng.h.
#include <algorithm>
#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/ordered.h"
#include "core/rng.h"

namespace velmora {

// Cumulative weight -> key, entries ordered by weight ascending (stable); a later key with
// an equal running sum replaces the earlier one.
template <class Key>
std::map<long long, Key> get_region_list(const std::vector<std::pair<Key, long long>>& weights) {
  std::vector<std::pair<Key, long long>> sorted = weights;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return a.second < b.second; });
  std::map<long long, Key> region;
  long long sum = 0;
  for (const auto& [key, weight] : sorted) {
    sum += weight;
    region[sum] = key;
  }
  return region;
}

// The first element of the ascending list not less than `now`. Throws when `now` lies above
// the last element: callers draw within the list's range.
long long get_next_value_for_list(long long now, const std::vector<long long>& list);

// A key drawn with probability weight / total; all weights 0 makes every key equally likely.
template <class Key>
Key get_random_for_weight(const std::vector<std::pair<Key, double>>& weights) {
  if (weights.empty()) throw std::invalid_argument("get_random_for_weight: no candidates");
  // Negative weights count as 0, so they cannot cancel out positive ones.
  double total = 0;
  for (const auto& entry : weights)
    if (entry.second > 0) total += entry.second;
  if (total <= 0) return weights[random_index(weights.size())].first;
  double draw = random_real(0, total);
  for (const auto& [key, weight] : weights) {
    if (weight <= 0) continue;
    if (draw < weight) return key;
    draw -= weight;
  }
  for (auto it = weights.rbegin(); it != weights.rend(); ++it)
    if (it->second > 0) return it->first;
  return weights.back().first;
}

// One element of a list of positive numbers, drawn in proportion to the element itself.
double get_rand_value_for_value_region(const std::vector<double>& values);

// Consecutive groups of n; the rest forms a last, shorter group.
template <class T>
std::vector<std::vector<T>> list_of_groups(const std::vector<T>& items, std::size_t n) {
  std::vector<std::vector<T>> groups;
  if (n == 0) return groups;
  for (std::size_t i = 0; i < items.size(); i += n)
    groups.emplace_back(items.begin() + i, items.begin() + std::min(items.size(), i + n));
  return groups;
}

// Normal draw with mean (min+max)/2 and deviation (max-min)/2, clipped to [min, max].
double get_gauss_rand(double min_value, double max_value);

// A map from key-value pairs; a later pair for the same key wins.
template <class Key, class Value>
OrderedMap<Key, Value> two_bit_array_to_dict(const std::vector<std::pair<Key, Value>>& pairs) {
  OrderedMap<Key, Value> result;
  for (const auto& [key, value] : pairs) result[key] = value;
  return result;
}

// The same entries ordered by value, ascending (stable).
template <class Key, class Value>
OrderedMap<Key, Value> sorted_dict_for_values(const OrderedMap<Key, Value>& map) {
  std::vector<std::pair<Key, Value>> entries(map.begin(), map.end());
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& a, const auto& b) { return a.second < b.second; });
  OrderedMap<Key, Value> result;
  for (auto& [key, value] : entries) result[key] = value;
  return result;
}

}  // namespace velmora
