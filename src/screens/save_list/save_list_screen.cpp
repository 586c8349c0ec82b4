/*
 * Shows the save slots as a redrawn list and runs the menu of the slot the player picks.
 * SeeSaveListPanel::draw loops: it draws the automatic slot and one page of numbered ones, gathers
 * the accepted answers and waits for one. A slot line's button calls draw_save_handle, which
 * saves, loads or deletes through the helpers at the top. A SaveError is caught there and told to
 * the player, so the list carries on after a failure. A successful load sets back_save_panel,
 * which the loop reads at the start of its next pass to close.
 */
#include "screens/save_list/save_list_screen.h"

#include <cstdio>
#include <functional>

#include "core/catalogue.h"
#include "core/commands.h"
#include "core/config.h"
#include "core/display.h"
#include "core/registry.h"
#include "core/text.h"
#include "core/world_tables.h"
#include "data/name_readings.h"
#include "save/autosave.h"
#include "save/save_files.h"
#include "ui/button.h"
#include "ui/drawable.h"
#include "ui/line_draw.h"
#include "ui/text_draw.h"
#include "world/calendar.h"

namespace velmora {

namespace {

// Pads with a zero on the left, so 7 gives "07"; a value of more than two digits keeps them all.
std::string two_digits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

// "2007-05-13 06:00"
std::string date_minute_text(int year, int month, int day, int hour, int minute) {
  char text[64];
  std::snprintf(text, sizeof text, "%04d-", year);
  return text + two_digits(month) + "-" + two_digits(day) + " " + two_digits(hour) + ":" + two_digits(minute);
}

// Says why the save was not written or read and waits, so the player sees it before the
// list is drawn again. The second line names the file and the fault for a bug report.
void report_save_problem(const std::string& what, const SaveError& error) {
  era_print(what + save_fault_text(error.fault) + "\n");
  era_print(std::string(error.what()) + "\n");
  wait_with_hint();
}

// What is left in the slot after a failed save is told from the slot itself: the previous
// save, nothing, or whatever a failure after the new save took its place left there.
void save_into(const Cache& world, const std::string& save_id) {
  try {
    establish_save(world, save_id);
    // Said in so many words: otherwise only a changed line in the redrawn list tells.
    era_print(_("已存档：") + save_slot_label(save_id) + "\n", "notice");
  } catch (const SaveError& error) {
    // Spelled out here instead of through report_save_problem, because the slot's present state
    // goes between the reason and the detail line.
    era_print(_("存档失败：") + save_fault_text(error.fault) + "\n");
    era_print(_("这个存档位现在是：") + save_slot_label(save_id) + "\n");
    era_print(std::string(error.what()) + "\n");
    wait_with_hint();
  }
}

void load_from(Cache& world, const std::string& save_id) {
  try {
    input_load_save(world, save_id);
  } catch (const SaveError& error) {
    report_save_problem(_("无法读取这个存档：") , error);
    return;
  }
  // Reached only when the load succeeded: a failed one returns above with the panel and the flag
  // untouched, so the list stays open. The 1 makes SeeSaveListPanel::draw return.
  now_panel_id(world) = IN_SCENE;
  back_save_panel(world) = 1;
}

void delete_slot(const std::string& save_id) {
  try {
    remove_save(save_id);
  } catch (const SaveError& error) {
    report_save_problem(_("无法删除这个存档：") , error);
  }
}

}  // namespace

std::string save_slot_label(const std::string& save_id) {
  const SlotState slot = inspect_slot(save_id);
  if (!slot.exists) return _("空存档位");
  std::string label = "No." + save_id + " ";
  if (slot.error) return label + _("无法读取:") + save_fault_text(slot.error->fault);
  // The head is read only after the missing and the unreadable slot have been ruled out.
  const SaveHead& head = *slot.head;
  const CivilTime game = to_civil_time(head.game_time);
  // The game time has to be converted to calendar fields, while the save time already holds year,
  // month, day, hour and minute in that order.
  const auto& saved = head.save_time;
  label += head.game_verson + " " + _("游戏时间:") +
           date_minute_text(game.year, game.month, game.day, game.hour, game.minute) + " " +
           shown_name(head.character_name) + " " + _("存档时间:") +
           date_minute_text(saved[0], saved[1], saved[2], saved[3], saved[4]);
  return label;
}

SaveInfoDraw::SaveInfoDraw(Cache& world, const std::pair<std::string, bool>& text, int width, bool is_button,
                           bool num_button, int button_id)
    : PageHandleDrawType(width, is_button, num_button, button_id),
      world(world),
      save_id(text.first),
      write_save(text.second),
      save_exist_judge(judge_save_file_exist(text.first) == 1) {
  // The label and save_exist_judge are taken once, at construction; draw() does not look at the
  // slot again, so a changed slot needs a new line object.
  const std::string label = save_slot_label(save_id);
  if (is_button && num_button) {
    const std::string id_text = id_index(button_id);
    // The label gets the width left over by the number: if that measures 5 of a width of 100, the
    // label is centred in 95.
    draw_text = id_text + align(label, Just::center, false, 1, width - get_text_index(id_text));
    button_return = std::to_string(button_id);
  } else if (is_button) {
    draw_text = align(label, Just::center, false, 1, width);
    // Without a number the line answers with the save id itself, which is how the automatic slot
    // is chosen.
    button_return = save_id;
  } else {
    draw_text = align(label, Just::center, false, 1, width);
  }
}

void SaveInfoDraw::draw() {
  if (is_button && (save_exist_judge || write_save)) {
    // The callback takes copies of these values and a reference to the world, so it does not
    // depend on this line object still existing; the world must outlive it.
    const std::string id = save_id;
    const bool write = write_save;
    const int line_width = width_;
    Cache& shown = world;
    Button button(draw_text, button_return, "standard", "onbutton",
                  [&shown, id, write, line_width] { draw_save_handle(shown, id, write, line_width); });
    button.set_width(width_);
    button.draw();
  } else {
    NormalDraw(draw_text, width_).draw();
  }
}

void draw_save_handle(Cache& world, const std::string& save_id, bool write_save, int width) {
  clr_cmd();
  era_print("\n");
  // Existence is checked afresh here. This branch does not consult write_save: SaveInfoDraw::draw
  // gives an empty slot a button only when writing is allowed.
  if (!judge_save_file_exist(save_id)) {
    save_into(world, save_id);
    return;
  }
  struct Choice {
    std::string word;
    std::function<void()> action;
  };
  std::vector<Choice> choices;
  // The actions refer to this function's parameters, so they may run only before it returns;
  // askfor_all below waits for the answer within that time.
  choices.push_back({_("读取"), [&] { load_from(world, save_id); }});
  if (write_save) choices.push_back({_("覆盖"), [&] { save_into(world, save_id); }});
  choices.push_back({_("删除"), [&] { delete_slot(save_id); }});
  choices.push_back({_("返回"), [] {}});
  std::vector<std::string> answers;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    // The answer is the position in the list, so it shifts with the entries: delete is 2 when
    // overwriting is offered and 1 when it is not.
    const std::string answer = std::to_string(i);
    Button button(id_index(static_cast<long long>(i)) + choices[i].word, answer, "standard", "onbutton",
                  choices[i].action);
    button.set_width(width);
    button.draw();
    era_print("\n");
    answers.push_back(answer);
  }
  askfor_all(answers);
  clr_cmd();
}

SeeSaveListPanel::SeeSaveListPanel(Cache& world, int width, bool write_save)
    : world_(world), width_(width), write_save_(write_save) {
  const NormalConfig& config = config_normal();
  std::vector<std::pair<std::string, bool>> slots;
  // Slot ids run from "0" to max_save - 1, and each entry carries the same writing permission.
  for (int slot = 0; slot < config.max_save; ++slot) slots.emplace_back(std::to_string(slot), write_save);
  handle_panel_ = std::make_unique<PageHandlePanel<std::pair<std::string, bool>>>(
      std::move(slots),
      [&world](const std::pair<std::string, bool>& entry, int width, bool is_button, bool num_button, int id) {
        return std::make_unique<SaveInfoDraw>(world, entry, width, is_button, num_button, id);
      },
      config.save_page, 1,
      width, true, true, 0, "=-=");
}

void SeeSaveListPanel::draw() {
  while (true) {
    if (back_save_panel(world_) == 1) {
      // Cleared as it is used, otherwise the next opening of the list would close at once.
      back_save_panel(world_) = 0;
      return;
    }
    return_list.clear();
    era_print("\n");
    TitleLineDraw(_("存档列表"), width_).draw();
    // The "auto" line below shows what the slot holds now.
    if (const std::string problem = last_autosave_error(); !problem.empty())
      era_print(_("上一次自动存档失败：") + problem + "\n");

    SaveInfoDraw auto_line(world_, {kAutoSaveId, false}, width_, true, false, 0);
    auto_line.draw();
    era_print("\n");
    // The automatic slot can be loaded or deleted, never written by hand.
    if (auto_line.save_exist_judge) return_list.push_back(kAutoSaveId);
    LineDraw(".", width_).draw();

    handle_panel_->update();
    handle_panel_->draw();
    return_list.insert(return_list.end(), handle_panel_->return_list.begin(), handle_panel_->return_list.end());
    // With writing disabled an empty slot is plain text, so its number is no answer.
    if (!write_save_) {
      // Answers are rows of the page, not slot ids: with 10 to a page, row 3 of page index 1 is
      // slot 13, and if that is empty "3" is removed. The max_save test ends the loop early on a
      // last page that is not full.
      const int first = handle_panel_->now_page * handle_panel_->limit;
      for (int row = 0; row < handle_panel_->limit && first + row < config_normal().max_save; ++row)
        if (!judge_save_file_exist(std::to_string(first + row))) std::erase(return_list, std::to_string(row));
    }

    CenterButton(_("[返回]"), _("返回"), width_).draw();
    era_print("\n");
    return_list.push_back(_("返回"));
    const std::string answer = askfor_all(return_list);
    clr_cmd();
    // Any other answer leads to another pass, which draws the slots as they are after the chosen
    // action.
    if (answer == _("返回")) return;
  }
}

void save_list_panel(Cache& world, bool allow_write) {
  SeeSaveListPanel(world, config_normal().text_width, allow_write).draw();
}

}  // namespace velmora
