#pragma once
// The window front-end: takes over the main thread until the window is closed.
#include <functional>

namespace velmora {

// Creates the application and the window fitted to the monitor under the pointer, stores the
// fitted font_size and order_font_size in config_normal(), loads the pictures, then calls
// `start_logic` (which starts the logic thread) and runs the event loop. Closing the window
// ends the process with status 0. A file of `image` that is not a readable picture stops
// start-up with one line naming it and status 1.
int run_qt_frontend(int argc, char** argv, const std::function<void()>& start_logic);

}  // namespace velmora
