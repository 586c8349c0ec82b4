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
// reads memory in order. The price is that inserting or erasing may move every value, so
// no reference, pointer or iterator into a container may be held across an insert into or
// an erase from that same container. Sanitizer builds check this: there every insert and
// erase moves the values to fresh memory, so a stale reference is a use after free that
// AddressSanitizer reports at once, not only when the vector happens to grow.
#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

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
}  // namespace ordered_detail

template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value, ordered_detail::KeyHash<Key>, ordered_detail::KeyEqual<Key>,
                                    std::allocator<std::pair<Key, Value>>,
                                    ordered_detail::Values<std::pair<Key, Value>>>;

template <class Key>
using OrderedSet = tsl::ordered_set<Key, ordered_detail::KeyHash<Key>, ordered_detail::KeyEqual<Key>, std::allocator<Key>,
                                    ordered_detail::Values<Key>>;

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
