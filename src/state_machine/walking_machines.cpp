// Walking machines: pick a target scene and take the first step towards it.
#include <limits>
#include <optional>
#include <string_view>
#include <variant>

#include "character/relation_groups.h"
#include "core/character_lookup.h"
#include "core/character_record.h"
#include "core/place_records.h"
#include "core/world_tables.h"
#include "state_machine/machine_support.h"
#include "state_machine/state_machines.h"
#include "world/map_loader.h"
#include "world/map_path.h"
#include "world/navigation_tables.h"

namespace velmora {

namespace {

// Where a walking machine sends its character: mostly a scene's text from a table that outlives
// the walk's first step (the place tables, the scene table, the character's own rooms), read
// as it stands; otherwise a path of its own (where another character stands).
using Destination = std::variant<std::string_view, ScenePath>;
using TargetFinder = std::optional<Destination> (*)(Cache& world, int character_id);


const Character& character_at(const Cache& world, int id) { return character_record(world, id); }

// The scenes of a tag at the fewest walking minutes, one of them drawn when they tie.
std::optional<Destination> nearest_of_tag(Cache& world, int character_id, const std::string& tag) {
  auto tagged = place_data().find(tag);
  if (tagged == place_data().end() || tagged->second.empty()) return std::nullopt;
  const SceneMoveTimeTable& times = scene_move_time();
  const int from = times.index().find(character_at(world, character_id).position);
  std::vector<const std::string*> nearest;
  int best = std::numeric_limits<int>::max();
  for (const std::string& scene : tagged->second) {
    const int to = times.index().find(std::string_view(scene));
    int minutes = -1;
    if (from >= 0 && to >= 0) minutes = from == to ? 0 : times.get(from, to);
    if (minutes < 0) continue;  // no way known
    if (minutes < best) {
      best = minutes;
      nearest.clear();
    }
    if (minutes == best) nearest.push_back(&scene);
  }
  if (nearest.empty()) return std::nullopt;
  return std::string_view(*nearest[machine_pick(world, nearest.size())]);
}

std::vector<int> members_of(const Character& character, RelationGroup group) {
  std::vector<int> members;
  for (int social = group.lowest; social <= group.highest; ++social)
    if (auto found = character.social_contact.find(social); found != character.social_contact.end())
      members.insert(members.end(), found->second.begin(), found->second.end());
  return members;
}

std::optional<Destination> position_of_one_of(Cache& world, int character_id, RelationGroup group) {
  std::vector<int> members = members_of(character_at(world, character_id), group);
  std::erase_if(members, [&world](int id) { return !character_data(world).contains(id); });
  if (members.empty()) return std::nullopt;
  return character_at(world, members[machine_pick(world, members.size())]).position;
}

std::optional<Destination> random_scene(Cache& world, const std::vector<const std::string*>& scenes) {
  if (scenes.empty()) return std::nullopt;
  return std::string_view(*scenes[machine_pick(world, scenes.size())]);
}

std::optional<Destination> classroom(Cache& world, int id) {
  const std::string& room = character_at(world, id).classroom;
  if (room.empty()) return std::nullopt;
  return std::string_view(room);
}

std::optional<Destination> dormitory(Cache& world, int id) {
  const std::string& room = character_at(world, id).dormitory;
  if (room.empty()) return std::nullopt;
  return std::string_view(room);
}

std::optional<Destination> cafeteria(Cache& world, int id) { return nearest_of_tag(world, id, "Cafeteria"); }
std::optional<Destination> restaurant(Cache& world, int id) { return nearest_of_tag(world, id, "Restaurant"); }
std::optional<Destination> toilet(Cache& world, int id) { return nearest_of_tag(world, id, "Toilet"); }

std::optional<Destination> music_room(Cache& world, int /*id*/) {
  auto tagged = place_data().find("MusicClassroom");
  if (tagged == place_data().end() || tagged->second.empty()) return std::nullopt;
  return std::string_view(tagged->second[machine_pick(world, tagged->second.size())]);
}

// Any scene but the character's own, drawn by place in the scene table: the k-th of the
// others is the k-th scene, or the one after it from the character's own scene on. Walkers
// pick often and the town has hundreds of scenes, so no list of the others is made.
std::optional<Destination> any_other_scene(Cache& world, int id) {
  const auto& scenes = scene_data(world);
  auto here = scenes.find(character_at(world, id).position);
  const std::size_t others = scenes.size() - (here == scenes.end() ? 0 : 1);
  if (others == 0) return std::nullopt;
  std::size_t pick = machine_pick(world, others);
  if (here != scenes.end() && pick >= static_cast<std::size_t>(here - scenes.begin())) ++pick;
  return std::string_view((scenes.begin() + static_cast<std::ptrdiff_t>(pick))->first);
}

std::optional<Destination> liked_one(Cache& world, int id) {
  return position_of_one_of(world, id, relation_group::kLiked);
}
std::optional<Destination> disliked_one(Cache& world, int id) {
  return position_of_one_of(world, id, relation_group::kDisliked);
}

std::optional<Destination> away_from_disliked(Cache& world, int id) {
  std::vector<int> disliked = members_of(character_at(world, id), relation_group::kDisliked);
  if (disliked.empty()) return std::nullopt;
  OrderedSet<std::string> occupied;
  for (int other : disliked)
    if (auto found = character_data(world).find(other); found != character_data(world).end())
      occupied.insert(get_map_system_path_str(found->second.position));
  std::vector<const std::string*> scenes;
  for (const auto& [path, scene] : scene_data(world))
    if (!occupied.contains(path)) scenes.push_back(&path);
  return random_scene(world, scenes);
}

std::optional<Destination> grove(Cache&, int) { return std::string_view("7"); }
std::optional<Destination> item_shop(Cache&, int) { return std::string_view("11"); }
std::optional<Destination> library(Cache&, int) { return std::string_view("13/0/0"); }

std::optional<Destination> followed_one(Cache& world, int id) {
  auto followed = character_data(world).find(character_at(world, id).follow);
  if (followed == character_data(world).end()) return std::nullopt;
  return followed->second.position;
}

// The set's own first member: walkers to an empty scene all head for the same one.
std::optional<Destination> empty_scene(Cache& world, int) {
  if (no_character_scene_set(world).empty()) return std::nullopt;
  return std::string_view(*no_character_scene_set(world).begin());
}

std::optional<Destination> scene_with_people(Cache& world, int) {
  std::vector<const std::string*> scenes;
  for (const auto& [path, scene] : scene_data(world))
    if (!no_character_scene_set(world).contains(path)) scenes.push_back(&path);
  return random_scene(world, scenes);
}

struct WalkingMachine {
  const char* id;
  TargetFinder target;
};

constexpr WalkingMachine kWalkingMachines[] = {
    {"move_to_class", classroom},
    {"move_to_nearest_cafeteria", cafeteria},
    {"move_to_nearest_restaurant", restaurant},
    {"move_to_nearest_toilet", toilet},
    {"move_to_music_room", music_room},
    {"move_to_dormitory", dormitory},
    {"move_to_rand_scene", any_other_scene},
    {"move_to_like_target_scene", liked_one},
    {"move_to_dislike_target_scene", disliked_one},
    {"move_to_not_has_dislike_target_scene", away_from_disliked},
    {"move_to_grove", grove},
    {"move_to_item_shop", item_shop},
    {"move_to_library", library},
    {"move_to_follow_target_scene", followed_one},
    {"move_to_no_man_scene", empty_scene},
    {"move_to_have_character_scene", scene_with_people},
};

}  // namespace

void register_walking_machines(Registry& registry) {
  for (const WalkingMachine& machine : kWalkingMachines)
    registry.add_state_machine(machine.id, [target = machine.target](Cache& world, int character_id) {
      if (auto scene = target(world, character_id))
        std::visit([&](const auto& destination) { walk_to(world, character_id, destination); }, *scene);
    });
}

}  // namespace velmora
