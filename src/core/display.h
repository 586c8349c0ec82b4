#pragma once
// The display protocol: the logic thread never touches the window. Everything it shows goes
// as a DisplayMessage onto the outgoing queue; everything the player enters comes back as an
// order text on the order queue.
#include <optional>
#include <string>
#include <vector>

#include "core/queue.h"

namespace velmora {

// A list of style names; a single name converts to a one-element list.
struct StyleList : std::vector<std::string> {
  StyleList() = default;
  StyleList(const char* name) : std::vector<std::string>{std::string(name)} {}
  StyleList(std::string name) : std::vector<std::string>{std::move(name)} {}
  StyleList(std::initializer_list<std::string> names) : std::vector<std::string>(names) {}
  StyleList(std::vector<std::string> names) : std::vector<std::string>(std::move(names)) {}
};

struct ContentItem {
  enum class Type { text, cmd };
  Type type = Type::text;
  std::string text;          // the text, or the command's caption
  StyleList style;           // "text": its styles
  std::string num;           // "cmd": the command number (its return text)
  StyleList normal_style;    // "cmd": look when the pointer is elsewhere
  StyleList on_style;        // "cmd": look while the pointer is over it
};

struct StyleDefinition {
  std::string style_name;
  std::string foreground;
  std::string background;
  std::string font;
  int fontsize = 0;
  std::string bold;       // "1" switches the attribute on, anything else leaves it off
  std::string underline;
  std::string italic;
  bool input_line = false;  // the input line takes this style too (the FontConfig row 1)
};

struct DisplayMessage {
  std::vector<ContentItem> content;
  bool clear_cmd = false;       // clear the screen: commands become plain text, then all text goes
  bool clearorder_cmd = false;  // empty the input line
  bool clearcmd_all = false;    // "clearcmd_cmd": "all" — every command becomes plain text
  std::optional<std::string> bgcolor;
  std::optional<StyleDefinition> set_style;
  std::optional<std::string> image_name;
  // A line that advances in place, such as the count of characters made so far: it replaces
  // the previous such line while nothing else has been printed after it. Applied after
  // `content`; a line feed in it is dropped.
  std::optional<std::string> progress_line;
  // The game waits for a click or Enter: a non-empty text is the mark that says so, shown
  // after everything else until the wait ends; an empty text ends the wait. Anything printed
  // meanwhile takes the mark away first, so it never stays in the scroll-back.
  std::optional<std::string> wait_mark;
};

// The two queues of the process.
Queue<DisplayMessage>& display_queue();
Queue<std::string>& order_queue();

void put_queue(DisplayMessage message);
void put_order(std::string order);
std::string get_order();

void era_print(const std::string& text, const StyleList& style = "standard");
// Shows `text` as the advancing line (see DisplayMessage::progress_line). Start it on a line
// of its own and end it with a line feed once the work is done.
void progress_print(const std::string& text);
void image_print(const std::string& image_name);
// Opens (a non-empty mark) or ends (empty) the shown wait; see DisplayMessage::wait_mark.
void wait_mark_print(const std::string& mark);
void clear_screen();
void clear_order();
void set_background(const std::string& color);
void frame_style_def(const std::string& style_name, const std::string& foreground,
                     const std::string& background, const std::string& font, int fontsize,
                     const std::string& bold, const std::string& underline,
                     const std::string& italic, bool input_line = false);
void io_print_cmd(const std::string& cmd_str, const std::string& cmd_number,
                  const StyleList& normal_style = "standard",
                  const StyleList& on_style = "onbutton");
void io_clear_cmd();

}  // namespace velmora
