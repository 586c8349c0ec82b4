/*
 * Draws a row of type switches and below it the grid of instructions the player may give now, and
 * gathers the command texts of both for the caller to wait on. The filter stored in the world
 * links the two: a switch flips its type there, and the grid tests the premises of shown types
 * only. A switch draws nothing itself, so its effect is seen when the caller draws again. The
 * actions point back to the panel, which must therefore outlive the wait for an answer.
 */
#include "screens/in_scene/see_instruct_panel.h"

#include <algorithm>

#include "core/behavior_ids.h"
#include "core/catalogue.h"
#include "core/commands.h"
#include "core/display.h"
#include "core/text.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "instruct/instructs.h"
#include "ui/button.h"
#include "ui/fill_text.h"
#include "ui/line_draw.h"
#include "ui/text_draw.h"

namespace velmora {

namespace {
constexpr int kFilterButtonWidth = 8;

// Pads for display only: 7 becomes "007", 42 "042", and 1234 stays whole. The command bound to the
// button is the plain number.
std::string three_digits(int id) {
  std::string digits = std::to_string(id);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return digits;
}
}  // namespace

// Ten instructions give 4 rows, since 3 x 3 is too few and 4 x 4 is enough. Counts of 0, 1 and 2
// give 1; the result is never 0, which the stepping in instruct_columns relies on.
int instruct_column_height(int count) {
  for (int rows = 1; rows < count; ++rows)
    if (rows * rows >= count) return rows;
  return 1;
}

// Ten ids become columns of 4, 4 and 2. The first column is always the tallest, and draw_grid
// takes its number of rows from it; no ids give no columns.
std::vector<std::vector<int>> instruct_columns(const std::vector<int>& ids) {
  std::vector<std::vector<int>> columns;
  const std::size_t rows = static_cast<std::size_t>(instruct_column_height(static_cast<int>(ids.size())));
  for (std::size_t first = 0; first < ids.size(); first += rows)
    columns.emplace_back(ids.begin() + static_cast<std::ptrdiff_t>(first),
                         ids.begin() + static_cast<std::ptrdiff_t>(std::min(first + rows, ids.size())));
  return columns;
}

// A filter that already has entries is left as it is, which keeps the player's choices. Type 0 is
// set last, so that the loop cannot hide it again.
void init_instruct_filter(Cache& world) {
  if (!instruct_filter(world).empty()) return;
  for (const auto& [type, row] : game_data().config_instruct_type) instruct_filter(world)[type] = 0;
  instruct_filter(world)[0] = 1;
}

// The premise results are kept for this call only, because the world may change before the next
// pass. Judging stops at an instruction's first failing premise, so later ones may not be judged
// at all.
std::vector<int> offered_instructs(const Registry& registry, Cache& world) {
  OrderedMap<std::string, bool> judged;
  const auto holds = [&](const std::string& premise) {
    auto found = judged.find(premise);
    if (found != judged.end()) return found->second;
    const bool value = registry.handle_premise(premise, world, kPlayerCharacterId) != 0;
    judged[premise] = value;
    return value;
  };
  std::vector<int> offered;
  for (const auto& [type, shown] : instruct_filter(world)) {
    if (!shown) continue;
    auto members = registry.instruct_type_data.find(type);
    if (members == registry.instruct_type_data.end()) continue;
    for (int id : members->second) {
      // An instruction without an entry here is not offered, while one with an empty premise list
      // is, since all_of holds for an empty range.
      auto premises = registry.instruct_premise_data.find(id);
      if (premises == registry.instruct_premise_data.end()) continue;
      if (std::all_of(premises->second.begin(), premises->second.end(), holds)) offered.push_back(id);
    }
  }
  // An instruction listed under two shown types comes up twice. unique() removes only neighbouring
  // equals, so the sort must come first.
  std::sort(offered.begin(), offered.end());
  offered.erase(std::unique(offered.begin(), offered.end()), offered.end());
  return offered;
}

SeeInstructPanel::SeeInstructPanel(const Registry& registry, Cache& world, int width)
    : registry_(registry), world_(world), width_(width) {}

void SeeInstructPanel::draw() {
  return_list.clear();
  // The filter is empty only until the first scene of a new game: a newcomer sees only the
  // talk instructions then, and is told once how to find the others.
  const bool first_scene = instruct_filter(world_).empty();
  // Has to follow the test above, because it fills the very filter the test looks at.
  init_instruct_filter(world_);
  LineDraw("-.-", width_).draw();
  draw_filter();
  if (first_scene)
    era_print(fill_text(_("提示：输入或点击上面的类型名可显示或隐藏该类指令，出现{wait_mark}时按回车继续。"),
                        {{"wait_mark", kWaitMark}}) +
                  "\n",
              "notice");
  LineDraw("~..", width_).draw();
  draw_grid();
}

void SeeInstructPanel::draw_filter() {
  const auto& names = game_data().config_instruct_type;
  const auto name_of = [&names](int type) {
    auto row = names.find(type);
    return row == names.end() ? std::to_string(type) : row->second.name;
  };
  // Eight columns hold a Chinese type name; a wider translation widens every button alike.
  int button_width = kFilterButtonWidth;
  // Counts the brackets and one free column: a name 4 wide needs 7 and keeps the 8, a name 10 wide
  // makes every button 13.
  for (const auto& [type, shown] : instruct_filter(world_))
    button_width = std::max(button_width, get_text_index("[" + name_of(type) + "]") + 1);
  const int types = static_cast<int>(instruct_filter(world_).size());
  // Half of the free columns go in front, which centres the row: five buttons of 8 in a width of
  // 80 start after 20 spaces.
  era_print(repeat_text(" ", (width_ - button_width * types) / 2));
  for (const auto& [type, shown] : instruct_filter(world_)) {
    const std::string name = name_of(type);
    const int filter_type = type;
    const auto toggle = [this, filter_type] { change_filter(filter_type); };
    // A shown type has its two styles swapped, which tells it from a hidden one.
    if (shown)
      CenterButton("[" + name + "]", name, button_width, "onbutton", "standard", toggle).draw();
    else
      CenterButton("[" + name + "]", name, button_width, "standard", "onbutton", toggle).draw();
    return_list.push_back(name);
  }
  era_print("\n");
}

// Ids run down the columns but are printed row by row. With ten ids the first row holds the 1st,
// 5th and 9th, and the last one the 4th, the 8th and a blank cell.
void SeeInstructPanel::draw_grid() {
  const std::vector<std::vector<int>> columns = instruct_columns(offered_instructs(registry_, world_));
  // Without this the cell width below would be divided by zero.
  if (columns.empty()) return;
  const int cell = width_ / static_cast<int>(columns.size());
  for (std::size_t row = 0; row < columns.front().size(); ++row) {
    for (const std::vector<int>& column : columns) {
      if (row >= column.size()) {
        era_print(repeat_text(" ", cell));
        continue;
      }
      const int id = column[row];
      auto name = registry_.handle_instruct_name_data.find(id);
      const std::string text =
          "[" + three_digits(id) + "]" + (name == registry_.handle_instruct_name_data.end() ? "" : name->second);
      LeftButton(text, std::to_string(id), cell, "standard", "onbutton", [this, id] { handle_instruct(id); }).draw();
      return_list.push_back(std::to_string(id));
    }
    era_print("\n");
  }
}

// The filter belongs to the world and not to this panel, which is built anew for each pass, so the
// choice lasts.
void SeeInstructPanel::change_filter(int instruct_type) {
  int& shown = instruct_filter(world_)[instruct_type];
  shown = shown ? 0 : 1;
}

// The grid's commands are cleared before the instruction runs, so none of them stays bound during
// it. The qualified name reaches the free function; without it the member would be meant.
void SeeInstructPanel::handle_instruct(int instruct_id) {
  clr_cmd();
  velmora::handle_instruct(registry_, world_, instruct_id);
}

}  // namespace velmora
