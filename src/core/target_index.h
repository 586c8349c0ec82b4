#pragma once
// Who is busy with a character, looked up from that character's side. A character's
// `target_character_id` says whom it is busy with; a character walking away must find
// whoever was busy with it, and asking every occupant of a busy square was the slowest part
// of a walk. The index is derived from the records: never stored with the world, built from
// them on first use, and kept up by `set_target_character` (core/character_target.h), through
// which every change of a target goes. It may hold stale entries (a target changed since),
// which readers check against the records, but it never misses a current one.
#include <cstddef>
#include <vector>

namespace velmora {

struct TargetIndex {
  static constexpr bool kDerivedIndex = true;  // see DerivedIndex in core/fields.h
  bool built = false;
  // By target id, the ids made busy with it (the player, id 0, is not a target anyone is left
  // by). Ids are places: characters are numbered from 0 up, and a walk reads one entry.
  std::vector<std::vector<int>> busy_with;

  // Those busy with `target`, or nullptr when nobody was ever indexed as busy with it.
  std::vector<int>* busy_with_target(int target) {
    if (target < 0 || static_cast<std::size_t>(target) >= busy_with.size()) return nullptr;
    return &busy_with[static_cast<std::size_t>(target)];
  }
  // The list of `target`, made when missing; a negative id is nobody's and has none.
  std::vector<int>* list_of(int target) {
    if (target < 0) return nullptr;
    if (static_cast<std::size_t>(target) >= busy_with.size()) busy_with.resize(static_cast<std::size_t>(target) + 1);
    return &busy_with[static_cast<std::size_t>(target)];
  }
};

}  // namespace velmora
