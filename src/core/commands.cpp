#include "core/commands.h"

#include <chrono>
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

void bind_cmd(const std::string& cmd_number, CommandAction cmd_func) {
  cmd_map()[cmd_number] = std::move(cmd_func);
}

void print_cmd(const std::string& cmd_str, const std::string& cmd_number, CommandAction cmd_func,
               const StyleList& normal_style, const StyleList& on_style) {
  bind_cmd(cmd_number, std::move(cmd_func));
  io_print_cmd(cmd_str, cmd_number, normal_style, on_style);
}

void pcmd(const std::string& cmd_str, const std::string& cmd_id, CommandAction cmd_func,
          const StyleList& normal_style, const StyleList& on_style) {
  print_cmd(cmd_str, cmd_id, std::move(cmd_func), normal_style, on_style);
}

void clr_cmd() {
  cmd_map().clear();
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
  auto& frame = cache().window_input.wframe_mouse;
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
  auto& frame = cache().window_input.wframe_mouse;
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
    bool offered = false;
    for (const auto& answer : input_list)
      if (answer == order) offered = true;
    era_print(order + "\n");
    if (!offered) {
      era_print(_("您输入的选项无效，请重试\n"));
      continue;
    }
    if (auto it = cmd_map().find(order); it != cmd_map().end() && it->second) {
      CommandAction action = it->second;  // the action may clear cmd_map while it runs
      action();
    }
    return order;
  }
}

void askfor_wait() {
  auto& frame = cache().window_input.wframe_mouse;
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
