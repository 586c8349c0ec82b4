#include "core/console_model.h"

#include <algorithm>

#include "core/window_input.h"

namespace velmora {

namespace {

int count_line_feeds(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

std::string image_id_for_file(const std::string& file_name) {
  const auto last = file_name.find_last_not_of(".png");
  return last == std::string::npos ? std::string() : file_name.substr(0, last + 1);
}

ConsoleModel::ConsoleModel(WindowInput& input, std::function<void(std::string)> post_order,
                           int text_hight)
    : shared_(input), post_order_(std::move(post_order)), text_hight_(text_hight) {}

void ConsoleModel::apply(const DisplayMessage& message) {
  // The wait mark always stands last: it goes before anything else is shown, and when the
  // wait ends.
  if (message.wait_mark || message.clear_cmd || message.image_name || !message.content.empty() ||
      message.progress_line)
    end_wait_mark();
  // Anything shown after the advancing line ends it; an empty message changes nothing.
  if (message.clear_cmd || message.image_name || !message.content.empty()) progress_open_ = false;
  if (message.clear_cmd) {
    make_all_plain();
    runs_.clear();
    line_feeds_ = 0;
    view().clear_text();
  }
  if (message.clearorder_cmd) {
    input_.clear();
    view().clear_input();
  }
  if (message.clearcmd_all) make_all_plain();
  if (message.bgcolor) view().set_background(*message.bgcolor);
  if (message.set_style) view().define_style(*message.set_style);
  if (message.image_name) {
    runs_.push_back(Run{"", {}, 0, *message.image_name});
    view().append_image(*message.image_name);
  }
  for (const auto& item : message.content) {
    if (item.type == ContentItem::Type::cmd)
      print_command(item);
    else
      append(item);
    if (item.text.find('\n') != std::string::npos) trim_scrollback();
  }
  if (message.progress_line) show_progress(*message.progress_line);
  if (message.wait_mark && !message.wait_mark->empty()) {
    // The mark is shown after the advancing line, which it thereby ends.
    progress_open_ = false;
    wait_mark_ = *message.wait_mark;
    view().show_wait_mark(*wait_mark_, StyleList("notice"));
  }
}

void ConsoleModel::end_wait_mark() {
  if (!wait_mark_) return;
  const std::string mark = std::move(*wait_mark_);
  wait_mark_.reset();
  view().hide_wait_mark(mark);
}

void ConsoleModel::show_progress(std::string text) {
  std::erase(text, '\n');
  const StyleList styles("standard");
  if (progress_open_ && !runs_.empty()) {
    Run& last = runs_.back();
    const std::string old_text = last.text;
    last.text = text;
    view().progress_line(old_text, text, styles);
    return;
  }
  if (text.empty()) return;
  runs_.push_back(Run{text, styles, 0, {}});
  progress_open_ = true;
  view().progress_line("", text, styles);
}

void ConsoleModel::append(const ContentItem& item) {
  if (item.text.empty()) return;
  runs_.push_back(Run{item.text, item.style, 0, {}});
  line_feeds_ += count_line_feeds(item.text);
  view().append_text(item.text, item.style, 0);
}

void ConsoleModel::print_command(const ContentItem& item) {
  // A number is live at most once: the older caption becomes plain text.
  if (command_tags_.count(item.num)) make_plain(item.num);
  const int tag = next_tag_++;
  command_tags_[item.num] = tag;
  tag_numbers_[tag] = item.num;
  tag_looks_[tag] = CommandLook{item.normal_style, item.on_style};
  runs_.push_back(Run{item.text, item.normal_style, tag, {}});
  line_feeds_ += count_line_feeds(item.text);
  view().append_text(item.text, item.normal_style, tag);
}

void ConsoleModel::make_plain(const std::string& number) {
  const auto it = command_tags_.find(number);
  if (it == command_tags_.end()) return;
  const int tag = it->second;
  bool has_range = false;
  for (auto& run : runs_) {
    if (run.tag != tag) continue;
    run.tag = 0;
    run.styles = StyleList("standard");
    has_range = true;
  }
  // A caption already trimmed away is only forgotten.
  if (has_range) view().command_to_plain(tag);
  command_tags_.erase(it);
  tag_numbers_.erase(tag);
  tag_looks_.erase(tag);
}

void ConsoleModel::make_all_plain() {
  while (!command_tags_.empty()) make_plain(command_tags_.begin()->first);
}

void ConsoleModel::trim_scrollback() {
  if (line_feeds_ <= text_hight_ * 10) return;
  // Delete everything before the start of line text_hight*5 (lines counted from 1), that is
  // everything up to and including the (text_hight*5 - 1)th line feed.
  const int to_remove = text_hight_ * 5 - 1;
  if (to_remove <= 0) return;
  int removed = 0;
  while (removed < to_remove && !runs_.empty()) {
    Run& run = runs_.front();
    const int feeds = count_line_feeds(run.text);
    if (removed + feeds < to_remove) {
      removed += feeds;
      runs_.pop_front();
      continue;
    }
    // This run holds the last line feed to go: keep what follows it.
    int seen = 0;
    for (std::size_t i = 0; i < run.text.size(); ++i) {
      if (run.text[i] == '\n' && ++seen == to_remove - removed) {
        run.text.erase(0, i + 1);
        break;
      }
    }
    removed = to_remove;
    if (run.text.empty()) runs_.pop_front();
  }
  line_feeds_ -= removed;
  forget_commands_without_text();
  view().trim_lines(removed);
}

void ConsoleModel::forget_commands_without_text() {
  std::vector<std::string> gone;
  for (const auto& [number, tag] : command_tags_) {
    const bool alive = std::any_of(runs_.begin(), runs_.end(),
                                   [tag = tag](const Run& run) { return run.tag == tag; });
    if (!alive) gone.push_back(number);
  }
  for (const auto& number : gone) {
    const int tag = command_tags_[number];
    command_tags_.erase(number);
    tag_numbers_.erase(tag);
    tag_looks_.erase(tag);
  }
}

void ConsoleModel::send_input() {
  std::string order = input_;
  if (!order.empty()) {
    auto history = shared_.input_cache.snapshot();
    if (static_cast<int>(history.size()) >= history_limit)
      history.erase(history.begin(), history.begin() + (history.size() - history_limit + 1));
    history.push_back(order);
    shared_.input_cache.assign(std::move(history));
    shared_.input_position = 0;
  }
  input_.clear();
  view().clear_input();
  post_order_(std::move(order));
}

void ConsoleModel::key_up() {
  const auto history = shared_.input_cache.snapshot();
  if (history.empty()) return;
  int position = shared_.input_position;
  if (position == 0) position = static_cast<int>(history.size());
  // The oldest entry is never reached: browsing stops at position 1.
  if (position > 1) {
    --position;
    input_ = history[position];
    view().show_input(input_);
  }
  shared_.input_position = position;
}

void ConsoleModel::key_down() {
  const auto history = shared_.input_cache.snapshot();
  const int count = static_cast<int>(history.size());
  const int position = shared_.input_position;
  if (position == 0) return;
  if (position < count - 1) {
    shared_.input_position = position + 1;
    input_ = history[position + 1];
    view().show_input(input_);
  } else if (position == count - 1) {
    shared_.input_position = 0;
    input_.clear();
    view().show_input(input_);
  }
}

void ConsoleModel::pointer_enter(int tag) {
  const auto look = tag_looks_.find(tag);
  if (look == tag_looks_.end()) return;
  for (auto& run : runs_)
    if (run.tag == tag) run.styles = look->second.on;
  view().restyle_command(tag, look->second.normal, look->second.on);
  shared_.wframe_mouse.mouse_leave_cmd = 0;
}

void ConsoleModel::pointer_leave(int tag) {
  // Leaving always counts, even a caption that was cleared while the pointer rested on it:
  // otherwise clicks on empty space would stay ignored until another command is crossed.
  shared_.wframe_mouse.mouse_leave_cmd = 1;
  const auto look = tag_looks_.find(tag);
  if (look == tag_looks_.end()) return;
  for (auto& run : runs_)
    if (run.tag == tag) run.styles = look->second.normal;
  view().restyle_command(tag, look->second.on, look->second.normal);
  shared_.wframe_mouse.mouse_leave_cmd = 1;
}

void ConsoleModel::click(std::optional<int> tag) {
  // The caption's own binding: a click on a live command sends its number, and only that.
  bool on_command = false;
  if (tag) {
    if (auto number = command_number(*tag)) {
      on_command = true;
      input_ = *number;
      send_input();
    }
  }
  // The window-wide binding: end a wait, or else send the input line (even empty).
  auto& frame = shared_.wframe_mouse;
  if (frame.w_frame_up.load() == 0) {
    frame.w_frame_up = 1;
  } else if (!on_command && frame.mouse_leave_cmd.load() != 0) {
    send_input();
    frame.mouse_leave_cmd = 1;
  }
}

void ConsoleModel::left_click(std::optional<int> tag) { click(tag); }

void ConsoleModel::right_click(std::optional<int> tag) {
  shared_.wframe_mouse.w_frame_skip_wait_mouse = 1;
  click(tag);
}

std::string ConsoleModel::plain_text() const {
  std::string text;
  for (const auto& run : runs_) text += run.text;
  return text;
}

std::optional<std::string> ConsoleModel::command_number(int tag) const {
  const auto it = tag_numbers_.find(tag);
  if (it == tag_numbers_.end()) return std::nullopt;
  return it->second;
}

}  // namespace velmora
