/*
 * Holds the pauses between texts. wait_for_click reads the skip flag once, on entry, and then
 * either sleeps briefly or asks for input; wait_with_hint asks without consulting the flag.
 */
#include "ui/drawable.h"

#include <chrono>
#include <thread>

#include "core/catalogue.h"
#include "core/commands.h"
#include "core/display.h"
#include "core/window_input.h"
#include "core/world_tables.h"

namespace velmora {

bool skip_wait() { return window_input(cache()).wframe_mouse.w_frame_skip_wait_mouse.load() != 0; }

void wait_for_click() {
  if (skip_wait()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return;
  }
  askfor_wait();
}

void wait_with_hint() {
  era_print(_("（点击或按回车键继续）") + "\n", "notice");
  askfor_wait();
}

}  // namespace velmora
