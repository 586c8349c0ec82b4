#pragma once
// The player's report of one settlement: health and stamina, statuses, knowledge and
// languages gained, garments put on, and what changed between the actor and others.
#include <optional>
#include <string>
#include <vector>

#include "core/world_fwd.h"

namespace velmora {

struct SettleReport {
  std::vector<std::string> lines;
  bool self = false;  // some line is about the actor itself
};

// The report of `change` for the settlement of `character_id`, or nothing when the player
// has no business seeing it (a character unrelated to the player) or nothing shows.
std::optional<SettleReport> settle_report(const Cache& world, int character_id,
                                          const CharacterStatusChange& change);

// A value rounded to two decimals, as the report shows changes.
double round_to_hundredths(double value);

}  // namespace velmora
