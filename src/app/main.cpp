#include "app/startup.h"

#ifdef VELMORA_HAVE_QT
#include "frontend/qt/qt_frontend.h"
#endif

int main(int argc, char** argv) {
  velmora::FrontendRunner qt_runner;
#ifdef VELMORA_HAVE_QT
  qt_runner = [argc, argv](const std::function<void()>& start_logic) mutable {
    return velmora::run_qt_frontend(argc, argv, start_logic);
  };
#endif
  return velmora::velmora_main(argc, argv, qt_runner);
}
