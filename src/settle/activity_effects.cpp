/*
 * Applies the results of finished walking, eating, interrupting, following and dressing to the
 * characters concerned. Two tables tie effect ids to a function or a clothing type, and
 * registration wraps each row in a callback for the registry. The handlers change characters in
 * place and return early when a needed character is missing. Eating and dressing also write to the
 * change record.
 */
#include "settle/activity_effects.h"

#include <algorithm>
#include <string>
#include <vector>

#include "character/clothing.h"
#include "character/food.h"
#include "core/behavior_ids.h"
#include "core/catalogue.h"
#include "core/character_record.h"
#include "core/character_target.h"
#include "core/config.h"
#include "core/place_records.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "data/name_readings.h"
#include "settle/effect_support.h"
#include "settle/status_effects.h"
#include "ui/text_draw.h"
#include "world/character_move.h"
#include "world/map_path.h"

namespace velmora {

namespace {

using namespace settle;

// A bite is at most this much of the food in hand.
constexpr double kBiteWeight = 100;
// Feel amounts count a hundred times what they do to hunger and thirst.
constexpr double kFeelPerHunger = 100;

void move_to_target_scene(Cache& world, int character_id, int add_time, CharacterStatusChange&) {
  Character* actor = timed_actor(world, character_id, add_time);
  // An empty move target means there is nowhere to arrive, so the actor stays put. The scene
  // lookup below must come before the move, while the position still names the place being left.
  if (!actor || actor->behavior.move_target.empty()) return;
  // Whoever was busy with the actor here is left behind.
  if (auto scene = scene_data(world).find(actor->position); scene != scene_data(world).end())
    release_busy_with(world, character_id, scene->second.character_list);
  character_move_scene(world, actor->position, actor->behavior.move_target, character_id);
}

void eat_food(Cache& world, int character_id, int add_time, CharacterStatusChange& change) {
  Character* actor = timed_actor(world, character_id, add_time);
  if (!actor || !actor->behavior.eat_food) return;
  Food& food = *actor->behavior.eat_food;
  // Food weighing 250 gives a bite of 100, while a remainder of 30 is eaten whole.
  const Food bite = separate_weight_food(food, std::min(kBiteWeight, food.weight));
  for (const auto& [status_id, amount] : bite.feel) {
    double& value = actor->status[status_id];
    if (status_id == kHungerStatus || status_id == kThirstStatus) {
      // The record shows the whole relief even when the status stops at 0.
      value = std::max(0.0, value - amount / kFeelPerHunger);
      // With an amount of 500 and hunger at 3, the status stops at 0 but the record shows -5.
      change.status[status_id] -= amount / kFeelPerHunger;
    } else {
      const double before = value;
      value = std::clamp(before + amount, 0.0, kStatusCeiling);
      // Here the record holds just the change that took effect: a status 2 below the ceiling with
      // an amount of 5 is recorded as 2.
      change.status[status_id] += value - before;
    }
  }
  const std::string name = get_food_name(world, food);
  // The bag keeps its own copy of the item in hand: it loses what was eaten, or the item.
  if (food.uid) {
    // Food without a uid, or no longer in the bag, changes in the hand alone.
    if (auto kept = actor->food_bag.find(*food.uid); kept != actor->food_bag.end()) {
      if (food.weight <= 0)
        actor->food_bag.erase(kept);
      else
        kept.value() = food;
    }
  }
  actor->behavior.food_name = name;
  actor->behavior.food_quality = food.quality;
}

// A state missing from the table is shown as its number.
std::string state_name(int state) {
  const auto& states = game_data().config_status;
  auto found = states.find(state);
  return found == states.end() ? std::to_string(state) : found->second.name;
}

void interrupt_target_activity(Cache& world, int character_id, int add_time, CharacterStatusChange&) {
  if (add_time <= 0) return;
  Character* actor = find_character(world, character_id);
  if (!actor) return;
  Character* target = living_target(world, *actor, character_id);
  if (!target || target->state == STATUS_DEAD || target->behavior.behavior_id == behavior::SHARE_BLANKLY) return;
  const long long actor_start = actor->behavior.start_time;
  // An activity the target began after the actor's own is left running; one begun at the same
  // moment is still broken off.
  if (target->behavior.start_time > actor_start) return;
  // Duration is in minutes and times are in seconds, so a start of 1000 with 10 minutes ends at
  // 1600. The cast widens before multiplying, which avoids int overflow.
  const long long target_end = target->behavior.start_time + static_cast<long long>(target->behavior.duration) * 60;
  // Saved before the reset below, because the message names the activity that was stopped.
  const int stopped_state = target->state;
  target->behavior = Behavior{};
  // The blank behaviour starts with the actor's, so the target counts as idle from that moment on.
  target->behavior.start_time = actor_start;
  target->state = STATUS_ARDER;
  const bool player_concerned =
      character_id == kPlayerCharacterId || actor->target_character_id == kPlayerCharacterId;
  // An activity ending at 1600 is announced if the actor began at 1500, but cleared silently if
  // the actor began at 1700, since it was already over.
  if (target_end >= actor_start && player_concerned) {
    NormalDraw line("\n" + shown_name(target->name) + _("停止了") + state_name(stopped_state) + "\n", config_normal().text_width);
    line.draw();
  }
}

void target_follow_self(Cache& world, int character_id, int, CharacterStatusChange&) {
  Character* actor = find_character(world, character_id);
  // The player is never made to follow anyone. Other targets must be in the same place, and any
  // earlier leader is overwritten.
  if (!actor || actor->target_character_id == kPlayerCharacterId) return;
  Character* target = living_target(world, *actor, character_id);
  if (!target || target->position != actor->position) return;
  target->follow = character_id;
}

void un_follow(Cache& world, int character_id, int, CharacterStatusChange&) {
  // The value for no leader is -1 because 0 is a real id, the player's.
  if (Character* actor = find_character(world, character_id)) actor->follow = -1;
}

// The actor dresses in the cleanest garment of that clothing type; the record shows it.
void dress_cleanest(Cache& world, int character_id, int clothing_type, CharacterStatusChange& change) {
  Character* actor = find_character(world, character_id);
  if (!actor) return;
  // When wear_cleanest returns null, the record for this clothing type is left untouched.
  if (const Clothing* worn = wear_cleanest(*actor, clothing_type)) change.wear[clothing_type] = *worn;
}

struct Garment {
  const char* id;
  int clothing_type;
};

// The number is the clothing type handed to wear_cleanest and the key used in the change record.
constexpr Garment kGarments[] = {
    {"wear_coats", 0}, {"wear_underwear", 1}, {"wear_pants", 2}, {"wear_skirt", 3},
    {"wear_shoes", 4}, {"wear_socks", 5},     {"wear_bra", 6},   {"wear_underpants", 7},
};

struct Activity {
  const char* id;
  // Takes one argument fewer than the registry's callback; the wrapper drops the trailing long
  // long.
  void (*run)(Cache&, int, int, CharacterStatusChange&);
};

constexpr Activity kActivities[] = {
    {"move_to_target_scene", move_to_target_scene},
    {"eat_food", eat_food},
    {"interrupt_target_activity", interrupt_target_activity},
    {"target_follow_self", target_follow_self},
    {"un_follow", un_follow},
};

}  // namespace

void register_activity_effects(Registry& registry) {
  for (const Activity& activity : kActivities) {
    // Copied so that the stored callback holds the function pointer itself and not a reference to
    // the loop variable.
    auto run = activity.run;
    registry.add_settle_behavior_effect(
        activity.id, [run](Cache& world, int character_id, int add_time, CharacterStatusChange& change, long long) {
          run(world, character_id, add_time, change);
        });
  }
  for (const Garment& garment : kGarments) {
    const int clothing_type = garment.clothing_type;
    registry.add_settle_behavior_effect(
        garment.id, [clothing_type](Cache& world, int character_id, int, CharacterStatusChange& change, long long) {
          dress_cleanest(world, character_id, clothing_type, change);
        });
  }
}

}  // namespace velmora
