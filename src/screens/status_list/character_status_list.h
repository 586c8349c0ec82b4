#pragma once
// The population monitor: every living and every dead character of the world, what the
// living are doing and where, how and when the dead died; choosing one walks the player to
// where that character is.
#include <string>
#include <vector>

#include "core/world_fwd.h"
#include "world/character_move.h"

namespace velmora {

struct Registry;

class CharacterStatusListPanel {
 public:
  // The two lists are taken now and not refreshed while the screen stays open.
  CharacterStatusListPanel(Cache& cache, int width, AdvanceMinutes advance);
  // Runs passes while the monitor is the current panel.
  void draw();
  void draw_pass();

  const std::vector<int>& living() const { return living_; }
  const std::vector<int>& dead() const { return dead_; }

 private:
  Cache& cache_;
  int width_;
  AdvanceMinutes advance_;
  std::vector<int> living_;
  std::vector<int> dead_;
  bool show_dead_ = false;
  int now_page_ = 0;
};

// What a living character is doing: the text of the goal it chose in the current slice; else
// the name of the activity it is busy with; else "发呆中".
std::string character_doing_text(const Cache& cache, int character_id);
// A moment of game time as "2007-05-13 06:00:00+08:00".
std::string death_time_text(long long time);
// The entry text after its number: name, sex, age and either what it does or how and when it
// died, then its place.
std::string character_status_entry_text(const Cache& cache, int character_id);

// The screen of panel VIEW_CHARACTER_STATUS_LIST.
void character_status_list_panel(Cache& world, const WorldAdvance& advance);

}  // namespace velmora
