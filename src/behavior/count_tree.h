#pragma once
// Counts kept in a fixed order with their running sums (a Fenwick tree), so that a draw in
// proportion to the counts finds its place in logarithmic time instead of walking every count
// before it. The planner draws the popular character this way once per conforming character,
// and the counts grow with the population.
//
// Counts below 0 weigh nothing, as in the walk they replace. The sums are exact as long as the
// counts are whole numbers (the planner's only grow by one), so a draw lands where the walk
// would have landed.
#include <cstddef>
#include <vector>

namespace velmora {

class CountTree {
 public:
  std::size_t size() const { return counts_.size(); }
  double total() const { return size() == 0 ? 0.0 : prefix(size()); }
  double count(std::size_t place) const { return counts_[place]; }

  void clear() {
    counts_.clear();
    tree_.assign(1, 0.0);
  }

  // Appends a count after the last one.
  void push_back(double count) {
    const double weight = count > 0 ? count : 0.0;
    const std::size_t node = counts_.size() + 1;
    counts_.push_back(weight);
    // The new node covers (node - lowbit, node]: its own count and the sum of those before it.
    const std::size_t low = node & (~node + 1);
    tree_.push_back(weight + prefix(node - 1) - prefix(node - low));
  }

  // Sets the count at `place` (0-based).
  void set(std::size_t place, double count) {
    const double weight = count > 0 ? count : 0.0;
    const double delta = weight - counts_[place];
    if (delta == 0) return;
    counts_[place] = weight;
    for (std::size_t node = place + 1; node < tree_.size(); node += node & (~node + 1)) tree_[node] += delta;
  }

  // The first place whose running sum exceeds `point`, or size() when none does.
  std::size_t first_above(double point) const { return descend(point, false); }
  // The last place with a count above 0, or size() when there is none.
  std::size_t last_positive() const {
    const double sum = total();
    return sum > 0 ? descend(sum, true) : size();
  }

 private:
  // Sum of the counts at places [0, end).
  double prefix(std::size_t end) const {
    double sum = 0;
    for (std::size_t node = end; node > 0; node -= node & (~node + 1)) sum += tree_[node];
    return sum;
  }
  // The first place whose running sum exceeds `point` (or reaches it, when `reach`).
  std::size_t descend(double point, bool reach) const {
    std::size_t step = 1;
    while (step * 2 <= size()) step *= 2;
    std::size_t node = 0;
    double left = point;
    for (; step > 0; step /= 2) {
      const std::size_t next = node + step;
      if (next > size()) continue;
      if (reach ? tree_[next] < left : tree_[next] <= left) {
        node = next;
        left -= tree_[next];
      }
    }
    return node;
  }

  std::vector<double> counts_;
  std::vector<double> tree_ = std::vector<double>(1, 0.0);  // 1-based; node 0 unused
};

}  // namespace velmora
