#include "core/error_guard.h"

#include <cxxabi.h>
#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>

namespace velmora {

namespace {

std::filesystem::path& shared_error_log() {
  static std::filesystem::path file = "error.log";
  return file;
}

// The crash handler may only make async-signal-safe calls, so it reads the path from a
// fixed buffer filled when the path is set.
char crash_log_file[4096] = "error.log";

std::string timestamp() {
  const std::time_t now = std::time(nullptr);
  char text[64];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
  return text;
}

// The signal's name without strsignal, which may translate and allocate.
const char* signal_name(int signal_number) {
  switch (signal_number) {
    case SIGSEGV: return "Segmentation fault (SIGSEGV)";
    case SIGABRT: return "Aborted (SIGABRT)";
    case SIGFPE: return "Arithmetic error (SIGFPE)";
    case SIGILL: return "Illegal instruction (SIGILL)";
    case SIGBUS: return "Bus error (SIGBUS)";
    default: return "Fatal signal";
  }
}

// open, write, close, signal and raise are async-signal-safe. backtrace is not on POSIX's
// list: its first call loads the unwinder, which allocates, so install_crash_reporter calls
// it once beforehand; after that it only walks the stack. backtrace_symbols_fd writes the
// frames without allocating. This is a best-effort report from a process that is dying
// anyway: the worst a second fault inside it can do is end the process without the frames.
void crash_handler(int signal_number) {
  const int fd = ::open(crash_log_file, O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (fd >= 0) {
    const char* name = signal_name(signal_number);
    const char head[] = "\nFatal signal: ";
    (void)!::write(fd, head, sizeof head - 1);
    (void)!::write(fd, name, std::strlen(name));
    (void)!::write(fd, "\n", 1);
    void* frames[64];
    const int count = backtrace(frames, 64);
    backtrace_symbols_fd(frames, count, fd);
    ::close(fd);
  }
  signal(signal_number, SIG_DFL);
  raise(signal_number);
}

// "binary(mangled+0x21) [0x...]" -> "binary(velmora::f(int)+0x21) [0x...]"
std::string readable_frame(const char* symbol) {
  std::string frame = symbol ? symbol : "?";
  const auto open = frame.find('(');
  const auto plus = frame.find('+', open);
  if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return frame;
  const std::string mangled = frame.substr(open + 1, plus - open - 1);
  int status = 0;
  char* name = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
  if (status == 0 && name) frame.replace(open + 1, mangled.size(), name);
  std::free(name);
  return frame;
}

}  // namespace

std::string current_stack() {
  void* frames[64];
  const int count = backtrace(frames, 64);
  char** symbols = backtrace_symbols(frames, count);
  std::string stack;
  // Frame 0 is this function itself.
  for (int i = 1; i < count; ++i) {
    stack += "  ";
    stack += readable_frame(symbols ? symbols[i] : nullptr);
    stack += "\n";
  }
  std::free(symbols);
  return stack;
}

GameError::GameError(const std::string& what) : std::runtime_error(what), stack_(current_stack()) {}

void append_error_report(const std::filesystem::path& log_file, const std::string& description,
                         const std::string& stack) {
  std::ofstream log(log_file, std::ios::app);
  log << "Traceback (" << timestamp() << "):\n" << stack << "Error: " << description << "\n\n";
}

const std::filesystem::path& error_log_path() { return shared_error_log(); }

void set_error_log_path(const std::filesystem::path& file) {
  shared_error_log() = file;
  const std::string text = file.string();
  if (text.size() < sizeof crash_log_file) {
    std::memcpy(crash_log_file, text.c_str(), text.size() + 1);
  }
}

void run_guarded(const std::function<void()>& body) {
  std::string description;
  std::string stack;
  try {
    body();
    return;
  } catch (const GameError& error) {
    description = error.what();
    stack = error.stack();
  } catch (const std::exception& error) {
    description = error.what();
    stack = current_stack();
  } catch (...) {
    description = "unknown error";
    stack = current_stack();
  }
  append_error_report(error_log_path(), description, stack);
  std::cerr << "velmora: " << description << " (details in " << error_log_path().string() << ")"
            << std::endl;
  std::cout.flush();
  std::_Exit(0);
}

void install_crash_reporter() {
  // Loads the unwinder now, so the handler's backtrace does not allocate (see crash_handler).
  void* frame = nullptr;
  backtrace(&frame, 1);
  for (int signal_number : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS}) signal(signal_number, crash_handler);
}

}  // namespace velmora
