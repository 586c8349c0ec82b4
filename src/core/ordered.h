#pragma once
// Insertion-ordered containers for the world state. Eviction ties, "the first stored item"
// and the order of the empty-scene set follow insertion order, and a seeded game only
// replays identically when iteration order does not depend on hashing. A set whose order
// means nothing (a scene's occupants) may drop an element in constant time with
// `unordered_erase`, which moves the last element into the gap; `erase` keeps the order but
// shifts every later element.
#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

namespace velmora {

template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value>;

template <class Key>
using OrderedSet = tsl::ordered_set<Key>;

}  // namespace velmora
