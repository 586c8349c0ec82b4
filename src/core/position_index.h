#pragma once
// The index of an ordered container: where in the container's vector of values each key is.
// The container builds it only once it holds more than a few values: below that, reading the
// values in order finds a key with fewer memory reads than any index, and a small map (most of
// a character's maps) allocates none.
//
// Three kinds of index share one table:
//  - narrow, for a map of keys that are small numbers (a character's statuses, natures,
//    skills): a byte per key holds the place, so all the keys sit in one or a few cache lines
//    and a look-up reads one byte;
//  - wide, for keys that are numbers filling most of a range from 0 (the tables by character
//    id): four bytes per key, a fraction of what hashed slots take for as many keys;
//  - hashed, for any other key: open addressing with linear probing, each slot keeping the
//    place and 32 bits of the key's hash, so a probe compares keys only when those match and
//    deletion needs no key hashed again. At most half the slots are used.
// The kind is chosen again whenever the table is built or outgrown, from the keys held then.
#include <cstddef>
#include <cstdint>
#include <utility>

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
  // Keys below this may be held in a narrow index...
  static constexpr std::size_t kNarrowKeys = 256;
  // ...while the container holds fewer values than this: a byte holds a place plus one.
  static constexpr std::size_t kNarrowPlaces = 255;

  PositionIndex() = default;
  PositionIndex(const PositionIndex& other) : kind_(other.kind_) {
    if (other.built()) {
      reserve_slots(other.slot_count());
      for (std::size_t at = 0; at < other.slot_count(); ++at) slots_[at] = other.slots_[at];
      size_log2_ = other.size_log2_;
    }
  }
  PositionIndex(PositionIndex&& other) noexcept
      : slots_(std::exchange(other.slots_, nullptr)),
        size_log2_(std::exchange(other.size_log2_, kNoSlots)),
        capacity_log2_(std::exchange(other.capacity_log2_, kNoSlots)),
        kind_(std::exchange(other.kind_, Kind::none)) {}
  PositionIndex& operator=(PositionIndex other) noexcept {
    std::swap(slots_, other.slots_);
    std::swap(size_log2_, other.size_log2_);
    std::swap(capacity_log2_, other.capacity_log2_);
    std::swap(kind_, other.kind_);
    return *this;
  }
  ~PositionIndex() { delete[] slots_; }

  bool built() const noexcept { return kind_ != Kind::none; }
  // Forgets every key but keeps the table's memory for the next time it is built.
  void clear() noexcept {
    size_log2_ = kNoSlots;
    kind_ = Kind::none;
  }

  // The place of the value whose key is the number `number` (npos when the key is not a
  // number of 0 or more) and has hash `hash`, for which `matches(place)` holds; npos if none.
  template <class Matches>
  std::size_t find(std::size_t number, std::uint32_t hash, Matches&& matches) const {
    if (kind_ == Kind::narrow) {
      if (number >= table_bytes()) return npos;
      const std::uint8_t held = narrow()[number];
      return held == 0 ? npos : held - 1u;
    }
    if (kind_ == Kind::wide) {
      if (number >= table_bytes() / sizeof(std::uint32_t)) return npos;
      const std::uint32_t held = wide()[number];
      return held == 0 ? npos : held - 1u;
    }
    const std::size_t mask = slot_count() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
      const Slot& slot = slots_[at];
      if (slot.place_plus_one == 0) return npos;
      if (slot.hash == hash && matches(slot.place_plus_one - 1)) return slot.place_plus_one - 1;
    }
  }

  // Indexes the first `count` values; `number_at(place)` and `hash_at(place)` give their keys.
  template <class NumberAt, class HashAt>
  void build(std::size_t count, NumberAt&& number_at, HashAt&& hash_at) {
    // No index until the table is whole: should allocating it fail, the container reads its
    // values in order, which always finds what it holds.
    kind_ = Kind::none;
    std::size_t largest = 0;
    bool numbers = true;
    for (std::size_t place = 0; numbers && place < count; ++place) {
      const std::size_t number = number_at(place);
      numbers = number != npos;
      if (numbers && number > largest) largest = number;
    }
    if (numbers && count < kNarrowPlaces && largest < kNarrowKeys) {
      assign_slots(slots_for_bytes(largest + 1));
      for (std::size_t place = 0; place < count; ++place) narrow()[number_at(place)] = narrow_place(place);
      kind_ = Kind::narrow;
      return;
    }
    if (numbers && largest < wide_keys_for(count)) {
      assign_slots(slots_for_bytes((largest + 1) * sizeof(std::uint32_t)));
      for (std::size_t place = 0; place < count; ++place) wide()[number_at(place)] = wide_place(place);
      kind_ = Kind::wide;
      return;
    }
    assign_slots(capacity_for(count));
    for (std::size_t place = 0; place < count; ++place) put(hash_at(place), place);
    kind_ = Kind::hashed;
  }

  // Adds the value just appended at `place`; `count` values are held with it. False when the
  // index cannot take it as it is (a key past its kind, or a full table): the container then
  // builds the index again, of whichever kind suits its keys now.
  bool add(std::size_t number, std::uint32_t hash, std::size_t place, std::size_t count) {
    if (kind_ == Kind::narrow) {
      if (number >= kNarrowKeys || place >= kNarrowPlaces) return false;
      if (number >= table_bytes()) grow_slots(slots_for_bytes(number + 1));
      narrow()[number] = narrow_place(place);
      return true;
    }
    if (kind_ == Kind::wide) {
      if (number >= wide_keys_for(count) && number >= table_bytes() / sizeof(std::uint32_t)) return false;
      if (number >= table_bytes() / sizeof(std::uint32_t))
        grow_slots(slots_for_bytes((number + 1) * sizeof(std::uint32_t)));
      wide()[number] = wide_place(place);
      return true;
    }
    if (2 * count > slot_count()) return false;
    put(hash, place);
    return true;
  }

  // Takes away the entry of the value at `place`; the other entries keep their places.
  void remove(std::size_t number, std::uint32_t hash, std::size_t place) {
    if (kind_ == Kind::narrow)
      narrow()[number] = 0;
    else if (kind_ == Kind::wide)
      wide()[number] = 0;
    else
      vacate(slot_of(hash, place));
  }

  // The value at `from` now lives at `to`.
  void moved(std::size_t number, std::uint32_t hash, std::size_t from, std::size_t to) {
    if (kind_ == Kind::narrow)
      narrow()[number] = narrow_place(to);
    else if (kind_ == Kind::wide)
      wide()[number] = wide_place(to);
    else
      slots_[slot_of(hash, from)].place_plus_one = static_cast<std::uint32_t>(to + 1);
  }

  // Every value after `place` moved one place down (the value at `place` was erased).
  void close_gap_after(std::size_t place) noexcept {
    if (kind_ == Kind::narrow) {
      std::uint8_t* held = narrow();
      for (std::size_t key = 0; key < table_bytes(); ++key)
        if (held[key] > place + 1) --held[key];
    } else if (kind_ == Kind::wide) {
      std::uint32_t* held = wide();
      for (std::size_t key = 0; key < table_bytes() / sizeof(std::uint32_t); ++key)
        if (held[key] > place + 1) --held[key];
    } else {
      for (Slot* slot = slots_; slot != slots_ + slot_count(); ++slot)
        if (slot->place_plus_one > place + 1) --slot->place_plus_one;
    }
  }

 private:
  struct Slot {
    std::uint32_t place_plus_one = 0;  // 0: empty
    std::uint32_t hash = 0;
  };
  enum class Kind : std::uint8_t { none, narrow, wide, hashed };

  // A narrow or wide index lives in the slots' memory, a place per key.
  std::uint8_t* narrow() noexcept { return reinterpret_cast<std::uint8_t*>(slots_); }
  const std::uint8_t* narrow() const noexcept { return reinterpret_cast<const std::uint8_t*>(slots_); }
  std::uint32_t* wide() noexcept { return reinterpret_cast<std::uint32_t*>(slots_); }
  const std::uint32_t* wide() const noexcept { return reinterpret_cast<const std::uint32_t*>(slots_); }
  std::size_t table_bytes() const noexcept { return slot_count() * sizeof(Slot); }

  static std::uint8_t narrow_place(std::size_t place) { return static_cast<std::uint8_t>(place + 1); }
  static std::uint32_t wide_place(std::size_t place) { return static_cast<std::uint32_t>(place + 1); }
  // Slots enough for `bytes`: a whole cache line at least, and a power of two.
  static std::size_t slots_for_bytes(std::size_t bytes) {
    std::size_t held = 64;
    while (held < bytes) held *= 2;
    return held / sizeof(Slot);
  }
  // Keys a wide index may reach while `count` values are held: filled at least a quarter, so
  // it never takes more memory than the hashed slots would (eight bytes per slot, at least
  // two slots per value).
  static std::size_t wide_keys_for(std::size_t count) { return 4 * count + 64; }

  static std::size_t capacity_for(std::size_t count) {
    std::size_t capacity = 32;
    while (capacity < 2 * count) capacity *= 2;
    return capacity;
  }

  // The slots are one block of a power of two of them (every size below is one), so that the
  // index takes two bytes for its sizes beside the pointer: a town holds hundreds of
  // thousands of maps, most of them never indexed, and each carries an index.
  static constexpr std::uint8_t kNoSlots = 0xff;
  std::size_t slot_count() const noexcept { return size_log2_ == kNoSlots ? 0 : std::size_t{1} << size_log2_; }
  std::size_t slot_capacity() const noexcept {
    return capacity_log2_ == kNoSlots ? 0 : std::size_t{1} << capacity_log2_;
  }
  static std::uint8_t log2_of(std::size_t count) noexcept {
    std::uint8_t log2 = 0;
    while ((std::size_t{1} << log2) < count) ++log2;
    return log2;
  }
  // Room for `count` slots (rounded up to a power of two), their contents left as they were;
  // keeps the block when it is large enough.
  void reserve_slots(std::size_t count) {
    if (count <= slot_capacity()) return;
    const std::uint8_t log2 = log2_of(count);
    Slot* fresh = new Slot[std::size_t{1} << log2];
    delete[] slots_;
    slots_ = fresh;
    capacity_log2_ = log2;
  }
  // `count` empty slots.
  void assign_slots(std::size_t count) {
    size_log2_ = kNoSlots;
    reserve_slots(count);
    const std::uint8_t log2 = log2_of(count);
    for (std::size_t at = 0; at < std::size_t{1} << log2; ++at) slots_[at] = Slot{};
    size_log2_ = log2;
  }
  // `count` slots (no fewer than now), the present ones kept and the new ones empty.
  void grow_slots(std::size_t count) {
    const std::size_t held = slot_count();
    const std::uint8_t log2 = log2_of(count);
    if (count > slot_capacity()) {
      Slot* fresh = new Slot[std::size_t{1} << log2];
      for (std::size_t at = 0; at < held; ++at) fresh[at] = slots_[at];
      delete[] slots_;
      slots_ = fresh;
      capacity_log2_ = log2;
    }
    for (std::size_t at = held; at < std::size_t{1} << log2; ++at) slots_[at] = Slot{};
    size_log2_ = log2;
  }

  void put(std::uint32_t hash, std::size_t place) {
    const std::size_t mask = slot_count() - 1;
    std::size_t at = hash & mask;
    while (slots_[at].place_plus_one != 0) at = (at + 1) & mask;
    slots_[at] = Slot{static_cast<std::uint32_t>(place + 1), hash};
  }

  std::size_t slot_of(std::uint32_t hash, std::size_t place) const {
    const std::size_t mask = slot_count() - 1;
    std::size_t at = hash & mask;
    while (slots_[at].place_plus_one != place + 1) at = (at + 1) & mask;
    return at;
  }

  // Empties slot `gap` and moves later slots of the same probe run back into it, so that no
  // probe stops early at a hole (deletion without tombstones).
  void vacate(std::size_t gap) {
    const std::size_t mask = slot_count() - 1;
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

  Slot* slots_ = nullptr;
  std::uint8_t size_log2_ = kNoSlots;      // slots in use; kNoSlots: none
  std::uint8_t capacity_log2_ = kNoSlots;  // slots the block holds; kNoSlots: no block
  Kind kind_ = Kind::none;
};

}  // namespace velmora::ordered_detail
