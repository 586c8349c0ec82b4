/*
 * Connects the game to its front-end through two process-wide queues: display messages go out on
 * one and the player's orders come back on the other. The printing and clearing functions each
 * fill one aspect of a fresh DisplayMessage and queue it, so nothing is shown until the front-end
 * applies it, for example through ConsoleModel::apply.
 */
#include "core/display.h"

namespace velmora {

Queue<DisplayMessage>& display_queue() {
  static Queue<DisplayMessage> queue;
  return queue;
}

Queue<std::string>& order_queue() {
  static Queue<std::string> queue;
  return queue;
}

void put_queue(DisplayMessage message) { display_queue().put(std::move(message)); }

void put_order(std::string order) { order_queue().put(std::move(order)); }

// An empty result means either that no order was waiting or that the player sent an empty line;
// ConsoleModel::send_input posts both kinds of line.
std::string get_order() { return order_queue().try_get().value_or(std::string()); }

void era_print(const std::string& text, const StyleList& style) {
  DisplayMessage message;
  ContentItem item;
  item.type = ContentItem::Type::text;
  item.text = text;
  item.style = style;
  message.content.push_back(std::move(item));
  put_queue(std::move(message));
}

// ConsoleModel replaces the previous progress text while it is still last, so "10%" then "20%"
// leaves just "20%".
void progress_print(const std::string& text) {
  DisplayMessage message;
  message.progress_line = text;
  put_queue(std::move(message));
}

// An empty mark takes away the one on show without adding another.
void wait_mark_print(const std::string& mark) {
  DisplayMessage message;
  message.wait_mark = mark;
  put_queue(std::move(message));
}

void image_print(const std::string& image_name) {
  DisplayMessage message;
  message.image_name = image_name;
  put_queue(std::move(message));
}

void clear_screen() {
  DisplayMessage message;
  message.clear_cmd = true;
  put_queue(std::move(message));
}

void clear_order() {
  DisplayMessage message;
  message.clearorder_cmd = true;
  put_queue(std::move(message));
}

void set_background(const std::string& color) {
  DisplayMessage message;
  message.bgcolor = color;
  put_queue(std::move(message));
}

void frame_style_def(const std::string& style_name, const std::string& foreground,
                     const std::string& background, const std::string& font, int fontsize,
                     const std::string& bold, const std::string& underline,
                     const std::string& italic, bool input_line) {
  DisplayMessage message;
  message.set_style = StyleDefinition{style_name, foreground, background, font, fontsize,
                                      bold,       underline,  italic,     input_line};
  put_queue(std::move(message));
}

// Reusing a number that is still live turns its older caption into plain text.
void io_print_cmd(const std::string& cmd_str, const std::string& cmd_number,
                  const StyleList& normal_style, const StyleList& on_style) {
  DisplayMessage message;
  ContentItem item;
  item.type = ContentItem::Type::cmd;
  item.text = cmd_str;
  item.num = cmd_number;
  item.normal_style = normal_style;
  item.on_style = on_style;
  message.content.push_back(std::move(item));
  put_queue(std::move(message));
}

// Captions stay readable as plain text, whereas clear_screen removes them.
void io_clear_cmd() {
  DisplayMessage message;
  message.clearcmd_all = true;
  put_queue(std::move(message));
}

}  // namespace velmora
