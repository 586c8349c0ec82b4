#pragma once
// A character's record and what it carries: body, clothes, food, the behaviour under way, and
// the change one behaviour makes (`CharacterStatusChange`, built by the settlement). Part of the
// world state (core/cache.h keeps the tables of them); the rules that work on one character
// include this, not the whole world.
#include <optional>
#include <string>
#include <vector>

#include "core/ordered.h"
#include "core/out_of_line_members.h"
#include "core/world_fwd.h"

namespace velmora {

struct Height {
  double now_height = 0;
  double growth_height = 0;
  double expect_age = 0;
  double expect_height = 0;
  double birth_height = 0;
};

struct Food {
  TextOrNumber id = 0LL;
  std::optional<std::string> uid;
  int quality = 0;
  double weight = 0;
  OrderedMap<int, double> feel;
  std::string maker;
  int recipe = -1;
  bool cook = false;
  bool eat = false;
  bool seasoning = false;
  bool fruit = false;
  bool liquid = false;
  int cook_type = 0;
};

struct Clothing {
  std::string uid;
  int tem_id = 0;
  double sexy = 0;
  double handsome = 0;
  double elegant = 0;
  double fresh = 0;
  double sweet = 0;
  double warm = 0;
  double cleanliness = 0;
  double price = 0;
  std::string evaluation;
  int wear = 0;
};

struct Behavior {
  long long start_time = 0;
  int duration = 0;
  int behavior_id = 0;
  ScenePath move_target;
  ScenePath move_src;
  std::optional<Food> eat_food;
  std::string food_name;
  int food_quality = 0;
  int course_id = 0;
};

struct Character {
  VELMORA_DECLARE_MEMBERWISE(Character);  // defaulted once, in the .cpp

  // First what nearly every step of the day reads, so that a step touches few of the record's
  // cache lines: in a large town each line read is a wait for memory. What a save holds and
  // in which order is the record's field list (core/cache_fields.h), not this order.
  int cid = 0;
  int state = 0;
  int dead = 0;
  int target_character_id = 0;
  long long last_hunger_time = 0;
  long long extreme_exhaustion_time = 0;
  double hit_point = 0;
  OrderedMap<int, double> status;
  ScenePath position{"0"};
  std::string ai_target;  // target uid; empty stands for "no goal"
  OrderedMap<int, double> nature;  // drawn as reals in [0, 100]
  // Premise results of the character's current step, by premise id. The behaviour engine keeps
  // these itself now, by resolved slot and valid for one step (BehaviorEngine::premise), which
  // needs no look-up by text; nothing reads or writes this map any more. It stays in the record
  // because stored saves carry it, and each step empties it, so what an older save brought
  // does not travel on into every later save.
  OrderedMap<std::string, double> premise_data;
  Behavior behavior;

  std::string name;
  std::string nick_name;
  int sex = 0;
  int age = 17;
  double end_age = 74;
  long long birthday = 0;
  int adv = 0;
  int intimate = 0;
  double hit_point_max = 0;
  double mana_point = 0;
  double mana_point_max = 0;
  int hit_point_tem = 1;
  int mana_point_tem = 1;
  Height height;
  double weight = 0;
  int weight_tem = 1;
  int bodyfat_tem = 1;
  double bodyfat = 0;
  std::string classroom;
  ScenePath officeroom;
  std::string dormitory;
  OrderedMap<int, double> knowledge;
  OrderedMap<int, double> language;
  int mother_tongue = 0;
  OrderedMap<int, double> knowledge_interest;
  OrderedMap<int, double> language_interest;
  OrderedMap<int, OrderedMap<std::string, Clothing>> clothing;
  OrderedMap<int, OrderedSet<std::string>> clothing_data;
  OrderedMap<int, std::string> put_on;
  int clothing_tem = 0;
  OrderedSet<int> item;
  OrderedMap<std::string, Food> food_bag;
  OrderedMap<int, OrderedSet<int>> social_contact;
  OrderedMap<int, int> social_contact_data;
  OrderedMap<int, long long> social_contact_last_time;
  OrderedMap<int, long long> social_contact_last_cut_down_time;
  OrderedMap<int, double> favorability;
  int follow = -1;
  OrderedSet<int> collection_character;
  int cause_of_death = -1;
};

struct TargetChange {
  int old_social = 0;
  int new_social = 0;
  OrderedMap<int, double> status;
  double favorability = 0;
  OrderedMap<int, Clothing> wear;
};

struct CharacterStatusChange {
  double hit_point = 0;
  double mana_point = 0;
  OrderedMap<int, double> status;
  OrderedMap<int, double> language;
  OrderedMap<int, double> knowledge;
  OrderedMap<int, TargetChange> target_change;
  OrderedMap<int, Clothing> wear;
};

}  // namespace velmora
