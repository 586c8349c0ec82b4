#include "support/game_session.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>

#include <gtest/gtest.h>

#include "support/build_paths.h"
#include "support/temp_home.h"

namespace velmora::test {
namespace fs = std::filesystem;

namespace {

// A game that hangs fails the test instead of the whole suite. A sanitizer build runs the game
// several times slower, and its suite run in parallel slows each game further (a 13-second
// game once took 125 s): it gets longer, still well within the suite's limit per test.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr unsigned kLongestGameSeconds = 400;
#else
constexpr unsigned kLongestGameSeconds = 120;
#endif

}  // namespace

GameSession::GameSession(fs::path working_folder) : working_folder_(std::move(working_folder)) {
  std::random_device device;
  root_ = fs::temp_directory_path() /
          ("velmora-game-" + std::to_string(::getpid()) + "-" + std::to_string(device()));
  home_ = root_ / "home";
  fs::create_directories(home_);
}

GameSession::~GameSession() {
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

GameRun GameSession::play(const std::vector<std::string>& orders,
                          const std::vector<std::string>& arguments) const {
  std::string input;
  for (const auto& order : orders) input += order + "\n";
  const fs::path in = root_ / "in.txt", out = root_ / "out.txt", err = root_ / "err.txt";
  write_text(in, input);

  const pid_t child = fork();
  if (child == 0) {
    alarm(kLongestGameSeconds);
    // The game reads its data from the working folder: the repository.
    if (chdir(working_folder_.c_str()) != 0) _exit(127);
    setenv("HOME", home_.c_str(), 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    if (!freopen(in.c_str(), "r", stdin) || !freopen(out.c_str(), "w", stdout) ||
        !freopen(err.c_str(), "w", stderr))
      _exit(127);
    std::vector<std::string> all = {VELMORA_BINARY, "--frontend", "tty"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& argument : all) argv.push_back(argument.data());
    argv.push_back(nullptr);
    execv(VELMORA_BINARY, argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  GameRun run;
  run.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.output = read_text(out);
  run.errors = read_text(err);
  // The game runs in a child process, so a sanitizer report lands in its standard error,
  // which most tests never read; under the sanitizer build such a report is a fault.
  for (const char* report : {"Sanitizer", "runtime error:"}) {
    if (run.errors.find(report) == std::string::npos) continue;
    ADD_FAILURE() << "the game reported a fault on standard error:\n" << run.errors;
    break;
  }
  return run;
}

}  // namespace velmora::test
