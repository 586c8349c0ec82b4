/*
 * Builds effects that move health, stamina or a status value of the actor or its target, one for
 * each combination of subject, direction, size and stem. Registration keeps the combination in a
 * lambda, which passes it to apply_status_effect at settlement. That function finds the subject,
 * picks a move function by the stem's rule and adds the result to the change record. Health and
 * stamina changes of a target are made but not recorded, while its status changes go into its own
 * entry.
 */
#include "settle/status_effects.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/behavior_ids.h"
#include "core/character_record.h"
#include "core/world_tables.h"
#include "settle/effect_support.h"

namespace velmora {

namespace {

using namespace settle;

enum class StatusRule { health, stamina, status };

struct Stem {
  const char* name;
  StatusRule rule;
  int status_id;  // for the status rule
};

// The 0 given for health and stamina is a filler: apply_status_effect reads the id only under the
// status rule.
constexpr Stem kStems[] = {
    {"hit_point", StatusRule::health, 0},  {"mana_point", StatusRule::stamina, 0}, {"happy", StatusRule::status, 8},
    {"pain", StatusRule::status, 9},       {"yearn", StatusRule::status, 10},      {"fear", StatusRule::status, 11},
    {"antipathy", StatusRule::status, 12}, {"shame", StatusRule::status, 13},      {"depressed", StatusRule::status, 14},
    {"arrogant", StatusRule::status, 15},  {"envy", StatusRule::status, 16},       {"rage", StatusRule::status, 17},
    {"lazy", StatusRule::status, 18},      {"greedy", StatusRule::status, 19},     {"gluttony", StatusRule::status, 20},
    {"ache", StatusRule::status, kAcheStatus},
    {"vertigo", StatusRule::status, kVertigoStatus},
    {"tired", StatusRule::status, kTirednessStatus},
    {"intoxicated", StatusRule::status, kIntoxicationStatus},
};

struct StatusSize {
  const char* name;
  double points_per_minute;  // health and stamina
  double actor_divisor;      // status step: (1 + value / divisor) per minute
  double target_divisor;
};

// The actor's large step keeps the medium divisor; only the target's large step uses 10.
constexpr StatusSize kStatusSizes[] = {
    {"small", 10, 100, 100},
    {"medium", 50, 50, 50},
    {"large", 100, 50, 10},
};

// Health moved by `amount` within 0 and the ceiling; returns the change actually made.
double move_health(Character& character, double amount) {
  const double before = character.hit_point;
  // A negative ceiling counts as 0. With health 95 and ceiling 100, a gain of 50 stops at 100 and
  // returns 5.
  character.hit_point = std::max(0.0, std::min(before + amount, std::max(0.0, character.hit_point_max)));
  return character.hit_point - before;
}

struct StaminaChange {
  double stamina = 0;
  double health = 0;
};

// Stamina raised within its ceiling, or lowered; what stamina cannot pay costs health at one
// point for every fifteen missing, never more health than there is.
StaminaChange move_stamina(Character& character, double amount) {
  StaminaChange made;
  const double before = character.mana_point;
  if (amount >= 0) {
    character.mana_point = std::max(0.0, std::min(before + amount, std::max(0.0, character.mana_point_max)));
    made.stamina = character.mana_point - before;
    return made;
  }
  const double cost = -amount;
  if (before >= cost) {
    character.mana_point = before - cost;
    made.stamina = -cost;
    return made;
  }
  const double paid = std::max(0.0, before);
  character.mana_point = 0;
  made.stamina = -before;
  // With 20 stamina and a cost of 50, 30 points stay unpaid and take 2 health.
  const double health_loss = std::min((cost - paid) / 15, std::max(0.0, character.hit_point));
  character.hit_point -= health_loss;
  made.health = -health_loss;
  return made;
}

// The status moved by one step; returns what the change record shows. A decrease stops at
// 0 but reports the whole step.
double move_status(Character& character, int status_id, double divisor, int add_time, bool increase) {
  double& value = character.status[status_id];
  // A stored NaN counts as 0 and values out of range are clamped first, so neither can distort the
  // step.
  const double before = std::isnan(value) ? 0 : std::clamp(value, 0.0, kStatusCeiling);
  // The step grows with the starting value: at divisor 50, ten minutes move a value of 0 by 10 and
  // a value of 50 by 20. It is computed once for the whole time, not minute by minute.
  const double step = (1 + before / divisor) * add_time;
  if (increase) {
    value = std::min(before + step, kStatusCeiling);
    return value - before;
  }
  value = std::max(before - step, 0.0);
  return -step;
}

struct StatusEffect {
  Stem stem;
  StatusSize size;
  bool increase;
  bool on_target;
};

void apply_status_effect(const StatusEffect& effect, Cache& world, int character_id, int add_time,
                         CharacterStatusChange& change) {
  Character* actor = timed_actor(world, character_id, add_time);
  if (!actor) return;
  Character* subject = actor;
  if (effect.on_target) {
    subject = living_target(world, *actor, character_id);
    if (!subject) return;
  }
  const double sign = effect.increase ? 1 : -1;
  // The product is formed in double, so long durations cannot overflow int. The status rule
  // ignores it.
  const double points = sign * effect.size.points_per_minute * add_time;
  switch (effect.stem.rule) {
    case StatusRule::health: {
      const double made = move_health(*subject, points);
      if (!effect.on_target) change.hit_point += made;
      return;
    }
    case StatusRule::stamina: {
      const StaminaChange made = move_stamina(*subject, points);
      if (!effect.on_target) {
        change.mana_point += made.stamina;
        // Exhausted stamina also costs health, so this effect can write both totals.
        change.hit_point += made.health;
      }
      return;
    }
    case StatusRule::status: {
      const double divisor = effect.on_target ? effect.size.target_divisor : effect.size.actor_divisor;
      const int status_id = effect.stem.status_id;
      const double made = move_status(*subject, status_id, divisor, add_time, effect.increase);
      // The entry made here also causes change_character_social to recompute that target's
      // relation after the effects have run.
      if (effect.on_target)
        change.target_change[actor->target_character_id].status[status_id] += made;
      else
        change.status[status_id] += made;
      return;
    }
  }
}

}  // namespace

void register_status_effects(Registry& registry) {
  // The loops register 228 effects: two subjects, two directions, three sizes and 19 stems. A new
  // stem row therefore adds twelve ids.
  for (bool on_target : {false, true})
    for (bool increase : {true, false})
      for (const StatusSize& size : kStatusSizes)
        for (const Stem& stem : kStems) {
          // Yields ids such as "add_small_happy" or "target_sub_large_hit_point".
          const std::string id = std::string(on_target ? "target_" : "") + (increase ? "add_" : "sub_") +
                                 size.name + "_" + stem.name;
          const StatusEffect effect{stem, size, increase, on_target};
          registry.add_settle_behavior_effect(
              id, [effect](Cache& world, int character_id, int add_time, CharacterStatusChange& change, long long) {
                apply_status_effect(effect, world, character_id, add_time, change);
              });
        }
}

}  // namespace velmora
