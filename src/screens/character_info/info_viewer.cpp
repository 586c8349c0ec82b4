/*
 * Runs the dialogue around the information panel: draw it, wait for an answer, then change page,
 * step to another character or return. The loop sits in the base handle and leaves the choice of
 * neighbour to two virtual methods, so the in-scene variant changes only the stepping. The wrapper
 * panels supply the list to step through, either the player's scene or everybody, and their draw()
 * returns once the user goes back. The chosen page is remembered in the handle, because the panel
 * is replaced with each new character.
 */
#include "screens/character_info/info_viewer.h"

#include <algorithm>

#include "core/behavior_ids.h"
#include "core/catalogue.h"
#include "core/character_record.h"
#include "core/commands.h"
#include "core/display.h"
#include "core/place_records.h"
#include "core/registry.h"
#include "core/world_tables.h"
#include "ui/button.h"
#include "world/map_path.h"

namespace velmora {

namespace {

// The position of `id` in `list`, or -1.
int index_in(const std::vector<int>& list, int id) {
  auto found = std::find(list.begin(), list.end(), id);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

SeeCharacterInfoHandle::SeeCharacterInfoHandle(Cache& world, int character_id, int width,
                                               std::vector<int> character_list)
    : world(world), character_id(character_id), width(width), character_list(std::move(character_list)) {
  now_panel = character_info_page_names().front();
}

// In the list {3, 7, 9}, 7 leads to 3 and 3 wraps to 9. An id outside the list has index -1 and
// also leads to 9.
int SeeCharacterInfoHandle::previous_character() const {
  if (character_list.empty()) return character_id;
  const int at = index_in(character_list, character_id);
  if (at <= 0) return character_list.back();
  return character_list[static_cast<std::size_t>(at - 1)];
}

// In {3, 7, 9}, 7 leads to 9, while 9 and an id outside the list lead to 3.
int SeeCharacterInfoHandle::next_character() const {
  if (character_list.empty()) return character_id;
  const int at = index_in(character_list, character_id);
  if (at < 0 || at + 1 >= static_cast<int>(character_list.size())) return character_list.front();
  return character_list[static_cast<std::size_t>(at + 1)];
}

// With {3, 7} in the scene, stepping back runs player, 7, 3, player. The list leaves the player
// out, so the player is recognised by id and not by position.
int SeeCharacterInfoHandleInScene::previous_character() const {
  if (character_list.empty()) return character_id;
  const int at = index_in(character_list, character_id);
  if (character_id == kPlayerCharacterId || at < 0) return character_list.back();
  if (at == 0) return kPlayerCharacterId;
  return character_list[static_cast<std::size_t>(at - 1)];
}

// With {3, 7} the order is player, 3, 7, player. With a single entry the two simply alternate.
int SeeCharacterInfoHandleInScene::next_character() const {
  if (character_list.empty()) return character_id;
  const int at = index_in(character_list, character_id);
  if (character_id == kPlayerCharacterId || at < 0) return character_list.front();
  if (at + 1 == static_cast<int>(character_list.size())) return kPlayerCharacterId;
  return character_list[static_cast<std::size_t>(at + 1)];
}

void SeeCharacterInfoHandle::draw() {
  const std::string previous = _("上一人");
  const std::string back = _("返回");
  const std::string next = _("下一人");
  // The panel is kept while the character stays, so its paged lists keep their pages.
  std::unique_ptr<SeeCharacterInfoPanel> panel;
  while (true) {
    // Stepping only changes character_id; this comparison notices it. A new panel starts on its
    // first page, so the remembered page is set at once. If stepping gives the same id, the panel
    // and its state stay.
    if (!panel || panel->character_id != character_id) {
      panel = std::make_unique<SeeCharacterInfoPanel>(world, character_id, width);
      panel->change_panel(now_panel);
    }
    panel->draw();
    // Rounded down: a width of 80 gives three cells of 26 and leaves two columns free.
    const int third = width / 3;
    CenterButton(_("[上一人]"), previous, third).draw();
    CenterButton(_("[返回]"), back, third).draw();
    CenterButton(_("[下一人]"), next, third).draw();
    era_print("\n");

    std::vector<std::string> answers = panel->return_list;
    answers.insert(answers.end(), {previous, back, next});
    const std::string answer = askfor_all(answers);
    clr_cmd();
    era_print("\n");
    if (answer == back) return;
    if (answer == previous) {
      character_id = previous_character();
    } else if (answer == next) {
      character_id = next_character();
    } else {
      // What remains is a page name or an answer of the page's own buttons. A page name is stored
      // in the handle as well, so the next character opens on it; for other answers the loop just
      // draws again.
      const auto names = character_info_page_names();
      if (std::find(names.begin(), names.end(), answer) != names.end()) {
        now_panel = answer;
        panel->change_panel(answer);
      }
    }
  }
}

// Gives an empty list when the player has no record or the player's position has no scene.
std::vector<int> scene_character_list(const Cache& world) {
  std::vector<int> list;
  auto player = character_data(world).find(kPlayerCharacterId);
  if (player == character_data(world).end()) return list;
  auto scene = scene_data(world).find(get_map_system_path_str(player->second.position));
  if (scene == scene_data(world).end()) return list;
  const Character& me = player->second;
  for (int id : scene->second.character_list) {
    // Ids without a record are dropped here, which the at() calls in the sort below depend on.
    if (id == kPlayerCharacterId || !character_data(world).contains(id)) continue;
    if (is_collection(world) && !me.collection_character.contains(id)) continue;
    list.push_back(id);
  }
  const auto favorability_of = [&me](int id) {
    auto found = me.favorability.find(id);
    return found == me.favorability.end() ? 0.0 : found->second;
  };
  // Returning b_dead when the two differ puts the living one first. Living characters with
  // favorability 10 and 50 and a dead one with 90 come out as 50, 10, 90. Equal ones keep their
  // order from the scene.
  std::stable_sort(list.begin(), list.end(), [&](int a, int b) {
    const bool a_dead = character_data(world).at(a).state == STATUS_DEAD;
    const bool b_dead = character_data(world).at(b).state == STATUS_DEAD;
    if (a_dead != b_dead) return b_dead;
    return favorability_of(a) > favorability_of(b);
  });
  return list;
}

void SeeCharacterInfoInScenePanel::draw() {
  // The list is taken once on opening, so the stepping order stays fixed while the viewer runs.
  SeeCharacterInfoHandleInScene(world, character_id, width, scene_character_list(world)).draw();
  now_panel_id(world) = IN_SCENE;
}

void SeeCharacterInfoOnSocialPanel::draw() {
  era_print("\n");
  std::vector<int> everybody;
  for (const auto& [id, character] : character_data(world)) everybody.push_back(id);
  // Sorted here so that stepping goes by id whatever order the table is walked in.
  std::sort(everybody.begin(), everybody.end());
  SeeCharacterInfoHandle(world, character_id, width, std::move(everybody)).draw();
}

}  // namespace velmora
