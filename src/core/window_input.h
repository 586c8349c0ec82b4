#pragma once
// The part of the world state that the window thread writes: the mouse and wait flags and the
// order history. Front-ends, commands and the console model need only this, not the whole
// world (core/cache.h holds it as `Cache::window_input`).
#include "core/shared_value.h"

namespace velmora {

// Mouse and wait flags, written by the window thread and the logic thread.
struct WFrameMouse {
  AtomicInt w_frame_up{2};               // 0 while a wait is in progress; a click sets 1
  AtomicInt mouse_leave_cmd{1};          // 0 while the pointer is over a command
  AtomicInt w_frame_skip_wait_mouse{0};  // 1 makes every later wait return at once
};

// What the window thread writes and the logic thread reads: the mouse and wait flags and the
// order history. Front-ends and the console model are given this record, not the `Cache`
// around it, so no view can read characters from the window thread. Each field is atomic
// or carries its own lock, so the window needs no world lock to touch them.
struct WindowInput {
  WFrameMouse wframe_mouse;
  SharedTextList input_cache;  // at most 21 orders, oldest first
  AtomicInt input_position{0};  // position while browsing the history; 0 when not browsing
};

}  // namespace velmora
