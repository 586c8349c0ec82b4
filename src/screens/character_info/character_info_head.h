#pragma once
// The header of a character: who it is beside the health bar, what it is doing beside the
// stamina bar. The in-scene screen takes the four cells and lays them out its own way.
#include <string>
#include <vector>

#include "core/world_fwd.h"
#include "ui/drawable.h"

namespace velmora {

// "No.7: 名字 女 陌生人" for someone else, without the relation for the player.
std::string character_identity_text(const Cache& cache, int character_id);
// The goal the character pursues, or else the name of its current status.
std::string character_doing_text(const Character& character);

class CharacterInfoHead : public Drawable {
 public:
  CharacterInfoHead(const Cache& world, int character_id, int width);
  // Two rows, each a text cell then a bar cell, each cell half the width.
  std::vector<DrawList> draw_list;
  int width() const override { return width_; }
  // Each row followed by a line feed.
  void draw() override;

 private:
  int width_ = 0;
};

}  // namespace velmora
