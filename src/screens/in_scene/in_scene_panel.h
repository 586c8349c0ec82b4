#pragma once
// The in-scene screen, the game's home: the time and place, the characters met here, the
// player beside the chosen target, and the instructions that may be given now.
#include <memory>
#include <string>
#include <vector>

#include "core/world_fwd.h"
#include "core/registry.h"
#include "instruct/instructs.h"
#include "ui/page_panel.h"

namespace velmora {

// Keeps the player's target among `list`: the first of the list when the target is not in
// it, none when the list is empty.
void update_scene_target(Cache& world, const std::vector<int>& list);

class InScenePanel {
 public:
  InScenePanel(const Registry& registry, Cache& world, int width);
  // Passes of the screen until the current panel is no longer IN_SCENE; while the player is
  // dead, only the death notice is shown.
  void draw();

 private:
  // One pass: draws, waits for one answer and acts on it.
  void draw_pass();
  void draw_heads(int target);
  void draw_bodies(int target);
  void draw_clothing(int target);
  void draw_status(int target);

  const Registry& registry_;
  Cache& world_;
  int width_ = 0;
  // Kept over the passes of one visit, so the page the player turned to stays.
  std::unique_ptr<PageHandlePanel<int>> characters_;
};

// The screen of panel IN_SCENE.
void in_scene_panel(const Registry& registry, Cache& world);

// The screens the instructions open in place (the information viewer and the save list), and
// how the timed ones advance the world.
InstructServices in_scene_instruct_services(WorldAdvance advance);

}  // namespace velmora
