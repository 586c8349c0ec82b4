#pragma once
// Ready-made entries for paged lists whose items are plain captions with an action: a
// left-aligned button (numbered or answered by its own text) and a centred one. Screens put
// the caption, the answer and what choosing it does into a PageEntry and need no item class
// of their own.
#include <string>

#include "core/commands.h"
#include "ui/page_panel.h"

namespace velmora {

struct PageEntry {
  std::string text;    // the caption, without any number
  std::string answer;  // the command when the list is not numbered
  CommandAction action;
};

// "[007]caption" (or the bare caption when the list is not numbered) left-aligned in the
// entry width, cut with "~" when wider. Shown without a command when it is not a button.
class LeftEntryDraw : public PageHandleDrawType {
 public:
  LeftEntryDraw(const PageEntry& entry, int width, bool is_button, bool num_button, int button_id);
  void draw() override;

 private:
  std::string caption_;
  CommandAction action_;
};

// The caption centred in the entry width, answered by its own text (or its number).
class CenterEntryDraw : public PageHandleDrawType {
 public:
  CenterEntryDraw(const PageEntry& entry, int width, bool is_button, bool num_button, int button_id);
  void draw() override;

 private:
  CommandAction action_;
};

}  // namespace velmora
