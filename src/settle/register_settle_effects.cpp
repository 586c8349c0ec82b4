/*
 * Runs the registration functions of the five effect families one after another on the same
 * registry, so a single call makes all their ids available.
 */
#include "settle/register_settle_effects.h"

#include "settle/activity_effects.h"
#include "settle/experience_effects.h"
#include "settle/relation_effects.h"
#include "settle/routine_effects.h"
#include "settle/status_effects.h"

namespace velmora {

void register_settle_effects(Registry& registry) {
  register_status_effects(registry);
  register_experience_effects(registry);
  register_activity_effects(registry);
  register_relation_effects(registry);
  register_routine_effects(registry);
}

}  // namespace velmora
