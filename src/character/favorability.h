#pragma once
// Favorability: how a raw gain of liking is scaled by two characters' personalities and
// relation, and how it is added: a limited number of feelings per character (the weakest is
// evicted to make room), antipathy that absorbs gains first, and the mirrored gain.
#include "core/world_fwd.h"

namespace velmora {

// Status id of antipathy; nature 1 (gregariousness) is how many feelings one can keep.
inline constexpr int kAntipathyStatus = 12;
inline constexpr int kGregariousNature = 1;

// `base` scaled by the personalities of `character_id` and `target_id` and by the target's
// relation to the character. The multiplier may be negative.
double calculation_favorability(const Cache& cache, int character_id, int target_id, double base);

// Raises `target_id`'s favorability toward `character_id` by `amount` (a negative amount
// lowers it, or raises the target's antipathy). With a change record the same amount is
// mirrored once onto `character_id`'s favorability toward `target_id`.
void add_favorability(Cache& cache, int character_id, int target_id, double amount, TargetChange* change,
                      long long now_time);

}  // namespace velmora
