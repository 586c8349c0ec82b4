#pragma once
// Commands and the blocking input calls that screens use. Runs in the logic thread only.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/display.h"
#include "core/ordered.h"

namespace velmora {

// A bound action; an empty function is the no-op `null_func`, which only returns its text.
using CommandAction = std::function<void()>;

OrderedMap<std::string, CommandAction>& cmd_map();
// The caption each bound command shows, by return text: what a player reads and may type.
OrderedMap<std::string, std::string>& cmd_captions();

void bind_cmd(const std::string& cmd_number, CommandAction cmd_func = {});
void print_cmd(const std::string& cmd_str, const std::string& cmd_number,
               CommandAction cmd_func = {}, const StyleList& normal_style = "standard",
               const StyleList& on_style = "onbutton");
void pcmd(const std::string& cmd_str, const std::string& cmd_id, CommandAction cmd_func = {},
          const StyleList& normal_style = "standard", const StyleList& on_style = "onbutton");
void clr_cmd();
void cmd_clear();
// Asks the front-end to put the keyboard focus on the input line.
void focus_cmd();

// Turns a text of ASCII or full-width decimal digits into its value's decimal form
// ("007" -> "7"); any other text comes back unchanged.
std::string normalize_order_digits(const std::string& order);

// The order without the white space around it (ASCII spaces, tabs, line ends and the
// ideographic space), as a player means it.
std::string trim_order(const std::string& order);

// The texts a player may type for a caption, closest first: the caption as shown, without
// the brackets around it, without the number it starts with ("[009]返回", "3:高一(3)班"),
// without the walking minutes it ends with (":9分钟"), and that number alone.
std::vector<std::string> caption_forms(const std::string& caption);
// The answer of `input_list` whose caption the order names (see caption_forms), if exactly one
// is the closest.
std::optional<std::string> answer_for_caption(const std::string& order, const std::vector<std::string>& input_list);

std::string order_deal(bool print_order, bool donot_return_null_str);
std::string askfor_str(bool donot_return_null_str = true, bool print_order = false);
std::string askfor_all(const std::vector<std::string>& input_list, bool print_order = false);
void askfor_wait();
// The mark shown while `askfor_wait` waits: a sign, not a word, so it needs no translation.
inline constexpr const char* kWaitMark = "\u25bc";

// Observes the logic thread's waits for input: tests and the terminal front-end use it to
// know when the game has finished reacting to an order.
struct InputWaitState {
  long long waits_begun = 0;  // incremented each time the logic thread starts polling
  bool waiting = false;       // true while it polls an empty order queue
};
InputWaitState input_wait_state();
// Blocks until the logic thread waits for input with an empty order queue, or the timeout.
bool wait_until_idle(int timeout_ms);
// Front-ends register how focus requests are carried out in their own thread.
void set_focus_handler(std::function<void()> handler);

}  // namespace velmora
