/*
 * Runs the creation of a new game from the clock to the accepted player. The population is
 * generated once and copied, then a loop asks for the player's details, settles the world around
 * the answers and shows the result. Acceptance switches to the scene panel, while a refusal puts
 * the copies back and starts the loop again. The steps share the cache and refer to the player by
 * the fixed player id, so populate() must come before the others and before any call of
 * forget_player().
 */
#include "screens/creation/creator_character.h"

#include <algorithm>
#include <cctype>

#include "character/character_generation.h"
#include "character/new_world.h"
#include "core/behavior_ids.h"
#include "core/catalogue.h"
#include "core/character_record.h"
#include "core/commands.h"
#include "core/config.h"
#include "core/place_records.h"
#include "core/registry.h"
#include "core/rng.h"
#include "core/town_records.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "screens/character_info/info_panel.h"
#include "screens/creation/creation_questions.h"
#include "ui/button_panel.h"
#include "ui/fill_text.h"
#include "ui/line_draw.h"
#include "ui/text_panel.h"
#include "world/calendar.h"

namespace velmora {

namespace {

// Progress is shown about a hundred times over a whole run, whatever its size: enough to see
// it move, few enough that the window never queues a backlog of lines.
bool worth_showing(int done, int total) {
  // The step is at least 1, which keeps small totals from dividing by zero: 30 reports each item,
  // 250 every second one. The final item is reported even when it is off the step.
  const int step = std::max(1, total / 100);
  return done == total || done % step == 0;
}

bool is_decimal(const std::string& text) {
  // The parameter is an unsigned char because isdigit is undefined for negative values, which the
  // bytes of UTF-8 text can be.
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

CreatorCharacterFlow::CreatorCharacterFlow(Cache& cache, int width) : cache_(cache), width_(width) {}

void CreatorCharacterFlow::run() {
  init_time(cache_, config_normal());
  populate();
  // The clock and the population stay outside the loop, so another attempt repeats only the
  // questions and the set-up.
  while (true) {
    ask_player();
    settle_player();
    if (confirm()) {
      now_panel_id(cache_) = IN_SCENE;
      return;
    }
    forget_player();
  }
}

void CreatorCharacterFlow::populate() {
  era_print("\n");
  populate_new_world(cache_, population_settings_from_config(), [](int done, int total) {
    if (worth_showing(done, total))
      progress_print(fill_text(_("正在生成角色：{now}/{total}"),
                               {{"now", std::to_string(done)}, {"total", std::to_string(total)}}));
  });
  era_print("\n");
  // Full copies, taken before any answer is written. The order must match the members of
  // Populated.
  populated_ = {character_data(cache_), scene_data(cache_), no_character_scene_set(cache_),
                classroom_students_data(cache_)};
}

void CreatorCharacterFlow::forget_player() {
  // Copied back and not moved, so that the saved state can serve any number of refusals. The
  // containers are replaced as a whole, and references to a character or scene taken earlier must
  // not be used afterwards.
  character_data(cache_) = populated_.character_data;
  scene_data(cache_) = populated_.scene_data;
  no_character_scene_set(cache_) = populated_.no_character_scene_set;
  classroom_students_data(cache_) = populated_.classroom_students_data;
}

int CreatorCharacterFlow::ask_choice(const std::string& prompt, const std::vector<std::string>& answers) {
  era_print("\n");
  LineDraw("=", width_).draw();
  OneMessageAndSingleColumnButton panel;
  panel.set(answers, prompt);
  panel.draw();
  const std::string answer = askfor_all(panel.returns());
  clr_cmd();
  // Callers read the number as a position in the answers, counted from 0. The conversion relies on
  // the panel offering only numeric answers.
  return std::stoi(answer);
}

std::string CreatorCharacterFlow::ask_name(const std::string& prompt, bool nickname) {
  while (true) {
    era_print("\n");
    LineDraw("=", width_).draw();
    AskForOneMessage ask;
    ask.set(prompt, kPlayerNameColumns);
    std::string text = ask.draw();
    // Only a full name is checked against names already in use; a nickname may repeat one.
    const NameRefusal refusal = judge_player_name(cache_, text, !nickname);
    if (refusal == NameRefusal::kNone) return text;
    era_print(name_refusal_message(refusal, nickname));
  }
}

std::string CreatorCharacterFlow::nick_name_text(const std::string& pattern) const {
  // Reads the nickname from the record at the moment of the call, so it must have been stored
  // before a prompt is filled.
  return fill_text(pattern, {{"character_nick_name", character_data(cache_).at(kPlayerCharacterId).nick_name}});
}

void CreatorCharacterFlow::ask_player() {
  Character& player = character_data(cache_).at(kPlayerCharacterId);
  player.name = ask_name(_("请问能告诉我你的名字吗？"), false);
  player.nick_name = ask_name(fill_text(_("该怎么称呼{character_name}好呢？"), {{"character_name", player.name}}), true);

  std::vector<std::string> sexes;
  for (const auto& [cid, row] : game_data().config_sex_tem) sexes.push_back(row.name);
  const int rows = static_cast<int>(sexes.size());
  // The random choice comes after the table rows: with 4 rows, answers 0 to 3 name a sex and 4
  // draws one of them.
  sexes.push_back(_("随机"));
  const int sex = ask_choice(nick_name_text(_("那么{character_nick_name}的性别是？")), sexes);
  player.sex = sex < rows ? sex : static_cast<int>(random_int(0, rows - 1));

  ask_details();
}

void CreatorCharacterFlow::ask_details() {
  const int answer = ask_choice(
      nick_name_text(_("是否需要设置详细属性呢？将会随机抽取十道题目供{character_nick_name}进行选择。")),
      {_("是"), _("否")});
  // Declining leaves age, weight and natures untouched by any question.
  if (answer != 0) return;
  // Kept in a variable because the loop holds references into it while each question is asked.
  const std::vector<CreationQuestion> questions = creation_questions();
  for (int index : draw_creation_questions(static_cast<int>(questions.size()))) {
    const CreationQuestion& question = questions[static_cast<std::size_t>(index)];
    const int chosen = ask_choice(nick_name_text(question.prompt), question.answers);
    apply_creation_answer(character_data(cache_).at(kPlayerCharacterId), question, chosen);
  }
}

void CreatorCharacterFlow::settle_player() {
  init_attr(cache_, kPlayerCharacterId);
  // Here each reported step is printed, without the thinning that populate() applies.
  game_start(cache_, [](int done, int total) {
    progress_print(fill_text(_("正在布置世界：{now}/{total}"),
                             {{"now", std::to_string(done)}, {"total", std::to_string(total)}}));
  });
  era_print("\n");
}

bool CreatorCharacterFlow::confirm() {
  // Made once outside the loop, so that the page the player has turned to is still there when the
  // panel is drawn again.
  SeeCharacterInfoPanel panel(cache_, kPlayerCharacterId, width_);
  while (true) {
    era_print("\n");
    panel.draw();
    LineDraw("~", width_).draw();
    // The two answers are numbered after the panel's own numbered buttons.
    int start = 0;
    // Answers that are not plain numbers are passed over. If the panel returns "0", "1" and "4",
    // start becomes 5, so accepting is 5 and starting over is 6; with no numbers at all they are 0
    // and 1.
    for (const std::string& answer : panel.return_list)
      if (is_decimal(answer)) start = std::max(start, std::stoi(answer) + 1);
    OneMessageAndSingleColumnButton ask;
    ask.set({_("就这样开始新的人生吧"), _("重头再来一次")}, _("就这样了可以吗?"), start);
    ask.draw();
    // Both sets of answers are accepted together, which keeps the panel's buttons usable while the
    // question stands.
    std::vector<std::string> answers = panel.return_list;
    for (const std::string& answer : ask.returns()) answers.push_back(answer);
    const std::string answer = askfor_all(answers);
    clr_cmd();
    if (answer == std::to_string(start)) return true;
    if (answer == std::to_string(start + 1)) return false;
    // A page button: its action already turned the page; show it again.
  }
}

void creator_character_panel(Cache& world) { CreatorCharacterFlow(world, config_normal().text_width).run(); }

}  // namespace velmora
