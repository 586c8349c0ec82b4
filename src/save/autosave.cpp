#include "save/autosave.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>

#include "core/cache.h"
#include "core/catalogue.h"
#include "core/config.h"
#include "core/process_tree.h"
#include "save/save_files.h"

namespace velmora {

namespace {

using Clock = std::chrono::steady_clock;

double thread_cpu_ms() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A writer that has not finished after this long is stuck (a lock copied mid-use into the
// child, a hung disk); it is ended and the slot keeps its previous save.
constexpr auto kWriterTimeout = std::chrono::seconds(120);

struct ChildResult {
  bool ok = false;
  std::string error;
};

// Waits for the forked writer and collects what it reported on its pipe.
ChildResult wait_for_writer(pid_t child, int report_fd) {
  ChildResult result;
  const auto deadline = Clock::now() + kWriterTimeout;
  int status = 0;
  while (true) {
    const pid_t done = ::waitpid(child, &status, WNOHANG);
    if (done == child) break;
    if (done < 0 && errno != EINTR) {
      result.error = "the save writer was lost: " + std::string(std::strerror(errno));
      ::close(report_fd);
      return result;
    }
    if (Clock::now() > deadline) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      result.error = "the save writer did not finish and was stopped";
      ::close(report_fd);
      return result;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  char buffer[512];
  std::string report;
  for (ssize_t got; (got = ::read(report_fd, buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<std::size_t>(got));
  ::close(report_fd);
  result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!result.ok) {
    if (!report.empty())
      result.error = report;
    else if (WIFSIGNALED(status))
      result.error = "the save writer was ended by signal " + std::to_string(WTERMSIG(status));
    else
      result.error = "the save writer failed";
  }
  return result;
}

// In the forked child: only this thread exists, holding a copy of the world as it stood.
[[noreturn]] void run_writer(const std::string& save_id, const SaveHead& head,
                             const std::vector<std::string>& history, int report_fd) {
  int code = 0;
  try {
    write_world_to_slot(save_id, cache(), head, &history);
  } catch (const std::exception& error) {
    const std::string text = error.what();
    [[maybe_unused]] const auto ignored = ::write(report_fd, text.data(), text.size());
    code = 1;
  } catch (...) {
    code = 1;
  }
  ::_exit(code);
}

}  // namespace

Autosaver::Autosaver(AutosaveQueue& queue, std::string save_id) : queue_(queue), save_id_(std::move(save_id)) {}

Autosaver::~Autosaver() { stop(); }

void Autosaver::start() {
  std::lock_guard lock(mutex_);
  if (thread_.joinable()) return;
  stopping_ = false;
  thread_ = std::thread([this] { run(); });
  pthread_setname_np(thread_.native_handle(), "autosave");
}

void Autosaver::stop(std::chrono::milliseconds grace) {
  {
    std::lock_guard lock(mutex_);
    if (!thread_.joinable()) return;
    stopping_ = true;
    stop_deadline_ = Clock::now() + grace;
  }
  queue_.put(-1);  // wakes the thread; not a request
  thread_.join();
}

bool Autosaver::wait_idle(std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (Clock::now() < deadline) {
    {
      std::unique_lock lock(mutex_);
      if (!busy_ && queue_.empty()) return true;
      idle_.wait_for(lock, std::chrono::milliseconds(5));
    }
  }
  std::lock_guard lock(mutex_);
  return !busy_ && queue_.empty();
}

AutosaveStats Autosaver::stats() const {
  std::lock_guard lock(mutex_);
  return stats_;
}

void Autosaver::clear_stats() {
  std::lock_guard lock(mutex_);
  stats_ = AutosaveStats{};
  failing_ = false;
  announced_ = false;
}

std::string Autosaver::take_notice() {
  std::lock_guard lock(mutex_);
  if (!failing_ || announced_) return {};
  announced_ = true;
  return _("自动存档失败：") + stats_.last_error;
}

void Autosaver::run() {
  while (true) {
    const bool stopping = [&] {
      std::lock_guard lock(mutex_);
      return stopping_;
    }();
    if (stopping) {
      // Whatever is still queued is covered by one save of the world as it is now.
      bool pending = false;
      for (const int request : queue_.take_all()) pending |= request >= 0;
      if (pending) save_once();
      break;
    }
    if (!queue_.wait_nonempty_for(std::chrono::milliseconds(100))) continue;
    {
      std::lock_guard lock(mutex_);
      busy_ = true;
    }
    const std::optional<int> request = queue_.try_get();
    if (request && *request >= 0) save_once();
    {
      std::lock_guard lock(mutex_);
      busy_ = false;
    }
    idle_.notify_all();
  }
  idle_.notify_all();
}

void Autosaver::save_once() {
  // The world lock: the logic thread lets it go only while it waits for an order. Polled, so
  // a game that is closing does not keep this thread waiting past its grace.
  std::mutex& world = world_mutex();
  while (!world.try_lock()) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_ && Clock::now() > stop_deadline_) {
        ++stats_.failures;
        stats_.last_error = "the game was busy while closing; the previous autosave is kept";
        return;
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  const auto held_from = Clock::now();
  const double cpu_from = thread_cpu_ms();
  // What the child needs that involves another lock (the order history, the local clock) is
  // taken here, before the fork.
  const SaveHead head = make_save_head(cache(), config_normal().verson);
  const std::vector<std::string> history = window_input(cache()).input_cache.snapshot();
  int report[2] = {-1, -1};
  pid_t child = -1;
  if (::pipe2(report, O_CLOEXEC) == 0) {
    child = ::fork();
    if (child == 0) {
      ::close(report[0]);
      run_writer(save_id_, head, history, report[1]);
    }
    ::close(report[1]);
    if (child < 0) ::close(report[0]);
  }

  ChildResult result;
  if (child > 0) {
    world.unlock();
    const double held = ms_since(held_from);
    const double held_cpu = thread_cpu_ms() - cpu_from;
    {
      std::lock_guard lock(mutex_);
      stats_.lock_held_ms.push_back(held);
      stats_.lock_held_cpu_ms.push_back(held_cpu);
    }
    result = wait_for_writer(child, report[0]);
  } else {
    // No child: a copy under the lock, written here. Slower for the logic thread, but the save
    // is still of one moment.
    std::optional<Cache> copy;
    try {
      copy.emplace(cache());
    } catch (const std::exception& error) {
      result.error = std::string("no memory for the autosave: ") + error.what();
    }
    world.unlock();
    {
      std::lock_guard lock(mutex_);
      stats_.lock_held_ms.push_back(ms_since(held_from));
      stats_.lock_held_cpu_ms.push_back(thread_cpu_ms() - cpu_from);
    }
    if (copy) {
      try {
        write_world_to_slot(save_id_, *copy, head, &history);
        result.ok = true;
      } catch (const std::exception& error) {
        result.error = error.what();
      }
    }
  }

  std::lock_guard lock(mutex_);
  if (result.ok) {
    ++stats_.saves;
    stats_.last_error.clear();
    failing_ = false;
  } else {
    ++stats_.failures;
    stats_.last_error = result.error;
    if (!failing_) announced_ = false;
    failing_ = true;
    std::cerr << "velmora: autosave failed: " << result.error << std::endl;
  }
}

namespace {

Autosaver& game_autosaver() {
  static Autosaver autosaver(autosave_queue());
  return autosaver;
}

}  // namespace

void start_autosave_thread() {
  game_autosaver().start();
  // The front-ends end the game through terminate_descendants(); the save in progress is
  // let finish first, so closing the window does not cost the last instruction's save.
  add_exit_hook([] { game_autosaver().stop(); });
}

void stop_autosave_thread() { game_autosaver().stop(); }

std::string last_autosave_error() { return game_autosaver().stats().last_error; }

void clear_autosave_stats() { game_autosaver().clear_stats(); }
std::string take_autosave_notice() { return game_autosaver().take_notice(); }

}  // namespace velmora
