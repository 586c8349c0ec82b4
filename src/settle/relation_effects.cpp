#include "settle/relation_effects.h"

#include <optional>
#include <string>

#include "character/favorability.h"
#include "core/character_record.h"
#include "core/world_tables.h"
#include "settle/effect_support.h"

namespace velmora {

namespace {

using namespace settle;

struct RelationSize {
  const char* name;
  double factor;  // feeling per minute before scaling
};

constexpr RelationSize kRelationSizes[] = {{"small", 1}, {"medium", 5}, {"large", 10}};

// The relation level `from` has recorded towards `to`, when there is one and it is not 0;
// a closer relation makes a gain larger and a loss smaller.
std::optional<int> relation_factor(const Character& from, int to) {
  auto found = from.social_contact_data.find(to);
  if (found == from.social_contact_data.end() || found->second == 0) return std::nullopt;
  return found->second;
}

// The actor's feeling towards its target rises; nothing is recorded.
void raise_own_feeling(Cache& world, int actor_id, Character& actor, int target_id, double base, long long now) {
  double amount = calculation_favorability(world, actor_id, target_id, base);
  if (auto level = relation_factor(actor, target_id)) amount *= *level;
  add_favorability(world, target_id, actor_id, amount, nullptr, now);
}

void lower_own_feeling(Cache& world, int actor_id, Character& actor, int target_id, double base, long long now) {
  double amount = base;
  if (auto level = relation_factor(actor, target_id)) amount /= *level;
  add_favorability(world, target_id, actor_id, -amount, nullptr, now);
}

// The target's feeling towards the actor rises and is recorded for the report; the actor's
// feeling towards the target rises by as much.
void raise_target_feeling(Cache& world, int actor_id, Character& target, int target_id, double base, long long now,
                          CharacterStatusChange& change) {
  double amount = calculation_favorability(world, actor_id, target_id, base);
  if (auto level = relation_factor(target, actor_id)) amount *= *level;
  add_favorability(world, actor_id, target_id, amount, &change.target_change[target_id], now);
}

void lower_target_feeling(Cache& world, int actor_id, Character& target, int target_id, double base, long long now) {
  double amount = base;
  if (auto level = relation_factor(target, actor_id)) amount /= *level;
  add_favorability(world, actor_id, target_id, -amount, nullptr, now);
}

struct RelationRule {
  bool on_target;
  bool increase;
};

void apply_relation_rule(RelationRule rule, double factor, Cache& world, int actor_id, int add_time,
                         CharacterStatusChange& change, long long now) {
  Character* actor = timed_actor(world, actor_id, add_time);
  if (!actor) return;
  const int target_id = actor->target_character_id;
  // The target's own feeling can only change while it lives; the actor may go on liking or
  // disliking somebody who has died.
  Character* target = rule.on_target ? living_target(world, *actor, actor_id)
                                     : (target_id == actor_id ? nullptr : find_character(world, target_id));
  if (!target) return;
  const double base = add_time * factor;
  if (rule.on_target) {
    if (rule.increase)
      raise_target_feeling(world, actor_id, *target, target_id, base, now, change);
    else
      lower_target_feeling(world, actor_id, *target, target_id, base, now);
  } else {
    if (rule.increase)
      raise_own_feeling(world, actor_id, *actor, target_id, base, now);
    else
      lower_own_feeling(world, actor_id, *actor, target_id, base, now);
  }
}

}  // namespace

void register_relation_effects(Registry& registry) {
  for (bool on_target : {false, true})
    for (bool increase : {true, false})
      for (const RelationSize& size : kRelationSizes) {
        const std::string id = std::string(on_target ? "target_" : "") + (increase ? "add_" : "sub_") + size.name +
                               "_favorability";
        const RelationRule rule{on_target, increase};
        const double factor = size.factor;
        registry.add_settle_behavior_effect(
            id, [rule, factor](Cache& world, int character_id, int add_time, CharacterStatusChange& change,
                               long long now_time) {
              apply_relation_rule(rule, factor, world, character_id, add_time, change, now_time);
            });
      }
}

}  // namespace velmora
