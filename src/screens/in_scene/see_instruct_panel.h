#pragma once
// The lower part of the in-scene screen: the row of instruction types the player shows or
// hides, and the grid of the instructions that may be given now.
#include <string>
#include <vector>

#include "core/world_fwd.h"
#include "core/registry.h"
#include "ui/drawable.h"

namespace velmora {

// Rows per column of the instruction grid for `count` instructions: the smallest r from 1 to
// count - 1 with r x r >= count, or 1 when there is none. The grid thus stays about square.
int instruct_column_height(int count);
// `ids` cut into columns of that height, the last column holding the rest.
std::vector<std::vector<int>> instruct_columns(const std::vector<int>& ids);

// Fills an empty type filter with every type of the InstructType table hidden, then shows
// the dialogue type, so a new player sees what to say before anything else.
void init_instruct_filter(Cache& world);

// The instructions offered now, ascending: those of every shown type whose premises all hold
// for the player. Each premise is judged once, however many instructions name it.
std::vector<int> offered_instructs(const Registry& registry, Cache& world);

class SeeInstructPanel : public Drawable {
 public:
  SeeInstructPanel(const Registry& registry, Cache& world, int width);
  // Command texts of the filter buttons and the offered instructions, after draw().
  std::vector<std::string> return_list;

  int width() const override { return width_; }
  void draw() override;
  // Shows a hidden type, hides a shown one.
  void change_filter(int instruct_type);
  void handle_instruct(int instruct_id);

 private:
  void draw_filter();
  void draw_grid();

  const Registry& registry_;
  Cache& world_;
  int width_ = 0;
};

}  // namespace velmora
