/*
 * Shows the population as two tabs of a paged list and walks the player to whichever character is
 * chosen. The constructor sorts the ids into a living and a dead list once, while each pass
 * rebuilds the entry texts from the world, so an open screen shows fresh activities under fixed
 * lists. A pass draws tabs, entries and back button, gathers their answers in one vector and then
 * waits for a single answer. The chosen tab and the page live in the panel object because
 * everything else in a pass is local. The loop ends once the current panel id is no longer this
 * screen's.
 */
#include "screens/status_list/character_status_list.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "core/behavior_ids.h"
#include "core/catalogue.h"
#include "core/character_record.h"
#include "core/commands.h"
#include "core/config.h"
#include "core/display.h"
#include "core/fading_index.h"
#include "core/place_records.h"
#include "core/registry.h"
#include "core/target_index.h"
#include "core/town_records.h"
#include "core/window_input.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "data/name_readings.h"
#include "screens/row_names.h"
#include "ui/button.h"
#include "ui/button_panel.h"
#include "ui/entry_draw.h"
#include "ui/fill_text.h"
#include "ui/line_draw.h"
#include "ui/text_draw.h"
#include "world/calendar.h"
#include "world/place_text.h"

namespace velmora {

namespace {

// With 23 living characters the tab has three pages, the last holding three rows.
constexpr int kStatusRowsPerPage = 10;

}  // namespace

std::string character_doing_text(const Cache& cache, int character_id) {
  auto goal = character_target_data(cache).find(character_id);
  if (goal != character_target_data(cache).end()) {
    // A goal with an affiliation is looked up under that key instead of its own uid. If the key
    // has no row in the table, the function falls through to the activity name below.
    const std::string& key = goal->second.affiliation.empty() ? goal->second.uid : goal->second.affiliation;
    const auto& targets = game_data().config_target;
    if (auto row = targets.find(key); row != targets.end()) return row->second.text;
  }
  // Whoever chose in an earlier slice is still busy with it: name the activity rather than
  // calling a walking or eating character idle.
  const Character& character = character_data(cache).at(character_id);
  if (character.state != STATUS_ARDER) {
    const std::string state = name_in(game_data().config_status, character.state);
    if (!state.empty()) return state;
  }
  // Reached when the state is STATUS_ARDER, and also when a busy state has no name in the table.
  return _("发呆中");
}

std::string death_time_text(long long time) {
  const CivilTime when = to_civil_time(time);
  std::array<char, 64> text{};
  // The offset is fixed text, not worked out from `time`. A four-digit year gives 25 characters,
  // well inside the buffer, and snprintf would cut a longer result rather than overrun it.
  std::snprintf(text.data(), text.size(), "%04d-%02d-%02d %02d:%02d:%02d+08:00", when.year, when.month, when.day,
                when.hour, when.minute, when.second);
  return text.data();
}

// The id must exist, since at() throws otherwise; draw_pass checks that before calling.
std::string character_status_entry_text(const Cache& cache, int character_id) {
  const GameData& data = game_data();
  const Character& character = character_data(cache).at(character_id);
  std::string text = shown_name(character.name) + " " + name_in(data.config_sex_tem, character.sex) + " " +
                     fill_text(_("{character_age}岁"), {{"character_age", std::to_string(character.age)}}) + " ";
  // For a dead character the start time of its behaviour is read as the moment of death.
  if (character.state == STATUS_DEAD)
    text += name_in(data.config_cause_of_death, character.cause_of_death) + " " + _("死亡时间:") +
            death_time_text(character.behavior.start_time);
  else
    text += character_doing_text(cache, character_id);
  return text + " " + get_scene_path_text(cache, character.position);
}

CharacterStatusListPanel::CharacterStatusListPanel(Cache& cache, int width, AdvanceMinutes advance)
    : cache_(cache), width_(width), advance_(std::move(advance)) {
  for (const auto& [id, character] : character_data(cache_))
    (character.state == STATUS_DEAD ? dead_ : living_).push_back(id);
  // Ascending ids give a stable order that does not depend on how the character map is arranged.
  std::sort(living_.begin(), living_.end());
  std::sort(dead_.begin(), dead_.end());
}

void CharacterStatusListPanel::draw() {
  while (now_panel_id(cache_) == VIEW_CHARACTER_STATUS_LIST) draw_pass();
}

void CharacterStatusListPanel::draw_pass() {
  era_print("\n");
  TitleLineDraw(_("Alpha监控台"), width_).draw();
  std::vector<std::string> answers;
  const std::string living_name = _("存活");
  const std::string dead_name = _("死亡");
  CenterDrawButtonListPanel tabs;
  tabs.set({"[" + living_name + "]", "[" + dead_name + "]"}, {living_name, dead_name}, width_, 2,
           "[" + (show_dead_ ? dead_name : living_name) + "]", [this, dead_name](const std::string& name) {
             show_dead_ = name == dead_name;
             now_page_ = 0;
           });
  tabs.draw();
  // Just the other tab is a valid answer; the current one cannot be chosen again.
  answers.push_back(show_dead_ ? living_name : dead_name);
  LineDraw("+", width_).draw();

  const std::vector<int>& shown = show_dead_ ? dead_ : living_;
  std::vector<PageEntry> entries;
  for (int id : shown) {
    if (!character_data(cache_).contains(id)) continue;
    // The number goes in front of the text; a blank separates it from the name.
    entries.push_back({" " + character_status_entry_text(cache_, id), std::to_string(id), [this, id] {
                         clr_cmd();
                         era_print("\n");
                         // The walk goes on by itself: a pending wait ends without a click.
                         window_input(cache_).wframe_mouse.w_frame_skip_wait_mouse = 1;
                         // A copy: the character goes on walking about while the player walks.
                         const ScenePath target = character_data(cache_).at(id).position;
                         own_charcter_move(cache_, target, advance_);
                       }});
  }
  // An empty tab says so rather than showing nothing under its heading.
  if (entries.empty()) {
    CenterDraw(_("空无一人"), width_).draw();
    era_print("\n");
  }
  PageHandlePanel<PageEntry> list(std::move(entries), draw_type_of<LeftEntryDraw, PageEntry>(), kStatusRowsPerPage, 1, width_,
                                  true, true);
  // The page is set before update() so that the new list is laid out from the page last shown.
  list.now_page = now_page_;
  list.update();
  list.draw();
  answers.insert(answers.end(), list.return_list.begin(), list.return_list.end());
  CenterButton(_("[返回]"), _("返回"), width_).draw();
  era_print("\n");
  answers.push_back(_("返回"));
  const std::string answer = askfor_all(answers);
  clr_cmd();
  // The list object dies with this pass, so its page is kept for the next one.
  now_page_ = list.now_page;
  if (answer == _("返回")) now_panel_id(cache_) = IN_SCENE;
}

void character_status_list_panel(Cache& world, const WorldAdvance& advance) {
  // The lambda holds references to both arguments. That works because draw() runs to its end
  // before this function returns.
  CharacterStatusListPanel(world, config_normal().text_width, [&world, &advance](int minutes) {
    advance(world, minutes);
  }).draw();
}

}  // namespace velmora
