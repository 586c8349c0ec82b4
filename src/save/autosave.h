#pragma once
// The autosave: a thread that takes the requests of the autosave queue (one per instruction
// the player gives) in order and writes the slot "auto" for each, from a snapshot of one
// moment of the world.
//
// The snapshot is a fork. The thread waits for the world lock, which the logic thread lets go
// only while it waits for an order, so the world stands between two orders; it forks under
// the lock and lets go at once. The child holds the world exactly as it stood, encodes and
// writes it while the game goes on, and ends. Measured at 2800 characters, the fork holds the
// lock for a few milliseconds, where a deep copy of the world takes 80-100 ms and encoding it
// in place longer still: the fork is what keeps the logic thread from waiting. When fork is
// refused (no memory for the page tables) the thread falls back to a copy under the lock.
//
// Each request is served by a save begun after it was taken from the queue, so the last save
// holds a snapshot no earlier than the last request.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/autosave_queue.h"

namespace velmora {

struct AutosaveStats {
  long long saves = 0;     // written
  long long failures = 0;  // not written (the previous save of the slot stays)
  // How long each save held the world lock, in milliseconds: the longest the logic thread
  // could have been kept waiting by it.
  std::vector<double> lock_held_ms;
  // The processor time this thread spent while holding it (the fork's own cost, without the
  // waits of a busy machine).
  std::vector<double> lock_held_cpu_ms;
  std::string last_error;  // the latest failure, naming the file and the fault
};

class Autosaver {
 public:
  explicit Autosaver(AutosaveQueue& queue, std::string save_id = "auto");
  ~Autosaver();
  Autosaver(const Autosaver&) = delete;
  Autosaver& operator=(const Autosaver&) = delete;

  void start();
  // Lets the save in progress finish, serves what is still queued with one last save when the
  // world lock comes free within `grace`, and ends the thread.
  void stop(std::chrono::milliseconds grace = std::chrono::milliseconds(3000));
  // Waits until the queue is empty and no save is running; false on timeout.
  bool wait_idle(std::chrono::milliseconds timeout);
  AutosaveStats stats() const;
  void clear_stats();
  // The line to show while playing when autosaving has begun to fail: given once, then not
  // again until a save has succeeded and a later one fails. Empty when there is nothing new.
  std::string take_notice();

 private:
  void run();
  void save_once();

  AutosaveQueue& queue_;
  std::string save_id_;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::condition_variable idle_;
  bool stopping_ = false;
  bool busy_ = false;
  std::chrono::steady_clock::time_point stop_deadline_{};
  AutosaveStats stats_;
  bool failing_ = false;    // the latest save failed
  bool announced_ = false;  // and the player has been told
};

// The game's autosave thread on the process-wide queue: started at start-up; stopped when
// the game exits (the front-ends' exit runs it before ending the save writers).
void start_autosave_thread();
void stop_autosave_thread();
// The latest autosave failure, empty when the last save went well.
std::string last_autosave_error();
// Forgets the game's autosave counts and its latest failure.
void clear_autosave_stats();
// The game's autosave notice for the in-scene screen (Autosaver::take_notice).
std::string take_autosave_notice();

}  // namespace velmora
