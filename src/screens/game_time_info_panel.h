#pragma once
// The time information line at the top of the in-scene screen: date and week day, season,
// the solar term on the day one begins, the sun's phase, the moon at night, and whether the
// player has school today, and the lesson while the player is in one.
#include <string>

#include "core/world_fwd.h"
#include "ui/drawable.h"
#include "ui/text_draw.h"

namespace velmora {

class GameTimeInfoPanel : public Drawable {
 public:
  // Reads the world as it is now; the line is centred in `width` when drawn.
  GameTimeInfoPanel(Cache& world, int width);

  // The display width the pieces take together (not the centring width), so a screen can
  // put more text beside the line.
  int width() const override { return length_; }
  // Prints the line centred in its width, without a line feed.
  void draw() override { line_.draw(); }

 private:
  void add(std::string text, StyleList style = "standard");

  int width_ = 0;
  int length_ = 0;
  CenterMergeDraw line_;
};

}  // namespace velmora
