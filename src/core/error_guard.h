#pragma once
#include <exception>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

namespace velmora {

// An error that remembers the call stack where it was raised, so that error.log shows the
// place of the fault and not only the place where it was caught.
class GameError : public std::runtime_error {
 public:
  explicit GameError(const std::string& what);
  const std::string& stack() const { return stack_; }

 private:
  std::string stack_;
};

// The current call stack as text, one frame a line.
std::string current_stack();

// Appends the error's description and its call stack to `log_file`.
void append_error_report(const std::filesystem::path& log_file, const std::string& description,
                         const std::string& stack);

// Where reports go: error.log in the working folder, unless the game runs from a folder it
// may not write (an installed game), which sets another place before anything can fail.
const std::filesystem::path& error_log_path();
void set_error_log_path(const std::filesystem::path& file);

// Runs `body`; an exception that escapes it is appended to the error log (error_log_path())
// and the process ends at once with status 0.
void run_guarded(const std::function<void()>& body);

// Also reports fatal signals (a crash) to error.log before the process dies.
void install_crash_reporter();

}  // namespace velmora
