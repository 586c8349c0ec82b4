/*
 * Hands one registry to the six family registrars in turn; a new family takes effect once called
 * here.
 */
#include "premise/register_premises.h"

#include "premise/premise_families.h"

namespace velmora {

void register_premises(Registry& registry) {
  register_identity_premises(registry);
  register_body_premises(registry);
  register_level_premises(registry);
  register_scene_premises(registry);
  register_relation_premises(registry);
  register_routine_premises(registry);
}

}  // namespace velmora
