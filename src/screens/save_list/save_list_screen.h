#pragma once
// The save list: the slot "auto" and pages of numbered slots, each shown by its head, and each
// slot's menu (load, overwrite, delete). The title opens it to load a game; the in-scene
// "读写存档" instruction opens it with writing allowed as well. It is not a registered screen:
// the caller runs it and goes on when it closes, which is after "返回" or a load.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/world_fwd.h"
#include "ui/page_panel.h"

namespace velmora {

// One slot line, as a page item: the entry is (save id, writing allowed); `world` is what the
// slot's menu saves and loads.
class SaveInfoDraw : public PageHandleDrawType {
 public:
  SaveInfoDraw(Cache& world, const std::pair<std::string, bool>& text, int width, bool is_button,
               bool num_button, int button_id);
  Cache& world;
  std::string save_id;
  bool write_save = false;
  bool save_exist_judge = false;
  void draw() override;
};

// The text of a slot line without its button id: "空存档位", the head, or why it is unreadable.
std::string save_slot_label(const std::string& save_id);

// The slot's menu, run when its line is chosen (an empty slot is saved into at once).
void draw_save_handle(Cache& world, const std::string& save_id, bool write_save, int width);

class SeeSaveListPanel {
 public:
  SeeSaveListPanel(Cache& world, int width, bool write_save);
  // Passes of the list until "返回" or a load closes it.
  void draw();
  std::vector<std::string> return_list;

 private:
  Cache& world_;
  int width_;
  bool write_save_;
  std::unique_ptr<PageHandlePanel<std::pair<std::string, bool>>> handle_panel_;
};

void save_list_panel(Cache& world, bool allow_write);

}  // namespace velmora
