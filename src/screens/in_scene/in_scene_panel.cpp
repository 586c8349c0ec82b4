/*
 * Runs the game's main screen as a loop of passes. Each pass reads the world anew, settles whom
 * the player is facing, prints time, place, people, both bodies and the instructions, then waits
 * for one answer. The buttons carry their own actions, so an answer changes the world during the
 * wait and the next pass shows the result. The target settled at the start of a pass decides the
 * lower blocks: the player alone over the full width, or player and target in two halves. The loop
 * ends once an action makes another panel current.
 */
#include "screens/in_scene/in_scene_panel.h"

#include <algorithm>
#include <cmath>

#include "core/behavior_ids.h"
#include "core/catalogue.h"
#include "core/character_record.h"
#include "core/character_target.h"
#include "core/commands.h"
#include "core/config.h"
#include "core/display.h"
#include "core/place_records.h"
#include "core/text.h"
#include "core/window_input.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "data/name_readings.h"
#include "save/autosave.h"
#include "screens/character_info/character_info_head.h"
#include "screens/character_info/info_page.h"
#include "screens/character_info/info_viewer.h"
#include "screens/character_info/name_button.h"
#include "screens/character_info/status_page.h"
#include "screens/character_info/typed_groups.h"
#include "screens/character_info/wear_clothing_list.h"
#include "screens/game_time_info_panel.h"
#include "screens/in_scene/see_instruct_panel.h"
#include "screens/save_list/save_list_screen.h"
#include "ui/bar_draw.h"
#include "ui/fill_text.h"
#include "ui/line_draw.h"
#include "ui/text_draw.h"
#include "world/map_path.h"
#include "world/place_text.h"

namespace velmora {

namespace {

// Ten names in five columns make a page of two rows.
constexpr int kNamesPerPage = 10;
constexpr int kNameColumns = 5;
constexpr double kSceneBarScale = 0.8;

// Whether someone else in the player's scene bears the name of `character_id`.
bool name_shared_in_scene(const Cache& world, int character_id) {
  // Told apart by the name as shown: two stored names can share one reading in pinyin.
  const std::string name = shown_name(character_data(world).at(character_id).name);
  const Character& player = character_data(world).at(kPlayerCharacterId);
  auto scene = scene_data(world).find(get_map_system_path_str(player.position));
  if (scene == scene_data(world).end()) return false;
  // The scene's whole list is searched, not only the page being drawn, so a namesake on another
  // page counts too.
  for (int id : scene->second.character_list) {
    if (id == character_id || id == kPlayerCharacterId) continue;
    // An id without a character record is passed over; at() would throw here.
    auto other = character_data(world).find(id);
    if (other != character_data(world).end() && shown_name(other->second.name) == name) return true;
  }
  return false;
}

// A name in the scene's list: chosen by the name itself (the numbers belong to the
// instructions), and the current target shown as plain text. Two of one name would share
// one command, and either button would choose the same of them: such names carry the
// character's number, in the text and in the command alike.
class SceneNameDraw : public SeeCharacterInfoByNameDrawInScene {
 public:
  // The base class sets the entry up first and this body then replaces its answer. Two characters
  // shown as "Li" with ids 4 and 9 answer to "Li(No.4)" and "Li(No.9)"; a name borne once stays as
  // it is.
  SceneNameDraw(Cache& world, int character_id, int width, bool is_button, bool num_button, int button_id)
      : SeeCharacterInfoByNameDrawInScene(world, character_id, width, is_button, num_button, button_id) {
    if (auto found = character_data(world).find(character_id); found != character_data(world).end()) {
      button_return = shown_name(found->second.name);
      if (name_shared_in_scene(world, character_id)) {
        button_return += "(No." + std::to_string(character_id) + ")";
        // Without number buttons the printed text must change together with the answer, so that
        // what the player reads is also what can be typed.
        if (!num_button) draw_text = "[" + button_return + "]";
      }
    }
    if (character_data(world).at(kPlayerCharacterId).target_character_id == character_id) this->is_button = false;
  }
};

// Texts of two characters side by side, `per_row` to a row in each half, `separator`
// between the halves; a missing right side leaves the left alone at full width.
void draw_halves(const std::vector<std::string>& left, const std::vector<std::string>* right, int width,
                 int per_row, bool centred, const std::string& separator = "") {
  const auto cell_draw = [centred](const std::string& text, int cell) {
    if (centred)
      CenterDraw(text, cell).draw();
    else
      LeftDraw(text, cell).draw();
  };
  // Fewer to a row when the texts are wider than their cells (English is wider than Chinese),
  // so neighbouring texts never run into each other.
  int widest = 0;
  // The widest text of both sides together sets the column count, so the two halves get equal
  // cells.
  for (const std::string& text : left) widest = std::max(widest, get_text_index(text));
  if (right)
    for (const std::string& text : *right) widest = std::max(widest, get_text_index(text));
  if (!right) {
    // Alone, a row holds per_row * 2 cells. With width 80, per_row 2 and a widest text of 15, 40 /
    // 16 gives 2 and cells of 20; a widest text of 25 gives 1 and cells of 40. The + 1 keeps a
    // free column between neighbours, and the lower bound of 1 keeps the divisions below from
    // dividing by zero.
    per_row = std::clamp(width / 2 / (widest + 1), 1, per_row);
    const int cell = width / (per_row * 2);
    for (std::size_t first = 0; first < left.size(); first += static_cast<std::size_t>(per_row * 2)) {
      for (std::size_t i = first; i < std::min(left.size(), first + static_cast<std::size_t>(per_row * 2)); ++i)
        cell_draw(left[i], cell);
      era_print("\n");
    }
    return;
  }
  // The separator is taken off before halving: width 80 with "|" leaves 39 for each half. At
  // per_row 4 and a widest text of 8, four cells of 9 fit.
  const int half = (width - get_text_index(separator)) / 2;
  per_row = std::clamp(half / (widest + 1), 1, per_row);
  const int cell = half / per_row;
  // Rounded up from the longer side: five texts against three, two to a row, need (5 + 1) / 2 = 3
  // rows.
  const std::size_t rows = (std::max(left.size(), right->size()) + static_cast<std::size_t>(per_row) - 1) /
                           static_cast<std::size_t>(per_row);
  const auto draw_side = [&](const std::vector<std::string>& texts, std::size_t row) {
    for (int column = 0; column < per_row; ++column) {
      const std::size_t index = row * static_cast<std::size_t>(per_row) + static_cast<std::size_t>(column);
      // Past the end of the shorter side an empty cell is drawn, which keeps the separator and the
      // other half in their columns.
      cell_draw(index < texts.size() ? texts[index] : "", cell);
    }
    // Fills what the division left over, so both halves have the same width in each row: four
    // cells of 9 in a half of 39 leave 3 spaces.
    era_print(repeat_text(" ", half - cell * per_row));
  };
  for (std::size_t row = 0; row < rows; ++row) {
    draw_side(left, row);
    if (!separator.empty()) era_print(separator);
    draw_side(*right, row);
    era_print("\n");
  }
}

// The texts have a fixed number and order, so draw_halves puts each measure opposite the same
// measure of the other character.
std::vector<std::string> body_texts(const Character& character) {
  return {fill_text(_("身高:{height}cm"), {{"height", two_decimal_text(character.height.now_height)}}),
          fill_text(_("体重:{weight}kg"), {{"weight", two_decimal_text(character.weight)}}),
          fill_text(_("体脂率:{bodyfat}%"), {{"bodyfat", two_decimal_text(character.bodyfat)}})};
}

// Gives one text for each id of the group, in the group's order; a state the character has no
// entry for counts as 0. Two characters therefore give lists of equal length, and draw_halves sets
// the same state at the same place on both sides.
std::vector<std::string> status_texts(const Character& character, const TypedGroup& group) {
  const GameData& data = game_data();
  std::vector<std::string> texts;
  for (int state : group.ids) {
    auto value = character.status.find(state);
    texts.push_back(data.config_character_state.at(state).name + ":" +
                    status_value_text(value == character.status.end() ? 0 : value->second));
  }
  return texts;
}

}  // namespace

// A target still in the list is left alone, so the player's choice lasts from pass to pass. With
// the list {4, 9}, target 9 stays and target 7 becomes 4. The id 0 stands for no target, which the
// draw methods below test for.
void update_scene_target(Cache& world, const std::vector<int>& list) {
  const int target = character_data(world).at(kPlayerCharacterId).target_character_id;
  if (list.empty())
    set_target_character(world, kPlayerCharacterId, 0);
  else if (std::find(list.begin(), list.end(), target) == list.end())
    set_target_character(world, kPlayerCharacterId, list.front());
}

InScenePanel::InScenePanel(const Registry& registry, Cache& world, int width)
    : registry_(registry), world_(world), width_(width) {}

// The current panel is read again before each pass, so an action leaves this screen just by
// setting another panel id; the pass under way still runs to its end.
void InScenePanel::draw() {
  while (now_panel_id(world_) == IN_SCENE) {
    if (character_data(world_).at(kPlayerCharacterId).state == STATUS_DEAD) {
      // Nothing is offered any more: the notice waits, and waits again.
      window_input(world_).wframe_mouse.w_frame_skip_wait_mouse = 0;
      WaitDraw(_("已死亡！"), width_).draw();
      era_print("\n");
      continue;
    }
    draw_pass();
  }
}

// List and target are settled before anything is printed, because the name list marks the target
// and the lower blocks are laid out by it. `answers` gathers the command texts of the name list
// and of the instructions, and askfor_all waits for one of them.
void InScenePanel::draw_pass() {
  const std::vector<int> list = scene_character_list(world_);
  update_scene_target(world_, list);
  const Character& player = character_data(world_).at(kPlayerCharacterId);
  GameTimeInfoPanel time_line(world_, width_ / 2);
  const std::string place = _("当前位置:") + get_scene_path_text(world_, player.position);
  // A walk from the map screen sets this flag to 1 so that its texts run on. It goes back to 0 on
  // each pass, or later texts would not wait either.
  window_input(world_).wframe_mouse.w_frame_skip_wait_mouse = 0;
  if (now_panel_id(world_) != IN_SCENE) return;

  era_print("\n");
  // Said once when autosaving begins to fail (a full disk, say), so the player knows before
  // relying on it; the save list tells more.
  if (const std::string notice = take_autosave_notice(); !notice.empty()) era_print(notice + "\n", "notice");
  TitleLineDraw(_("场景"), width_).draw();
  time_line.draw();
  // The place stands beside the time; when both do not fit on one line (a long translation,
  // the moon at night) it takes a line of its own rather than running past the edge.
  if (std::max(time_line.width(), width_ / 2) + get_text_index(place) > width_) {
    // With width 80, a time line of 30 and a place of 38 need 40 + 38 = 78 and share the line; a
    // place of 44 needs 84 and comes here.
    era_print("\n");
    CenterDraw(place, width_).draw();
  } else {
    // The rest after the time line's half, not a second half: of 81 columns the time line has 40
    // and the place 41.
    CenterDraw(place, width_ - width_ / 2).draw();
  }
  era_print("\n");

  std::vector<std::string> answers;
  if (!list.empty()) {
    era_print(_("你在这里遇到了:") + "\n");
    // The page buttons number on from the count of registered instructions. This keeps them apart
    // from the ids typed for the grid as long as those run from 0 to count - 1.
    const int first_page_button = static_cast<int>(registry_.handle_instruct_data.size());
    if (!characters_) {
      // The panel outlives this pass, so its draw function may hold nothing that ends with it;
      // `world` names the Cache behind world_, which stays.
      Cache& world = world_;
      auto name_draw = [&world](const int& id, int width, bool is_button, bool num_button, int button_id) {
        return std::make_unique<SceneNameDraw>(world, id, width, is_button, num_button, button_id);
      };
      characters_ = std::make_unique<PageHandlePanel<int>>(list, name_draw, kNamesPerPage, kNameColumns, width_, true,
                                                           false, first_page_button);
    }
    // People come and go between passes, so the kept panel gets the new list each time and is
    // updated before it is drawn; only its page carries over.
    characters_->text_list = list;
    characters_->update();
    characters_->draw();
    answers = characters_->return_list;
    LineDraw("-.-", width_).draw();
  }

  const int target = player.target_character_id;
  draw_heads(target);
  LineDraw(".", width_).draw();
  draw_bodies(target);
  draw_clothing(target);
  draw_status(target);

  // The buttons' actions hold a pointer to this object, so it has to live until askfor_all has
  // returned.
  SeeInstructPanel instructs(registry_, world_, width_);
  instructs.draw();
  answers.insert(answers.end(), instructs.return_list.begin(), instructs.return_list.end());
  askfor_all(answers);
  // Drops the commands of this pass before `instructs`, which their actions point into, is
  // destroyed.
  clr_cmd();
}

// Output runs line by line, so names, health and stamina are three rows over the same characters
// rather than one block for each. With a target the cells are half the width, otherwise the player
// has all of it.
void InScenePanel::draw_heads(int target) {
  std::vector<int> shown = {kPlayerCharacterId};
  if (target) shown.push_back(target);
  const int cell = width_ / static_cast<int>(shown.size());
  for (int id : shown) {
    const Character& character = character_data(world_).at(id);
    CenterDraw(character_identity_text(world_, id) + " " + character_doing_text(character), cell).draw();
  }
  era_print("\n");
  for (int id : shown) {
    const Character& character = character_data(world_).at(id);
    InfoBarDraw bar(cell, kSceneBarScale);
    // Cut, not rounded: 99.7 of 100 shows as 99, so a bar reads full only when it is.
    bar.set("HitPointbar", std::trunc(character.hit_point_max), std::trunc(character.hit_point), _("健康"));
    bar.draw();
  }
  era_print("\n");
  for (int id : shown) {
    const Character& character = character_data(world_).at(id);
    InfoBarDraw bar(cell, kSceneBarScale);
    bar.set("ManaPointbar", std::trunc(character.mana_point_max), std::trunc(character.mana_point), _("体力"));
    bar.draw();
  }
  era_print("\n");
}

// Both calls allow up to four cells to a row for the player, so the three texts share one row
// wherever they are short enough.
void InScenePanel::draw_bodies(int target) {
  const std::vector<std::string> mine = body_texts(character_data(world_).at(kPlayerCharacterId));
  if (!target) {
    draw_halves(mine, nullptr, width_, 2, true);
    return;
  }
  const std::vector<std::string> theirs = body_texts(character_data(world_).at(target));
  draw_halves(mine, &theirs, width_, 4, true, "|");
}

// Alone, the list draws itself. Beside a target only its texts are taken, and draw_halves lays
// them out, left-aligned.
void InScenePanel::draw_clothing(int target) {
  if (!target) {
    CharacterWearClothingList(world_, kPlayerCharacterId, width_, 4).draw();
    return;
  }
  LittleTitleLineDraw(_("衣着"), width_, ":").draw();
  const std::vector<std::string> mine = CharacterWearClothingList(world_, kPlayerCharacterId, width_, 2).texts();
  const std::vector<std::string> theirs = CharacterWearClothingList(world_, target, width_, 2).texts();
  draw_halves(mine, &theirs, width_, 2, false);
}

// The groups come from the state table and not from either character, so one pass over them serves
// both sides in the same order.
void InScenePanel::draw_status(int target) {
  if (!target) {
    SeeCharacterStatusPanel(world_, kPlayerCharacterId, width_, 6).draw();
    return;
  }
  const GameData& data = game_data();
  const Character& mine = character_data(world_).at(kPlayerCharacterId);
  const Character& theirs = character_data(world_).at(target);
  TitleLineDraw(_("人物状态"), width_).draw();
  for (const TypedGroup& group : groups_by_type(data.config_character_state, kHiddenStateType)) {
    draw_group_heading(data.config_character_state_type, group.type, width_);
    // Kept in a variable because draw_halves takes the right side by address, null meaning that
    // there is none.
    const std::vector<std::string> right = status_texts(theirs, group);
    draw_halves(status_texts(mine, group), &right, width_, 3, true);
  }
}

// Each visit builds a new panel, so the name list starts again at its first page.
void in_scene_panel(const Registry& registry, Cache& world) {
  InScenePanel(registry, world, config_normal().text_width).draw();
}

// The two functions capture nothing and receive the world when called, so the returned services
// refer to no local of this function; `advance` is moved into them.
InstructServices in_scene_instruct_services(WorldAdvance advance) {
  InstructServices services;
  services.show_character_info = [](Cache& world, int character_id) {
    SeeCharacterInfoInScenePanel(world, character_id, config_normal().text_width).draw();
  };
  services.save_list = [](Cache& world) { save_list_panel(world, true); };
  services.advance = std::move(advance);
  return services;
}

}  // namespace velmora
