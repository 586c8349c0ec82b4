#pragma once
// Insertion-ordered containers for the world state. Eviction ties, "the first stored item"
// and the order in which scenes list their occupants all follow insertion order, and a
// seeded game only replays identically when iteration order does not depend on hashing.
#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

namespace velmora {

template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value>;

template <class Key>
using OrderedSet = tsl::ordered_set<Key>;

}  // namespace velmora
