#pragma once
// The premise families, one register call per file of src/premise; register_premises calls
// them all.
#include "core/registry.h"

namespace velmora {

// Identity, sex codes, target, following, marks, activity, possessions and clothes.
void register_identity_premises(Registry& registry);
// Body, moods, personality and stature.
void register_body_premises(Registry& registry);
// Knowledge and language levels.
void register_level_premises(Registry& registry);
// Scene, time of day, calendar, lessons and the cafeteria.
void register_scene_premises(Registry& registry);
// Feelings between characters.
void register_relation_premises(Registry& registry);
// The school day's clock windows, lessons held today, appetite and a teacher's rooms.
void register_routine_premises(Registry& registry);

}  // namespace velmora
