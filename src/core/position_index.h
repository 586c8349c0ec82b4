#pragma once
// The index of an ordered container: where in the container's vector of values each key is.
// The container builds it only once it holds more than a few values: below that, reading the
// values in order finds a key with fewer memory reads than any index, and a small map (most of
// a character's maps) allocates none.
//
// Two kinds of index share one table:
//  - direct, for keys that are small numbers (a character's statuses, natures, skills): a byte
//    per key holds the place, so all the keys of a map sit in one or a few cache lines and a
//    look-up reads one byte;
//  - hashed, for any other key: open addressing with linear probing, each slot keeping the
//    place and 32 bits of the key's hash, so a probe compares keys only when those match and
//    the table grows or deletes without hashing a key again. At most half the slots are used.
// A direct index turns into a hashed one when a key or a place does not fit in a byte.
#include <cstddef>
#include <cstdint>
#include <cstring>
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
  // Keys below this may be held directly (a container passes npos for any other key)...
  static constexpr std::size_t kDirectKeys = 256;
  // ...while the container holds fewer values than this: a byte holds a place plus one.
  static constexpr std::size_t kDirectPlaces = 255;

  bool built() const noexcept { return kind_ != Kind::none; }
  // Forgets every key but keeps the table's memory for the next time it is built.
  void clear() noexcept {
    slots_.clear();
    kind_ = Kind::none;
  }

  // The place of the value whose key is the small number `small` (npos if it is none) and
  // has hash `hash`, for which `matches(place)` holds; npos if there is none.
  template <class Matches>
  std::size_t find(std::size_t small, std::uint32_t hash, Matches&& matches) const {
    if (kind_ == Kind::direct) {
      if (small >= direct_size()) return npos;
      const std::uint8_t held = bytes()[small];
      return held == 0 ? npos : held - 1u;
    }
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
      const Slot& slot = slots_[at];
      if (slot.place_plus_one == 0) return npos;
      if (slot.hash == hash && matches(slot.place_plus_one - 1)) return slot.place_plus_one - 1;
    }
  }

  // Indexes the first `count` values; `small_at(place)` and `hash_at(place)` give their keys.
  template <class SmallAt, class HashAt>
  void build(std::size_t count, SmallAt&& small_at, HashAt&& hash_at) {
    std::size_t largest = 0;
    bool direct = count < kDirectPlaces;
    for (std::size_t place = 0; direct && place < count; ++place) {
      const std::size_t small = small_at(place);
      direct = small < kDirectKeys;
      if (direct && small > largest) largest = small;
    }
    if (direct) {
      kind_ = Kind::direct;
      slots_.assign(direct_slots_for(largest), Slot{});
      for (std::size_t place = 0; place < count; ++place) put_direct(small_at(place), place);
      return;
    }
    kind_ = Kind::hashed;
    slots_.assign(capacity_for(count), Slot{});
    for (std::size_t place = 0; place < count; ++place) put(hash_at(place), place);
  }

  // Adds the value just appended at `place`; `count` values are held with it. False when a
  // direct index cannot hold it: the container then builds the index again.
  bool add(std::size_t small, std::uint32_t hash, std::size_t place, std::size_t count) {
    if (kind_ == Kind::direct) {
      if (small >= kDirectKeys || place >= kDirectPlaces) return false;
      if (small >= direct_size()) slots_.resize(direct_slots_for(small), Slot{});
      put_direct(small, place);
      return true;
    }
    if (2 * count > slots_.size()) grow(count);
    put(hash, place);
    return true;
  }

  // Takes away the entry of the value at `place`; the other entries keep their places.
  void remove(std::size_t small, std::uint32_t hash, std::size_t place) {
    if (kind_ == Kind::direct)
      bytes()[small] = 0;
    else
      vacate(slot_of(hash, place));
  }

  // The value at `from` now lives at `to`.
  void moved(std::size_t small, std::uint32_t hash, std::size_t from, std::size_t to) {
    if (kind_ == Kind::direct)
      bytes()[small] = static_cast<std::uint8_t>(to + 1);
    else
      slots_[slot_of(hash, from)].place_plus_one = static_cast<std::uint32_t>(to + 1);
  }

  // Every value after `place` moved one place down (the value at `place` was erased).
  void close_gap_after(std::size_t place) noexcept {
    if (kind_ == Kind::direct) {
      std::uint8_t* held = bytes();
      for (std::size_t key = 0; key < direct_size(); ++key)
        if (held[key] > place + 1) --held[key];
      return;
    }
    for (Slot& slot : slots_)
      if (slot.place_plus_one > place + 1) --slot.place_plus_one;
  }

 private:
  struct Slot {
    std::uint32_t place_plus_one = 0;  // 0: empty
    std::uint32_t hash = 0;
  };
  enum class Kind : std::uint8_t { none, direct, hashed };

  // The direct index lives in the slots' memory, a byte per key.
  std::uint8_t* bytes() noexcept { return reinterpret_cast<std::uint8_t*>(slots_.data()); }
  const std::uint8_t* bytes() const noexcept { return reinterpret_cast<const std::uint8_t*>(slots_.data()); }
  std::size_t direct_size() const noexcept { return slots_.size() * sizeof(Slot); }
  // Slots enough for keys up to `largest`: a whole cache line at least, and a power of two.
  static std::size_t direct_slots_for(std::size_t largest) {
    std::size_t keys = 64;
    while (keys <= largest) keys *= 2;
    return keys / sizeof(Slot);
  }
  void put_direct(std::size_t small, std::size_t place) { bytes()[small] = static_cast<std::uint8_t>(place + 1); }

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
  Kind kind_ = Kind::none;
};

}  // namespace velmora::ordered_detail
