/*
 * Draws an event for a character's current behaviour and turns its text into what the player
 * reads. The draw weighs the events by their premises in the engine's shared candidate list, and
 * choose_event and handle_event both build on it, narrowing the result to the event's row and then
 * wrapping that in a panel. The panel tests visibility before it fills in placeholders, so an
 * unseen event costs no text work.
 */
#include "behavior/events.h"

#include <string_view>

#include "core/behavior_ids.h"
#include "core/catalogue.h"
#include "core/character_lookup.h"
#include "core/character_record.h"
#include "core/place_records.h"
#include "core/world_tables.h"
#include "data/name_readings.h"
#include "world/map_path.h"

namespace velmora {

namespace {

std::string scene_name_of(const Cache& world, const ScenePath& path) {
  if (path.empty()) return {};
  auto scene = scene_data(world).find(get_map_system_path_str(path));
  // Stored names stay in the source language; the player reads them in its own.
  return scene == scene_data(world).end() ? std::string() : _(scene->second.scene_name);
}

const Character* character_of(const Cache& world, int id) {
  auto found = character_data(world).find(id);
  return found == character_data(world).end() ? nullptr : &found->second;
}

// The value of one placeholder, or nothing for a name the texts do not know.
std::optional<std::string> placeholder(const Cache& world, std::string_view name, const Character& character) {
  // A known name whose player, target or scene is missing yields an empty string, so the
  // placeholder disappears from the text. Only an unknown name yields nullopt, which makes the
  // caller keep the braces.
  const Character* player = character_of(world, kPlayerCharacterId);
  if (name == "NickName") return player ? shown_name(player->nick_name) : std::string();
  if (name == "Name") return shown_name(character.name);
  if (name == "FoodName") return character.behavior.food_name;
  if (name == "SceneName") return scene_name_of(world, character.position);
  if (name == "TargetName") {
    const Character* target = character_of(world, character.target_character_id);
    return target ? shown_name(target->name) : std::string();
  }
  if (name == "TargetSceneName") return scene_name_of(world, character.behavior.move_target);
  // Always the player's last move, also in other characters' events.
  if (name == "SrcSceneName") return player ? scene_name_of(world, player->behavior.move_src) : std::string();
  return std::nullopt;
}

}  // namespace

bool event_visible_to_player(const Cache& world, int character_id) {
  const Character* player = character_of(world, kPlayerCharacterId);
  const Character* character = character_of(world, character_id);
  if (!player || !character) return false;
  if (is_collection(world) && character_id != kPlayerCharacterId &&
      !player->collection_character.contains(character_id))
    return false;
  return player->position == character->position || player->position == character->behavior.move_target;
}

std::string fill_event_text(const Cache& world, const std::string& text, int character_id) {
  const Character* character = character_of(world, character_id);
  // Without a character even the player's placeholders stay unfilled.
  if (!character) return text;
  std::string out;
  out.reserve(text.size() + 16);
  std::size_t at = 0;
  // `at` marks the first character not yet copied, and each pass moves it beyond the brace just
  // found, so the loop ends. In "{x{Name}" the first pass reads the name "x{Name", keeps the brace
  // and goes on at index 1; the second then finds "Name" and fills it in.
  while (at < text.size()) {
    const std::size_t open = text.find('{', at);
    if (open == std::string::npos) break;
    const std::size_t close = text.find('}', open + 1);
    if (close == std::string::npos) break;
    out.append(text, at, open - at);
    const std::string_view name(text.data() + open + 1, close - open - 1);
    if (auto value = placeholder(world, name, *character)) {
      // The value is not scanned again, so braces inside a name stay as they are.
      out += *value;
      at = close + 1;
    } else {
      out += '{';  // not a placeholder: keep the brace and read on after it
      at = open + 1;
    }
  }
  out.append(text, at, std::string::npos);
  return out;
}

DrawEventTextPanel::DrawEventTextPanel(const Cache& world, const Event& event, int character_id, int width)
    : LineFeedWaitDraw(std::string(), width), event_id(event.uid), character_id(character_id) {
  // The base starts with an empty text, and character_target_judge relies on it staying empty to
  // skip the output.
  if (event_visible_to_player(world, character_id)) text = fill_event_text(world, event.text, character_id);
}

const Event* choose_event(Cache& world, BehaviorEngine& engine, int character_id, int start) {
  const PreparedEvent* event = choose_prepared_event(world, engine, character_id, start);
  return event == nullptr ? nullptr : event->row;
}

const PreparedEvent* choose_prepared_event(Cache& world, BehaviorEngine& engine, int character_id, int start) {
  const Character* character = character_by_id(world, character_id);
  if (character == nullptr) return nullptr;
  const auto& index = start ? engine.content.start_events : engine.content.end_events;
  auto events = index.find(character->behavior.behavior_id);
  if (events == index.end() || events->second.empty()) return nullptr;
  // search_target files its goals in the same list, so leftovers must go before events are filed.
  engine.clear_draw();
  for (int event_index : events->second) {
    const PreparedEvent& event = engine.content.events[event_index];
    double weight = 0;
    if (event.premise_slots.empty()) {
      weight = 1;
    } else if (!engine.answered_unmet(event.premise_slots, [](double result) { return result == 0; })) {
      // Results add up: 2 and 3 weigh 5, while 2 and 0 weigh 0, because a single 0 discards the
      // sum and leaves the later premises unasked.
      for (int slot : event.premise_slots) {
        const double result = engine.premise(world, slot, character_id, false);
        if (result == 0) {
          weight = 0;
          break;
        }
        weight += result;
      }
    }
    if (weight != 0) engine.file_candidate(weight, event_index);
  }
  auto chosen = engine.draw(random_engine(world));
  if (!chosen) return nullptr;
  // Points into the engine's own events, so the caller must not free it.
  return &engine.content.events[chosen->second];
}

// An unseen event still returns a panel, with empty text; null means that no event was drawn.
std::unique_ptr<DrawEventTextPanel> handle_event(Cache& world, BehaviorEngine& engine, int character_id, int start) {
  const Event* event = choose_event(world, engine, character_id, start);
  if (!event) return nullptr;
  return std::make_unique<DrawEventTextPanel>(world, *event, character_id, engine.width());
}

}  // namespace velmora
