#pragma once
// The hash index of an ordered container: slots that point at places in the container's
// vector of values. Open addressing with linear probing; each slot keeps 32 bits of its key's
// hash, so a probe compares keys only when those match and the table can grow or delete
// without hashing a key again. The container builds it only once it holds more than a few
// values: below that, reading the values in order finds a key with fewer memory reads than a
// probe, and a small map (most of a character's maps) allocates no table at all.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmora::ordered_detail {

// Up to this many values a container finds keys by reading its values in order.
inline constexpr std::size_t kReadInOrderUpTo = 12;

// The hash of a key, mixed, so that the low bits that pick a slot depend on every bit of it
// (the hash of an integer is the integer).
inline std::uint32_t mixed_hash(std::size_t hash) noexcept {
  hash ^= hash >> 33;
  hash *= 0xff51afd7ed558ccdull;
  hash ^= hash >> 33;
  return static_cast<std::uint32_t>(hash);
}

class PositionIndex {
 public:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  bool built() const noexcept { return !slots_.empty(); }
  // Forgets every slot but keeps the table's memory for the next time it is built.
  void clear() noexcept { slots_.clear(); }

  // The place of the value with hash `hash` for which `matches(place)` holds, or npos.
  template <class Matches>
  std::size_t find(std::uint32_t hash, Matches&& matches) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
      const Slot& slot = slots_[at];
      if (slot.place_plus_one == 0) return npos;
      if (slot.hash == hash && matches(slot.place_plus_one - 1)) return slot.place_plus_one - 1;
    }
  }

  // Indexes the values' hashes, `hash_at(place)` for every place below `count`.
  template <class HashAt>
  void build(std::size_t count, HashAt&& hash_at) {
    slots_.assign(capacity_for(count), Slot{});
    for (std::size_t place = 0; place < count; ++place) put(hash_at(place), place);
  }

  // Adds the value just appended at `place`; `count` values are held with it.
  void add(std::uint32_t hash, std::size_t place, std::size_t count) {
    if (2 * count > slots_.size()) grow(count);
    put(hash, place);
  }

  // Takes away the slot of the value at `place`; the other slots keep their places.
  void remove(std::uint32_t hash, std::size_t place) { vacate(slot_of(hash, place)); }

  // The value at `from` now lives at `to`.
  void moved(std::uint32_t hash, std::size_t from, std::size_t to) {
    slots_[slot_of(hash, from)].place_plus_one = static_cast<std::uint32_t>(to + 1);
  }

  // Every value after `place` moved one place down (the value at `place` was erased).
  void close_gap_after(std::size_t place) noexcept {
    for (Slot& slot : slots_)
      if (slot.place_plus_one > place + 1) --slot.place_plus_one;
  }

 private:
  struct Slot {
    std::uint32_t place_plus_one = 0;  // 0: empty
    std::uint32_t hash = 0;
  };

  // At most half the slots are used, so probes stay short.
  static std::size_t capacity_for(std::size_t count) {
    std::size_t capacity = 32;
    while (capacity < 2 * count) capacity *= 2;
    return capacity;
  }

  void put(std::uint32_t hash, std::size_t place) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = hash & mask;
    while (slots_[at].place_plus_one != 0) at = (at + 1) & mask;
    slots_[at] = Slot{static_cast<std::uint32_t>(place + 1), hash};
  }

  void grow(std::size_t count) {
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.assign(capacity_for(count), Slot{});
    for (const Slot& slot : old)
      if (slot.place_plus_one != 0) put(slot.hash, slot.place_plus_one - 1);
  }

  std::size_t slot_of(std::uint32_t hash, std::size_t place) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = hash & mask;
    while (slots_[at].place_plus_one != place + 1) at = (at + 1) & mask;
    return at;
  }

  // Empties slot `gap` and moves later slots of the same probe run back into it, so that no
  // probe stops early at a hole (deletion without tombstones).
  void vacate(std::size_t gap) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = (gap + 1) & mask; slots_[at].place_plus_one != 0; at = (at + 1) & mask) {
      const std::size_t home = slots_[at].hash & mask;
      // The slot at `at` may fill the gap unless its home lies after the gap, up to `at`.
      const bool home_after_gap = gap <= at ? (home > gap && home <= at) : (home > gap || home <= at);
      if (home_after_gap) continue;
      slots_[gap] = slots_[at];
      gap = at;
    }
    slots_[gap] = Slot{};
  }

  std::vector<Slot> slots_;
};

}  // namespace velmora::ordered_detail
