#pragma once
// The common shape of everything a screen lays out: an object that reports how many display
// columns it takes and prints itself. Screens add reported widths to place objects side by
// side, so an object may print more than it reports (see NormalDraw).
#include <memory>
#include <vector>

namespace velmora {

class Drawable {
 public:
  virtual ~Drawable() = default;
  // Display columns the object claims in a layout.
  virtual int width() const = 0;
  virtual void draw() = 0;
};

using DrawablePtr = std::unique_ptr<Drawable>;
using DrawList = std::vector<DrawablePtr>;

// Whether the player asked to skip waits (right click, or a screen that moves on by itself).
bool skip_wait();
// Waits for a click or Enter unless waits are skipped, in which case it pauses 1 ms so the
// window still gets to show the text in order.
void wait_for_click();
// For the game's own notices that end a screen (a part not yet open): says, in the notice
// style, that a click or Enter goes on, then waits for it. Waits that the rules of a screen
// fix stay silent.
void wait_with_hint();

}  // namespace velmora
