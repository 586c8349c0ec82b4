#pragma once
// Experience in knowledges and languages: fixed-size gains for the actor or its target,
// the gain of a course attended, and what a teacher passes to the pupils in its classroom.
#include "core/registry.h"

namespace velmora {

void register_experience_effects(Registry& registry);

}  // namespace velmora
