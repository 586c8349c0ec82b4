/*
 * Builds a playable world and runs its screens for the tests. SetUp() loads the town and clock
 * before creating the people, and registers the screens that until_in_scene() later looks up by
 * panel number. Each screen is expected to change the panel, and the loop ends once that is
 * IN_SCENE. The free functions search what was printed.
 */
#include "screens/player_world_fixture.h"

#include <algorithm>

#include "app/registration.h"
#include "character/new_world.h"
#include "core/config.h"
#include "core/rng.h"
#include "core/world_tables.h"
#include "world/calendar.h"

namespace velmora::test {

void PlayerWorld::SetUp() {
  config_normal().text_width = 120;
  Cache& world = cache();
  load_shipped_town(world);
  init_time(world, default_normal_config());
  // Seeded before the world is created, so the random population repeats from run to run.
  seed_rng(7);
  NewWorldOptions options;
  options.population.random_npc_max = kPopulation;
  create_new_world(world, options);
  game_start(world);
  register_all(registry_, engine_);
  now_panel_id(world) = IN_SCENE;
}

std::function<void()> PlayerWorld::until_in_scene() {
  return [this] {
    while (now_panel_id(cache()) != IN_SCENE) {
      const ScreenFunction* screen = registry_.screen(now_panel_id(cache()));
      // A failed assertion returns from the lambda, which ends the loop before the null pointer is
      // called.
      ASSERT_NE(screen, nullptr) << "no screen for panel " << now_panel_id(cache());
      (*screen)(cache());
    }
  };
}

std::function<void()> PlayerWorld::open(int panel) {
  now_panel_id(cache()) = panel;
  return until_in_scene();
}

std::string line_with(const DisplayCapture& shown, const std::string& piece) {
  for (const std::string& line : shown.lines())
    if (line.find(piece) != std::string::npos) return line;
  return "";
}

bool offers(const DisplayCapture& shown, const std::string& order) {
  return std::find(shown.commands.begin(), shown.commands.end(), order) != shown.commands.end();
}

int count_of(const std::string& text, const std::string& piece) {
  int found = 0;
  // Searching on from at + 1 counts overlapping matches too: "aa" is found twice in "aaa".
  for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++found;
  return found;
}

}  // namespace velmora::test
