#pragma once
// When a character's feelings can next fade. Fading is owed by whole hours since a feeling
// last changed, so between two hour marks a fading check changes nothing: the index keeps,
// per character, the earliest time at which any of its feelings owes more, and the check
// returns at once before then. Without it every settlement walked every feeling the
// character holds, and feelings only accumulate over a game.
//
// Derived: never stored with the world (a loaded or new world starts empty, which means
// "walk at the next check"). Every change of a feeling's start of count goes through the
// favorability code, which brings the character's time forward (`owe_from`).
#include <cstddef>
#include <vector>

namespace velmora {

struct FadingIndex {
  static constexpr bool kDerivedIndex = true;  // see DerivedIndex in core/fields.h
  struct Entry {
    long long walked_at = 0;  // the time of the latest check that walked the feelings
    long long due = 0;        // the earliest time a check can change anything; 0: not known
  };
  std::vector<Entry> by_character;  // by character id

  // Whether a check of the character at `now` would change nothing. A time before the latest
  // walk is a clock that went back (another world in the same record): then it walks.
  bool nothing_owed(int character_id, long long now) const {
    if (character_id < 0 || static_cast<std::size_t>(character_id) >= by_character.size()) return false;
    const Entry& entry = by_character[static_cast<std::size_t>(character_id)];
    return entry.walked_at <= now && now < entry.due;
  }
  void walked(int character_id, long long now, long long due) {
    if (character_id < 0) return;
    const auto at = static_cast<std::size_t>(character_id);
    if (at >= by_character.size()) by_character.resize(at + 1);
    by_character[at] = {now, due};
  }
  // A feeling of the character starts a new count: its first whole hour may come before the
  // time the index holds.
  void owe_from(int character_id, long long time) {
    if (character_id < 0 || static_cast<std::size_t>(character_id) >= by_character.size()) return;
    long long& due = by_character[static_cast<std::size_t>(character_id)].due;
    if (due > time) due = time;
  }
};

}  // namespace velmora
