/*
 * Turns a PageEntry into a drawable list item. The constructors build the caption and store the
 * answer and action; draw then picks a plain text or a button according to is_button.
 */
#include "ui/entry_draw.h"

#include "core/text.h"
#include "ui/button.h"
#include "ui/text_draw.h"

namespace velmora {

LeftEntryDraw::LeftEntryDraw(const PageEntry& entry, int width, bool is_button, bool num_button, int button_id)
    : PageHandleDrawType(width, is_button, num_button, button_id), action_(entry.action) {
  caption_ = num_button ? id_index(button_id) + entry.text : entry.text;
  // draw_text is a second copy for the paged list to change, while caption_ stays as built here.
  draw_text = caption_;
  button_return = entry.answer;
}

void LeftEntryDraw::draw() {
  // The paged list centres draw_text; a left-aligned entry keeps its own caption instead.
  if (!is_button) {
    LeftDraw(cut_text(caption_, width_), width_, "onbutton").draw();
    return;
  }
  // A numbered entry is answered by its plain number: id 7 answers to "7", and entry.answer is
  // then unused.
  const std::string answer = num_button ? std::to_string(button_id) : button_return;
  LeftButton(caption_, answer, width_, "standard", "onbutton", action_).draw();
}

CenterEntryDraw::CenterEntryDraw(const PageEntry& entry, int width, bool is_button, bool num_button, int button_id)
    : PageHandleDrawType(width, is_button, num_button, button_id), action_(entry.action) {
  draw_text = num_button ? id_index(button_id) + entry.text : entry.text;
  button_return = entry.answer;
}

void CenterEntryDraw::draw() {
  if (!is_button) {
    NormalDraw(draw_text, width_, "onbutton").draw();
    return;
  }
  const std::string answer = num_button ? std::to_string(button_id) : button_return;
  // Draws draw_text rather than a private copy, so the centring done by the paged list shows.
  Button button(draw_text, answer, "standard", "onbutton", action_);
  button.set_width(width_);
  button.draw();
}

}  // namespace velmora
