#pragma once
// Health, stamina and the body and mind statuses, each in three sizes, raised or lowered,
// on the actor or on its interaction target.
#include "core/registry.h"

namespace velmora {

// Statuses stay within [0, kStatusCeiling]. Their step grows with their value, so a status
// that is only ever raised would grow without end; far above every threshold the game reads
// (the highest is 100) it stops, and no value ever leaves the finite range.
inline constexpr double kStatusCeiling = 1'000'000;

void register_status_effects(Registry& registry);

}  // namespace velmora
