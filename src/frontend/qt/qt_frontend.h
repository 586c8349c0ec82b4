#pragma once
// The window front-end: takes over the main thread until the window is closed.
#include <functional>
#include <string>

namespace velmora {

// Creates the application and the window fitted to the free area of the monitor under the
// pointer, stores the fitted font_size and order_font_size in config_normal(), loads the
// pictures, then calls `start_logic` (which starts the logic thread) and runs the event loop.
// Problems with config.ini (and a font too small to read) are shown in a message box over the
// window. Closing the window, or the display server taking it away, ends the process with
// status 0. A file of `image` that is not a readable picture stops start-up with one line
// naming it, a message box and status 1.
int run_qt_frontend(int argc, char** argv, const std::function<void()>& start_logic);

// A start-up error in a message box, for a player who started the game from a desktop menu
// and sees no terminal. Does nothing without a display.
void show_startup_error(int argc, char** argv, const std::string& message);

}  // namespace velmora
