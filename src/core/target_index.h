#pragma once
// Who is busy with a character, looked up from that character's side. A character's
// `target_character_id` says whom it is busy with; a character walking away must find
// whoever was busy with it, and asking every occupant of a busy square was the slowest part
// of a walk. The index is derived from the records: never stored with the world, built from
// them on first use, and kept up by `set_target_character` (core/character_target.h), through
// which every change of a target goes. It may hold stale entries (a target changed since),
// which readers check against the records, but it never misses a current one.
#include <unordered_map>
#include <vector>

namespace velmora {

struct TargetIndex {
  static constexpr bool kDerivedIndex = true;  // see DerivedIndex in core/fields.h
  bool built = false;
  // target id -> ids made busy with it (the player, id 0, is not a target anyone is left by)
  std::unordered_map<int, std::vector<int>> busy_with;
};

}  // namespace velmora
