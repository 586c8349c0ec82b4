/*
 * Starts the process and hands velmora_main the window front-end and its error box. Without Qt
 * both stay empty, which start-up reads as having no window to offer.
 */
#include "app/startup.h"
#include "process/heap_pages.h"

#ifdef VELMORA_HAVE_QT
#include "frontend/qt/qt_frontend.h"
#endif

int main(int argc, char** argv) {
  velmora::restart_with_heap_pages(argv);
  velmora::FrontendRunner qt_runner;
  velmora::StartupErrorBox qt_error_box;
#ifdef VELMORA_HAVE_QT
  qt_runner = [argc, argv](const std::function<void()>& start_logic) mutable {
    return velmora::run_qt_frontend(argc, argv, start_logic);
  };
  qt_error_box = [argc, argv](const std::string& message) mutable {
    velmora::show_startup_error(argc, argv, message);
  };
#endif
  return velmora::velmora_main(argc, argv, qt_runner, qt_error_box);
}
