/*
 * Draws the settings screen as a row of tabs above the body of the current one, and applies the
 * answer. Each pass builds the body anew from the current tab, draws it, waits for one answer and
 * sends that answer back to the same body object. The tab survives between passes in
 * GameSettingPanel, and the flow repeats until the screen's panel id changes.
 */
#include "screens/game_setting.h"

#include "core/catalogue.h"
#include "core/commands.h"
#include "core/config.h"
#include "core/registry.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "ui/button.h"
#include "ui/line_draw.h"
#include "ui/text_draw.h"

namespace velmora {

namespace {

// Tabs in bar order, by source text; shown and answered in the running language.
const std::vector<std::string>& tab_names() {
  // The first entry is the tab open at the start. These source texts are also what now_panel_ is
  // compared with, so they stay untranslated here.
  static const std::vector<std::string> names = {"语言", "NSFW"};
  return names;
}

}  // namespace

void SystemLanguageSettingPanel::draw() {
  std::vector<std::string> names;
  for (const auto& [cid, language] : game_data().config_system_language)
    names.push_back(language.name);
  menu_.set(names, _("请选择需要切换的语言"), 0);
  menu_.draw();
  // The menu is a member because choose() later looks the answer up in it; draw() must therefore
  // run first on the same object.
  return_list = menu_.returns();
}

void SystemLanguageSettingPanel::choose(const std::string& answer) {
  auto chosen = menu_.return_list.find(answer);
  // An answer the menu does not know, or a language without a code, changes nothing and shows no
  // message.
  if (chosen == menu_.return_list.end()) return;
  const auto& codes = game_data().config_system_language_data;
  auto code = codes.find(chosen->second);
  if (code == codes.end()) return;
  change_normal_config("language", code->second);
  LeftDraw(_("请重启游戏以让设置生效"), width_).draw();
  era_print("\n");
}

void SystemNSFWSettingPanel::draw() {
  OneMessageAndSingleColumnButton menu;
  std::string message =
      config_normal().nsfw ? _("是否关闭NSFW内容") : _("是否开启NSFW内容");
  menu.set({_("切换")}, message, 0);
  menu.draw();
  return_list = menu.returns();
}

void SystemNSFWSettingPanel::choose(const std::string& answer) {
  // The menu has a single button, numbered from 0, so "0" is the one answer that toggles.
  if (answer != "0") return;
  int now = config_normal().nsfw ? 0 : 1;
  change_normal_config("nsfw", static_cast<long long>(now));
  // The running configuration is set as well, so the next draw already asks the opposite question.
  config_normal().nsfw = now;
}

GameSettingPanel::GameSettingPanel(int width) : width_(width), now_panel_(tab_names().front()) {}

void GameSettingPanel::change_panel(const std::string& panel_type) {
  now_panel_ = panel_type;
  clr_cmd();
}

void GameSettingPanel::draw(Cache& world) {
  TitleLineDraw(_("游戏设置"), width_).draw();

  std::vector<std::string> answers;
  for (const auto& tab : tab_names()) {
    std::string shown = _(tab);
    bool current = tab == now_panel_;
    // The current tab swaps its two styles, which makes it stand out without the pointer on it.
    // The action carries its own copy of the tab's source text, as the answer is the translated
    // one.
    CenterButton button("[" + shown + "]", shown, 8, current ? "onbutton" : "standard",
                        current ? "standard" : "onbutton", [this, tab] { change_panel(tab); });
    button.draw();
    answers.push_back(shown);
  }
  era_print("\n");
  LineDraw("-.-", width_).draw();

  // Lives until the end of the pass, so the answer reaches the object that offered it.
  std::unique_ptr<SettingTabPanel> body;
  if (now_panel_ == "NSFW")
    body = std::make_unique<SystemNSFWSettingPanel>(width_);
  else
    body = std::make_unique<SystemLanguageSettingPanel>(width_);
  body->draw();
  answers.insert(answers.end(), body->return_list.begin(), body->return_list.end());

  const std::string back = _("返回");
  CenterButton(_("[返回]"), back, width_).draw();
  era_print("\n");
  answers.push_back(back);

  std::string answer = askfor_all(answers);
  // Leaving only changes the panel id; the loop in game_setting_flow sees that and ends.
  if (answer == back) {
    now_panel_id(world) = TITLE;
  } else {
    bool is_tab = false;
    // A tab's answer is kept from the body, since switching is the work of the button's action.
    // The new tab appears on the next pass.
    for (const auto& tab : tab_names()) is_tab = is_tab || answer == _(tab);
    if (!is_tab) body->choose(answer);
  }
  clr_cmd();
}

void game_setting_flow(Cache& world) {
  // One panel serves the whole loop, which is how the chosen tab carries over from one draw to the
  // next.
  GameSettingPanel panel(config_normal().text_width);
  while (now_panel_id(world) == GAME_SETTING) panel.draw(world);
}

}  // namespace velmora
