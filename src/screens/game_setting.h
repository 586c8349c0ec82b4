#pragma once
// The settings screen: the language of the next start and the adult-content switch.
#include <memory>
#include <string>
#include <vector>

#include "core/world_fwd.h"
#include "ui/button_panel.h"

namespace velmora {

// The body of one settings tab: draws its choices and acts on one of its own answers.
class SettingTabPanel {
 public:
  virtual ~SettingTabPanel() = default;
  virtual void draw() = 0;
  virtual void choose(const std::string& answer) = 0;
  std::vector<std::string> return_list;
};

// Lists the languages; choosing one stores it for the next start.
class SystemLanguageSettingPanel : public SettingTabPanel {
 public:
  explicit SystemLanguageSettingPanel(int width) : width_(width) {}
  void draw() override;
  void choose(const std::string& answer) override;

 private:
  int width_;
  OneMessageAndSingleColumnButton menu_;
};

// Offers to switch adult content on or off; the change applies at once and is stored.
class SystemNSFWSettingPanel : public SettingTabPanel {
 public:
  explicit SystemNSFWSettingPanel(int width) : width_(width) {}
  void draw() override;
  void choose(const std::string& answer) override;

 private:
  int width_;
};

class GameSettingPanel {
 public:
  explicit GameSettingPanel(int width);
  // One pass: title, tab bar, the current tab's body, "[返回]", then one answer acted upon
  // ("返回" goes back to the title of `world`).
  void draw(Cache& world);
  // Makes `panel_type` (a tab's source name) current and clears the bound commands.
  void change_panel(const std::string& panel_type);
  const std::string& now_panel() const { return now_panel_; }

 private:
  int width_;
  std::string now_panel_;
};

// The screen function of the settings: stays until "返回" leads back to the title.
void game_setting_flow(Cache& world);

}  // namespace velmora
