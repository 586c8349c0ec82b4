#pragma once
// An insertion-ordered map whose erase leaves a gap where the value was, instead of moving
// every later value down a place. It is for a table whose values leave from anywhere and
// often: the cafeteria's stock of a kind, which in a town of 28,000 holds a thousand dishes,
// each sale taking one from a place drawn at random. There an ordered erase of the ordered map
// moved half the dishes and renumbered half its index for every sale, the one cost of a day
// that grew with the square of the town.
//
// What it keeps of the ordered map (core/ordered.h): the order the keys were first stored in
// (a key whose value is replaced keeps its place), the look-up by key, the n-th value by place
// among those present, and the form a save gives a map. The gaps are closed all at once when
// an erase leaves more gaps than values, so a walk or a place never crosses more gaps than
// values. As with the ordered map, no iterator or reference may be held across an insert into
// or an erase from the container.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/ordered.h"

namespace velmora {

template <class Key, class Value>
class GappedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;
  using size_type = std::size_t;

  // Walks the values present in order, both ways. `*it` reads as const, so no key changes under the index;
  // `value()` gives the value to change.
  template <bool Const>
  class Iter {
   public:
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = GappedMap::value_type;
    using difference_type = std::ptrdiff_t;
    using pointer = const value_type*;
    using reference = const value_type&;
    using Owner = std::conditional_t<Const, const GappedMap, GappedMap>;

    Iter() = default;
    Iter(Owner* owner, std::size_t slot) : owner_(owner), slot_(slot) {}
    template <bool WasConst, class = std::enable_if_t<Const && !WasConst>>
    Iter(const Iter<WasConst>& other) : owner_(other.owner_), slot_(other.slot_) {}  // NOLINT: as a pointer converts

    reference operator*() const { return owner_->slots_[slot_]; }
    pointer operator->() const { return &owner_->slots_[slot_]; }
    auto& value() const { return owner_->slots_[slot_].second; }

    Iter& operator++() {
      slot_ = owner_->present_from(slot_ + 1);
      return *this;
    }
    Iter operator++(int) {
      Iter was = *this;
      ++*this;
      return was;
    }
    Iter& operator--() {
      slot_ = owner_->present_before_slot(slot_);
      return *this;
    }
    Iter operator--(int) {
      Iter was = *this;
      --*this;
      return was;
    }
    template <bool OtherConst>
    bool operator==(const Iter<OtherConst>& other) const {
      return slot_ == other.slot_;
    }

   private:
    template <bool>
    friend class Iter;
    friend class GappedMap;
    Owner* owner_ = nullptr;
    std::size_t slot_ = 0;
  };
  using iterator = Iter<false>;
  using const_iterator = Iter<true>;

  bool empty() const noexcept { return present_count_ == 0; }
  size_type size() const noexcept { return present_count_; }
  void reserve(size_type count) {
    slots_.reserve(count);
    present_.reserve(count);
  }
  void clear() noexcept {
    slots_.clear();
    present_.clear();
    per_block_.clear();
    places_.clear();
    present_count_ = 0;
  }

  iterator begin() { return {this, present_from(0)}; }
  iterator end() { return {this, slots_.size()}; }
  const_iterator begin() const { return {this, present_from(0)}; }
  const_iterator end() const { return {this, slots_.size()}; }

  // The value at `n` among those present, in order; end() past them.
  iterator nth(std::size_t n) { return {this, slot_of(n)}; }
  const_iterator nth(std::size_t n) const { return {this, slot_of(n)}; }

  iterator find(const Key& key) {
    const auto place = places_.find(key);
    return place == places_.end() ? end() : iterator(this, place->second);
  }
  const_iterator find(const Key& key) const {
    const auto place = places_.find(key);
    return place == places_.end() ? end() : const_iterator(this, place->second);
  }
  bool contains(const Key& key) const { return places_.contains(key); }
  size_type count(const Key& key) const { return contains(key) ? 1 : 0; }
  Value& at(const Key& key) {
    const iterator found = find(key);
    if (found == end()) throw std::out_of_range("GappedMap::at: no such key");
    return found.value();
  }
  const Value& at(const Key& key) const {
    const const_iterator found = find(key);
    if (found == end()) throw std::out_of_range("GappedMap::at: no such key");
    return found.value();
  }
  Value& operator[](const Key& key) { return try_emplace(key).first.value(); }

  template <class K, class... Args>
  std::pair<iterator, bool> try_emplace(K&& key, Args&&... args) {
    if (const auto place = places_.find(key); place != places_.end()) return {iterator(this, place->second), false};
    const std::size_t slot = slots_.size();
    slots_.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<K>(key)),
                        std::forward_as_tuple(std::forward<Args>(args)...));
    try {
      places_.emplace(slots_.back().first, slot);
      present_.push_back(1);
      if (slot % kBlock == 0) per_block_.push_back(0);
    } catch (...) {
      // Out of memory: the container is left as it was.
      places_.unordered_erase(slots_.back().first);
      present_.resize(slot);
      per_block_.resize((slot + kBlock - 1) / kBlock);
      slots_.erase(slots_.end() - 1);
      throw;
    }
    ++per_block_[slot / kBlock];
    ++present_count_;
    return {iterator(this, slot), true};
  }
  template <class K, class V>
  std::pair<iterator, bool> emplace(K&& key, V&& value) {
    return try_emplace(std::forward<K>(key), std::forward<V>(value));
  }
  template <class K, class V>
  std::pair<iterator, bool> insert_or_assign(K&& key, V&& value) {
    // try_emplace takes the value only when it adds the key.
    auto [placed, added] = try_emplace(std::forward<K>(key), std::forward<V>(value));
    if (!added) placed.value() = std::forward<V>(value);
    return {placed, added};
  }

  // Leaves a gap where the value was; returns the value after it.
  iterator erase(const_iterator position) {
    const std::size_t slot = position.slot_;
    places_.unordered_erase(slots_[slot].first);
    slots_[slot] = value_type();  // what the value held goes now, not when the gaps close
    present_[slot] = 0;
    --per_block_[slot / kBlock];
    --present_count_;
    if (slots_.size() - present_count_ <= std::max(present_count_, kBlock)) return {this, present_from(slot + 1)};
    // The value after the gap is the one with as many present before it as before the gap.
    const std::size_t before = present_before(slot);
    close_gaps();
    return {this, before};
  }
  iterator erase(iterator position) { return erase(const_iterator(position)); }
  size_type erase(const Key& key) {
    const iterator found = find(key);
    if (found == end()) return 0;
    erase(found);
    return 1;
  }

  friend bool operator==(const GappedMap& a, const GappedMap& b) {
    if (a.size() != b.size()) return false;
    for (auto left = a.begin(), right = b.begin(); left != a.end(); ++left, ++right)
      if (!(*left == *right)) return false;
    return true;
  }

 private:
  // Slots are counted in blocks, so that finding a place or the next value passes over a block
  // of gaps in one step.
  static constexpr std::size_t kBlock = 64;

  std::size_t present_from(std::size_t slot) const {
    while (slot < slots_.size()) {
      if (slot % kBlock == 0 && per_block_[slot / kBlock] == 0) {
        slot += kBlock;
        continue;
      }
      if (present_[slot]) return slot;
      ++slot;
    }
    return slots_.size();
  }
  // The last slot before `slot` that holds a value (before the first: the first).
  std::size_t present_before_slot(std::size_t slot) const {
    while (slot > 0) {
      const std::size_t block = (slot - 1) / kBlock;
      if (per_block_[block] == 0) {
        slot = block * kBlock;
        continue;
      }
      if (present_[--slot]) return slot;
    }
    return 0;
  }
  std::size_t slot_of(std::size_t n) const {
    if (n >= present_count_) return slots_.size();
    std::size_t block = 0;
    while (n >= per_block_[block]) n -= per_block_[block++];
    for (std::size_t slot = block * kBlock;; ++slot)
      if (present_[slot] && n-- == 0) return slot;
  }
  std::size_t present_before(std::size_t slot) const {
    std::size_t count = 0;
    for (std::size_t block = 0; block < slot / kBlock; ++block) count += per_block_[block];
    for (std::size_t at = slot / kBlock * kBlock; at < slot; ++at) count += present_[at];
    return count;
  }
  void close_gaps() {
    std::size_t to = 0;
    for (std::size_t from = 0; from < slots_.size(); ++from) {
      if (!present_[from]) continue;
      if (to != from) slots_[to] = std::move(slots_[from]);
      ++to;
    }
    slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(to), slots_.end());
    present_.assign(to, 1);
    per_block_.assign((to + kBlock - 1) / kBlock, kBlock);
    if (to % kBlock != 0) per_block_.back() = to % kBlock;
    places_.clear();
    for (std::size_t slot = 0; slot < to; ++slot) places_.emplace(slots_[slot].first, slot);
  }

  ordered_detail::Values<value_type> slots_;  // in the order first stored, gaps among them
  std::vector<std::uint8_t> present_;         // by slot: 1 where a value is
  std::vector<std::uint32_t> per_block_;      // values present in each block of kBlock slots
  OrderedMap<Key, std::size_t> places_;       // key -> slot
  std::size_t present_count_ = 0;
};

}  // namespace velmora
