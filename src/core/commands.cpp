#include "core/commands.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <condition_variable>
#include <mutex>

#include "core/cache.h"
#include "core/catalogue.h"

namespace velmora {

namespace {

// The logic thread's input waits, observed by front-ends and tests. Taking an order and
// leaving the waiting state happen under one lock, so "idle" never shows while an order
// is still being acted upon.
struct InputWaits {
  std::mutex mutex;
  std::condition_variable changed;
  InputWaitState state;
};

InputWaits& input_waits() {
  static InputWaits waits;
  return waits;
}

std::function<void()>& focus_handler() {
  static std::function<void()> handler;
  return handler;
}

// The value of one decimal digit character (ASCII or full-width), or -1.
int digit_value(const std::string& text, std::size_t& pos) {
  const unsigned char c = static_cast<unsigned char>(text[pos]);
  if (c >= '0' && c <= '9') {
    ++pos;
    return c - '0';
  }
  // Full-width digits U+FF10..U+FF19 are EF BC 90..99 in UTF-8.
  if (c == 0xEF && pos + 2 < text.size() && static_cast<unsigned char>(text[pos + 1]) == 0xBC) {
    const unsigned char last = static_cast<unsigned char>(text[pos + 2]);
    if (last >= 0x90 && last <= 0x99) {
      pos += 3;
      return last - 0x90;
    }
  }
  return -1;
}

}  // namespace

OrderedMap<std::string, CommandAction>& cmd_map() {
  static OrderedMap<std::string, CommandAction> map;
  return map;
}

OrderedMap<std::string, std::string>& cmd_captions() {
  static OrderedMap<std::string, std::string> captions;
  return captions;
}

void bind_cmd(const std::string& cmd_number, CommandAction cmd_func) {
  cmd_map()[cmd_number] = std::move(cmd_func);
}

void print_cmd(const std::string& cmd_str, const std::string& cmd_number, CommandAction cmd_func,
               const StyleList& normal_style, const StyleList& on_style) {
  bind_cmd(cmd_number, std::move(cmd_func));
  // As in the window, the later caption of a number is the one that counts.
  cmd_captions()[cmd_number] = cmd_str;
  io_print_cmd(cmd_str, cmd_number, normal_style, on_style);
}

namespace {

// The digits at the start of `text` up to `close` ("[009]返回", "3:高一(3)班"), as a number.
std::optional<std::pair<std::string, std::string>> leading_number(const std::string& text) {
  const bool bracketed = !text.empty() && text.front() == '[';
  const std::size_t first = bracketed ? 1 : 0;
  const std::size_t close = text.find(bracketed ? ']' : ':', first);
  if (close == std::string::npos || close == first) return std::nullopt;
  const std::string number = normalize_order_digits(text.substr(first, close - first));
  if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  std::string rest = trim_order(text.substr(close + 1));
  if (rest.empty()) return std::nullopt;
  return std::make_pair(number, std::move(rest));
}

// Whether one pair of brackets holds the whole text ("[常用]", not "[000]闲聊" or "[a][b]").
bool wrapped_in_brackets(const std::string& text) {
  if (text.size() < 2 || text.front() != '[' || text.back() != ']') return false;
  int depth = 0;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '[') ++depth;
    if (text[i] == ']' && --depth == 0) return false;
  }
  return true;
}

// The text without a last ":" part that starts with a digit: the walking minutes of a place.
std::optional<std::string> without_minutes(const std::string& text) {
  const auto colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return std::nullopt;
  const std::string tail = trim_order(text.substr(colon + 1));
  if (tail.empty() || tail.front() < '0' || tail.front() > '9') return std::nullopt;
  std::string head = trim_order(text.substr(0, colon));
  if (head.empty()) return std::nullopt;
  return head;
}

}  // namespace

std::vector<std::string> caption_forms(const std::string& caption) {
  std::vector<std::string> forms;
  const auto add = [&forms](const std::string& form) {
    if (!form.empty() && std::find(forms.begin(), forms.end(), form) == forms.end()) forms.push_back(form);
  };
  std::string text = trim_order(caption);
  add(text);
  if (wrapped_in_brackets(text)) {
    text = trim_order(text.substr(1, text.size() - 2));
    add(text);
  }
  std::optional<std::string> number;
  if (auto numbered = leading_number(text)) {
    number = numbered->first;
    text = numbered->second;
    add(text);
  }
  if (auto bare = without_minutes(text)) add(*bare);
  if (number) add(*number);
  return forms;
}

std::optional<std::string> answer_for_caption(const std::string& order, const std::vector<std::string>& input_list) {
  const std::vector<std::string> typed = caption_forms(order);
  if (typed.empty()) return std::nullopt;
  // The answer whose caption needs the fewest parts left out to meet what was typed; two of
  // them equally close leave the choice to the player.
  std::optional<std::string> best;
  std::size_t best_distance = std::string::npos;
  bool tie = false;
  for (const std::string& answer : input_list) {
    const auto caption = cmd_captions().find(answer);
    if (caption == cmd_captions().end()) continue;
    const std::vector<std::string> shown = caption_forms(caption->second);
    std::size_t distance = std::string::npos;
    for (std::size_t i = 0; i < typed.size(); ++i)
      for (std::size_t j = 0; j < shown.size(); ++j)
        if (typed[i] == shown[j]) distance = std::min(distance, i + j);
    if (distance == std::string::npos) continue;
    if (distance < best_distance) {
      best = answer;
      best_distance = distance;
      tie = false;
    } else if (distance == best_distance && answer != *best) {
      tie = true;
    }
  }
  if (tie) return std::nullopt;
  return best;
}

void pcmd(const std::string& cmd_str, const std::string& cmd_id, CommandAction cmd_func,
          const StyleList& normal_style, const StyleList& on_style) {
  print_cmd(cmd_str, cmd_id, std::move(cmd_func), normal_style, on_style);
}

void clr_cmd() {
  cmd_map().clear();
  cmd_captions().clear();
  io_clear_cmd();
}

void cmd_clear() { clr_cmd(); }

void set_focus_handler(std::function<void()> handler) { focus_handler() = std::move(handler); }

void focus_cmd() {
  if (focus_handler()) focus_handler()();
}

std::string normalize_order_digits(const std::string& order) {
  if (order.empty()) return order;
  std::string digits;
  for (std::size_t pos = 0; pos < order.size();) {
    const int value = digit_value(order, pos);
    if (value < 0) return order;
    digits += static_cast<char>('0' + value);
  }
  const auto first = digits.find_first_not_of('0');
  return first == std::string::npos ? "0" : digits.substr(first);
}

std::string trim_order(const std::string& order) {
  // ASCII white space and the ideographic space U+3000 (E3 80 80), which a Chinese input
  // method types for the space bar.
  auto space_at_start = [&](std::size_t pos) -> std::size_t {
    if (pos < order.size() && (order[pos] == ' ' || order[pos] == '\t' || order[pos] == '\r' ||
                               order[pos] == '\n'))
      return 1;
    if (order.compare(pos, 3, "\xE3\x80\x80") == 0) return 3;
    return 0;
  };
  auto space_before_end = [&](std::size_t end) -> std::size_t {
    if (end >= 1 && (order[end - 1] == ' ' || order[end - 1] == '\t' || order[end - 1] == '\r' ||
                     order[end - 1] == '\n'))
      return 1;
    if (end >= 3 && order.compare(end - 3, 3, "\xE3\x80\x80") == 0) return 3;
    return 0;
  };
  std::size_t first = 0;
  while (std::size_t width = space_at_start(first)) first += width;
  std::size_t last = order.size();
  while (last > first) {
    const std::size_t width = space_before_end(last);
    if (width == 0) break;
    last -= width;
  }
  return order.substr(first, last - first);
}

std::string order_deal(bool print_order, bool donot_return_null_str) {
  // The logic thread's safe point: while it waits, the world is whole and others may copy it.
  WorldUnlockWhileWaiting unlocked;
  auto& waits = input_waits();
  auto& frame = window_input(cache()).wframe_mouse;
  {
    std::lock_guard lock(waits.mutex);
    ++waits.state.waits_begun;
  }
  while (true) {
    if (!donot_return_null_str && frame.w_frame_up.load() != 0) {
      std::lock_guard lock(waits.mutex);
      waits.state.waiting = false;
      return {};
    }
    std::optional<std::string> order;
    {
      std::lock_guard lock(waits.mutex);
      order = order_queue().try_get();
      waits.state.waiting = !order.has_value();
    }
    waits.changed.notify_all();
    if (!order) {
      // Sleeps up to 10 ms but wakes as soon as an order arrives.
      order_queue().wait_nonempty_for(std::chrono::milliseconds(10));
      continue;
    }
    // " 2 " is the choice 2 to a player; the spaces come from the input line, not the game.
    const std::string typed = trim_order(*order);
    if (print_order && !typed.empty()) era_print("\n" + typed + "\n");
    return normalize_order_digits(typed);
  }
}

std::string askfor_str(bool donot_return_null_str, bool print_order) {
  auto& frame = window_input(cache()).wframe_mouse;
  while (true) {
    if (!donot_return_null_str && frame.w_frame_up.load() != 0) {
      frame.w_frame_up = 0;
      return {};
    }
    std::string order = order_deal(print_order, donot_return_null_str);
    if (!donot_return_null_str || !order.empty()) return order;
  }
}

std::string askfor_all(const std::vector<std::string>& input_list, bool print_order) {
  while (true) {
    const std::string order = order_deal(print_order, true);
    if (order.empty()) continue;
    std::optional<std::string> chosen;
    for (const auto& answer : input_list)
      if (answer == order) chosen = answer;
    // What a button shows chooses it as well as its return text does.
    if (!chosen) chosen = answer_for_caption(order, input_list);
    era_print(order + "\n");
    if (!chosen) {
      era_print(_("您输入的选项无效，请重试\n"));
      continue;
    }
    if (auto it = cmd_map().find(*chosen); it != cmd_map().end() && it->second) {
      CommandAction action = it->second;  // the action may clear cmd_map while it runs
      action();
    }
    return *chosen;
  }
}

void askfor_wait() {
  // The front-ends show the mark while the game waits, so a player knows that a click or
  // Enter goes on; it goes when the wait ends, however it ends.
  struct ShownWait {
    ShownWait() { wait_mark_print(kWaitMark); }
    ~ShownWait() { wait_mark_print(""); }
  } shown;
  auto& frame = window_input(cache()).wframe_mouse;
  frame.w_frame_up = 0;
  while (frame.w_frame_up.load() == 0) {
    if (askfor_str(false, false).empty()) return;
  }
}

InputWaitState input_wait_state() {
  std::lock_guard lock(input_waits().mutex);
  return input_waits().state;
}

bool wait_until_idle(int timeout_ms) {
  auto& waits = input_waits();
  std::unique_lock lock(waits.mutex);
  return waits.changed.wait_for(lock, std::chrono::milliseconds(timeout_ms), [&] {
    return waits.state.waiting && order_queue().empty();
  });
}

}  // namespace velmora
