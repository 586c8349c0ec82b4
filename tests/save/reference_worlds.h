#pragma once
// The worlds behind the reference saves in tests/save/reference/: the hand-made world of every
// member kind, and a small seeded town that has lived a few hours on the shipped tables. The
// saves on disk were written from these once and are never rewritten; a new body format adds a
// new folder of them (see WriteReferenceSaves in reference_saves_test.cpp).
#include <memory>

#include "app/registration.h"
#include "behavior/simulation.h"
#include "behavior/time_advance.h"
#include "character/character_world_fixture.h"
#include "core/cache.h"
#include "core/config.h"
#include "core/registry.h"
#include "core/rng.h"

namespace velmora::test {

// Four characters of the shipped town, seeded, after three hours of play. Needs ShippedTables.
inline Cache reference_town() {
  Cache world;
  load_shipped_town(world);
  seed_rng(25);
  make_default_world(world, default_normal_config(), 4);
  random_engine(world).seed(25);
  character_data(world)[0].name = "周明";
  now_panel_id(world) = IN_SCENE;
  Registry registry;
  BehaviorEngine engine(registry, game_data());
  register_all(registry, engine);
  engine.output = std::make_shared<QuietOutput>();
  game_update_flow(world, engine, 180);
  return world;
}

}  // namespace velmora::test
