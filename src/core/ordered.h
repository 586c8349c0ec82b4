#pragma once
// Insertion-ordered containers for the world state. Eviction ties, "the first stored item"
// and the order of the empty-scene set follow insertion order, and a seeded game only
// replays identically when iteration order does not depend on hashing. A set whose order
// means nothing (a scene's occupants) may drop an element in constant time with
// `unordered_erase`, which moves the last element into the gap; `erase` keeps the order but
// shifts every later element.
//
// The values live in one contiguous vector: an empty container allocates nothing (a town
// holds tens of thousands of small, often empty maps per thousand characters) and a walk
// reads memory in order. A container of a few values finds a key by reading them in order;
// past that it keeps a hash index of places in the vector (core/position_index.h).
//
// The price of the vector is that inserting or erasing may move every value, so no
// reference, pointer or iterator into a container may be held across an insert into or an
// erase from that same container. Sanitizer builds check this: there every insert and erase
// moves the values to fresh memory, so a stale reference is a use after free that
// AddressSanitizer reports at once, not only when the vector happens to grow.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/position_index.h"
#include "core/relocating_vector.h"
#include "core/text_key.h"

namespace velmora {

namespace ordered_detail {
#ifdef VELMORA_CHECK_RELOCATION
template <class T>
using Values = RelocatingVector<T>;
#else
template <class T>
using Values = std::vector<T>;
#endif

// Text keys take a scene path's folder names for a lookup (core/text_key.h).
template <class Key>
struct KeyHash : std::hash<Key> {};
template <>
struct KeyHash<std::string> : TextHash {};
template <class Key>
struct KeyEqual : std::equal_to<Key> {};
template <>
struct KeyEqual<std::string> : TextEqual {};

template <class Hash, class = void>
struct is_transparent : std::false_type {};
template <class Hash>
struct is_transparent<Hash, std::void_t<typename Hash::is_transparent>> : std::true_type {};

// A random-access iterator over the values of a container. Through `*it` and `->` a value
// reads as const, so that no key can change under its index; `value()` gives a map's value
// to change.
template <class Stored, bool Const>
class Iterator {
  template <class, bool>
  friend class Iterator;

 public:
  using iterator_category = std::random_access_iterator_tag;
  using value_type = Stored;
  using difference_type = std::ptrdiff_t;
  using pointer = const Stored*;
  using reference = const Stored&;

  Iterator() = default;
  explicit Iterator(std::conditional_t<Const, const Stored*, Stored*> at) : at_(at) {}
  template <bool WasConst, class = std::enable_if_t<Const && !WasConst>>
  Iterator(const Iterator<Stored, WasConst>& other) : at_(other.at_) {}  // NOLINT: as a pointer converts

  reference operator*() const { return *at_; }
  pointer operator->() const { return at_; }
  reference operator[](difference_type n) const { return at_[n]; }

  const auto& key() const {
    if constexpr (requires(const Stored& stored) { stored.first; })
      return at_->first;
    else
      return *at_;
  }
  auto& value() const
    requires requires(Stored& stored) { stored.second; }
  {
    return at_->second;
  }

  Iterator& operator++() { ++at_; return *this; }
  Iterator& operator--() { --at_; return *this; }
  Iterator operator++(int) { Iterator was = *this; ++at_; return was; }
  Iterator operator--(int) { Iterator was = *this; --at_; return was; }
  Iterator& operator+=(difference_type n) { at_ += n; return *this; }
  Iterator& operator-=(difference_type n) { at_ -= n; return *this; }
  friend Iterator operator+(Iterator it, difference_type n) { return it += n; }
  friend Iterator operator+(difference_type n, Iterator it) { return it += n; }
  friend Iterator operator-(Iterator it, difference_type n) { return it -= n; }
  template <bool OtherConst>
  difference_type operator-(const Iterator<Stored, OtherConst>& other) const { return at_ - other.at_; }
  template <bool OtherConst>
  bool operator==(const Iterator<Stored, OtherConst>& other) const { return at_ == other.at_; }
  template <bool OtherConst>
  auto operator<=>(const Iterator<Stored, OtherConst>& other) const { return at_ <=> other.at_; }

 private:
  std::conditional_t<Const, const Stored*, Stored*> at_ = nullptr;
};

// What a map and a set share: the values in order, the index over them, and the look-up.
// `KeyOf` reads the key of a stored value.
template <class Key, class Stored, class KeyOf>
class Table {
 public:
  using key_type = Key;
  using value_type = Stored;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using hasher = KeyHash<Key>;
  using key_equal = KeyEqual<Key>;
  using values_container_type = Values<Stored>;

  bool empty() const noexcept { return values_.empty(); }
  size_type size() const noexcept { return values_.size(); }
  void reserve(size_type count) { values_.reserve(count); }
  void clear() noexcept {
    values_.clear();
    index_.clear();
  }
  const Stored& front() const { return values_.front(); }
  const Stored& back() const { return values_.back(); }
  friend bool operator==(const Table& a, const Table& b) { return a.values_ == b.values_; }

  // A look-up by another type than the key's: one that converts to it, or a scene path for a
  // text key.
  template <class K>
  static constexpr bool kLookupBy = std::is_convertible_v<const K&, const Key&> || is_transparent<hasher>::value;

  template <class K = Key, class = std::enable_if_t<kLookupBy<K>>>
  bool contains(const K& key) const {
    return place_of(key) != npos;
  }
  template <class K = Key, class = std::enable_if_t<kLookupBy<K>>>
  size_type count(const K& key) const {
    return contains(key) ? 1 : 0;
  }
  template <class K = Key, class = std::enable_if_t<kLookupBy<K>>>
  size_type erase(const K& key) {
    const std::size_t place = place_of(key);
    if (place == npos) return 0;
    erase_at(place);
    return 1;
  }
  template <class K = Key, class = std::enable_if_t<kLookupBy<K>>>
  size_type unordered_erase(const K& key) {
    const std::size_t place = place_of(key);
    if (place == npos) return 0;
    unordered_erase_at(place);
    return 1;
  }
  void pop_back() { erase_at(values_.size() - 1); }

 protected:
  static constexpr std::size_t npos = PositionIndex::npos;

  template <class K>
  std::size_t place_of(const K& key) const {
    // A key of another type converts once, not at every comparison.
    if constexpr (!std::is_same_v<K, Key> && !is_transparent<hasher>::value) {
      return place_of(Key(key));
    } else {
      const key_equal equal;
      if (!index_.built()) {
        for (std::size_t place = 0; place < values_.size(); ++place)
          if (equal(key, KeyOf{}(values_[place]))) return place;
        return npos;
      }
      return index_.find(number_of(key), hash_of(key),
                         [&](std::size_t place) { return equal(key, KeyOf{}(values_[place])); });
    }
  }

  template <class... Args>
  void append(Args&&... args) {
    values_.emplace_back(std::forward<Args>(args)...);
    const std::size_t place = values_.size() - 1;
    try {
      const Key& key = KeyOf{}(values_[place]);
      const bool indexed = index_.built() && index_.add(number_of(key), hash_of(key), place, values_.size());
      if (!indexed && values_.size() > kReadInOrderUpTo) build_index();
    } catch (...) {
      // Out of memory for the index: the container is left as it was.
      values_.erase(values_.end() - 1);
      throw;
    }
  }

  void erase_at(std::size_t place) {
    if (index_.built()) {
      const Key& key = KeyOf{}(values_[place]);
      index_.remove(number_of(key), hash_of(key), place);
      index_.close_gap_after(place);
    }
    values_.erase(values_.begin() + static_cast<difference_type>(place));
  }

  // Erases `count` values from `place` on; the index is built again once, not per value.
  void erase_run(std::size_t place, std::size_t count) {
    if (count == 0) return;
    const auto first = values_.begin() + static_cast<difference_type>(place);
    values_.erase(first, first + static_cast<difference_type>(count));
    index_.clear();
    if (values_.size() > kReadInOrderUpTo) build_index();
  }

  // Moves the last value into the gap.
  void unordered_erase_at(std::size_t place) {
    const std::size_t last = values_.size() - 1;
    if (index_.built()) {
      const Key& key = KeyOf{}(values_[place]);
      index_.remove(number_of(key), hash_of(key), place);
      if (place != last) {
        const Key& moved = KeyOf{}(values_[last]);
        index_.moved(number_of(moved), hash_of(moved), last, place);
      }
    }
    if (place != last) values_[place] = std::move(values_[last]);
    values_.erase(values_.end() - 1);
  }

  void build_index() {
    index_.build(
        values_.size(), [&](std::size_t at) { return number_of(KeyOf{}(values_[at])); },
        [&](std::size_t at) { return hash_of(KeyOf{}(values_[at])); });
  }

  template <class K>
  static std::uint32_t hash_of(const K& key) {
    return mixed_hash(hasher{}(key));
  }
  // A key as a number of 0 or more, which an index may hold by its value; npos for any other.
  template <class K>
  static std::size_t number_of(const K& key) {
    if constexpr (std::is_integral_v<K> && !std::is_same_v<K, bool>) {
      if (std::cmp_greater_equal(key, 0) && std::cmp_less(key, npos)) return static_cast<std::size_t>(key);
    }
    return npos;
  }

  values_container_type values_;
  PositionIndex index_;
};

template <class Key, class Value>
struct FirstOf {
  const Key& operator()(const std::pair<Key, Value>& pair) const noexcept { return pair.first; }
};
template <class Key>
struct Itself {
  const Key& operator()(const Key& key) const noexcept { return key; }
};

}  // namespace ordered_detail

template <class Key, class Value>
class OrderedMap : public ordered_detail::Table<Key, std::pair<Key, Value>, ordered_detail::FirstOf<Key, Value>> {
  using Base = ordered_detail::Table<Key, std::pair<Key, Value>, ordered_detail::FirstOf<Key, Value>>;
  using Base::npos;
  using Base::values_;

 public:
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;
  using iterator = ordered_detail::Iterator<value_type, false>;
  using const_iterator = ordered_detail::Iterator<value_type, true>;
  using reverse_iterator = std::reverse_iterator<iterator>;
  using const_reverse_iterator = std::reverse_iterator<const_iterator>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> values) { insert(values.begin(), values.end()); }
  template <class InputIt>
  OrderedMap(InputIt first, InputIt last) {
    insert(first, last);
  }

  iterator begin() noexcept { return iterator(values_.data()); }
  iterator end() noexcept { return iterator(values_.data() + values_.size()); }
  const_iterator begin() const noexcept { return const_iterator(values_.data()); }
  const_iterator end() const noexcept { return const_iterator(values_.data() + values_.size()); }
  const_iterator cbegin() const noexcept { return begin(); }
  const_iterator cend() const noexcept { return end(); }
  reverse_iterator rbegin() noexcept { return reverse_iterator(end()); }
  reverse_iterator rend() noexcept { return reverse_iterator(begin()); }
  const_reverse_iterator rbegin() const noexcept { return const_reverse_iterator(end()); }
  const_reverse_iterator rend() const noexcept { return const_reverse_iterator(begin()); }

  iterator nth(std::size_t n) noexcept { return begin() + static_cast<std::ptrdiff_t>(n); }
  const_iterator nth(std::size_t n) const noexcept { return begin() + static_cast<std::ptrdiff_t>(n); }

  template <class K = Key, class = std::enable_if_t<Base::template kLookupBy<K>>>
  iterator find(const K& key) {
    return at_place(this->place_of(key));
  }
  template <class K = Key, class = std::enable_if_t<Base::template kLookupBy<K>>>
  const_iterator find(const K& key) const {
    return at_place(this->place_of(key));
  }
  template <class K = Key, class = std::enable_if_t<Base::template kLookupBy<K>>>
  Value& at(const K& key) {
    const std::size_t place = this->place_of(key);
    if (place == npos) throw std::out_of_range("Couldn't find key.");
    return values_[place].second;
  }
  template <class K = Key, class = std::enable_if_t<Base::template kLookupBy<K>>>
  const Value& at(const K& key) const {
    const std::size_t place = this->place_of(key);
    if (place == npos) throw std::out_of_range("Couldn't find key.");
    return values_[place].second;
  }

  Value& operator[](const Key& key) { return try_emplace(key).first.value(); }
  Value& operator[](Key&& key) { return try_emplace(std::move(key)).first.value(); }

  template <class K, class... Args>
  std::pair<iterator, bool> try_emplace(K&& key, Args&&... args) {
    if (const std::size_t place = this->place_of(key); place != npos) return {at_place(place), false};
    this->append(std::piecewise_construct, std::forward_as_tuple(std::forward<K>(key)),
                 std::forward_as_tuple(std::forward<Args>(args)...));
    return {std::prev(end()), true};
  }
  template <class K, class V>
  std::pair<iterator, bool> insert_or_assign(K&& key, V&& value) {
    if (const std::size_t place = this->place_of(key); place != npos) {
      values_[place].second = std::forward<V>(value);
      return {at_place(place), false};
    }
    this->append(std::forward<K>(key), std::forward<V>(value));
    return {std::prev(end()), true};
  }
  std::pair<iterator, bool> insert(const value_type& value) { return try_emplace(value.first, value.second); }
  std::pair<iterator, bool> insert(value_type&& value) {
    return try_emplace(std::move(value.first), std::move(value.second));
  }
  template <class P, class = std::enable_if_t<std::is_constructible_v<value_type, P&&>>>
  std::pair<iterator, bool> insert(P&& value) {
    return insert(value_type(std::forward<P>(value)));
  }
  template <class InputIt>
  void insert(InputIt first, InputIt last) {
    for (; first != last; ++first) insert(*first);
  }
  template <class... Args>
  std::pair<iterator, bool> emplace(Args&&... args) {
    return insert(value_type(std::forward<Args>(args)...));
  }

  using Base::erase;
  iterator erase(const_iterator position) {
    const std::size_t place = static_cast<std::size_t>(position - cbegin());
    this->erase_at(place);
    return at_place(place);
  }
  iterator erase(iterator position) { return erase(const_iterator(position)); }
  iterator erase(const_iterator first, const_iterator last) {
    const std::size_t from = static_cast<std::size_t>(first - cbegin());
    this->erase_run(from, static_cast<std::size_t>(last - first));
    return at_place(from);
  }

  void swap(OrderedMap& other) noexcept {
    std::swap(static_cast<Base&>(*this), static_cast<Base&>(other));
  }

 private:
  iterator at_place(std::size_t place) { return place == npos ? end() : begin() + static_cast<std::ptrdiff_t>(place); }
  const_iterator at_place(std::size_t place) const {
    return place == npos ? end() : begin() + static_cast<std::ptrdiff_t>(place);
  }
};

template <class Key>
class OrderedSet : public ordered_detail::Table<Key, Key, ordered_detail::Itself<Key>> {
  using Base = ordered_detail::Table<Key, Key, ordered_detail::Itself<Key>>;
  using Base::npos;
  using Base::values_;

 public:
  using value_type = Key;
  using iterator = ordered_detail::Iterator<Key, true>;
  using const_iterator = iterator;
  using reverse_iterator = std::reverse_iterator<iterator>;
  using const_reverse_iterator = reverse_iterator;

  OrderedSet() = default;
  OrderedSet(std::initializer_list<Key> keys) { insert(keys.begin(), keys.end()); }
  template <class InputIt>
  OrderedSet(InputIt first, InputIt last) {
    insert(first, last);
  }

  iterator begin() const noexcept { return iterator(values_.data()); }
  iterator end() const noexcept { return iterator(values_.data() + values_.size()); }
  iterator cbegin() const noexcept { return begin(); }
  iterator cend() const noexcept { return end(); }
  reverse_iterator rbegin() const noexcept { return reverse_iterator(end()); }
  reverse_iterator rend() const noexcept { return reverse_iterator(begin()); }

  iterator nth(std::size_t n) const noexcept { return begin() + static_cast<std::ptrdiff_t>(n); }

  template <class K = Key, class = std::enable_if_t<Base::template kLookupBy<K>>>
  iterator find(const K& key) const {
    return at_place(this->place_of(key));
  }

  template <class K>
  std::pair<iterator, bool> insert(K&& key) {
    if (const std::size_t place = this->place_of(key); place != npos) return {at_place(place), false};
    this->append(std::forward<K>(key));
    return {std::prev(end()), true};
  }
  template <class InputIt>
  void insert(InputIt first, InputIt last) {
    for (; first != last; ++first) insert(*first);
  }
  template <class... Args>
  std::pair<iterator, bool> emplace(Args&&... args) {
    return insert(Key(std::forward<Args>(args)...));
  }

  using Base::erase;
  iterator erase(iterator position) {
    const std::size_t place = static_cast<std::size_t>(position - begin());
    this->erase_at(place);
    return at_place(place);
  }
  iterator erase(iterator first, iterator last) {
    const std::size_t from = static_cast<std::size_t>(first - begin());
    this->erase_run(from, static_cast<std::size_t>(last - first));
    return at_place(from);
  }

  void swap(OrderedSet& other) noexcept {
    std::swap(static_cast<Base&>(*this), static_cast<Base&>(other));
  }

 private:
  iterator at_place(std::size_t place) const {
    return place == npos ? end() : begin() + static_cast<std::ptrdiff_t>(place);
  }
};

// Finds `key` in `map`, trying the place `hint` first, and leaves `hint` just past what was
// found. Walks that look up one key list in several maps (a course's skills in a character's
// knowledge and interests, a character's feelings in its fading times) mostly meet the keys in
// the order the maps hold them: then each look-up is one read in order instead of a hash probe,
// which in a large town misses the cache twice. Any other order falls back to the probe.
template <class Map>
auto find_from(Map& map, const typename Map::key_type& key, std::size_t& hint) -> decltype(map.begin()) {
  if (hint < map.size()) {
    auto guess = map.begin() + static_cast<std::ptrdiff_t>(hint);
    if (guess->first == key) {
      ++hint;
      return guess;
    }
  }
  auto found = map.find(key);
  if (found != map.end()) hint = static_cast<std::size_t>(found - map.begin()) + 1;
  return found;
}

// `map[key]` through `find_from`: a missing key is added at the end with a default value.
template <class Map>
typename Map::mapped_type& entry_from(Map& map, const typename Map::key_type& key, std::size_t& hint) {
  if (auto found = find_from(map, key, hint); found != map.end()) return found.value();
  auto added = map.try_emplace(key).first;
  hint = map.size();
  return added.value();
}

}  // namespace velmora
