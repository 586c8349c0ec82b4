// The autosave thread: one save per request, in order, from a snapshot no earlier than the
// request; failures reported with the previous save kept; and a game killed at random moments
// during its autosaves, many times over, leaving every slot loadable.
#include "save/autosave.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <thread>

#include "core/cache.h"
#include "core/config.h"
#include "core/paths.h"
#include "save/save_files.h"
#include "save/save_world_fixture.h"
#include "support/fresh_process.h"
#include "support/temp_home.h"

namespace velmora::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class AutosaveTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(save_path());
    WorldLock lock;
    cache() = sample_world(20, 1000);
  }
  // What the logic thread does for one instruction: post the request, then change the world.
  static void instruct(long long game_time) {
    WorldLock lock;
    queue().put(1);
    cache().game_time = game_time;
    character_data(cache())[0].name = "at " + std::to_string(game_time);
  }
  static AutosaveQueue& queue() {
    static AutosaveQueue own;
    return own;
  }

  FreshProcessState fresh_;
  TempHome home_;
};

TEST_F(AutosaveTest, RequestsAreServedInOrderAndTheLastSaveIsNoOlderThanTheLastRequest) {
  queue().clear();
  Autosaver autosaver(queue());
  autosaver.start();
  for (long long time = 1001; time <= 1003; ++time) instruct(time);  // three quick instructions
  ASSERT_TRUE(autosaver.wait_idle(30s));
  AutosaveStats stats = autosaver.stats();
  EXPECT_EQ(stats.saves, 3);
  EXPECT_EQ(stats.failures, 0) << stats.last_error;
  EXPECT_EQ(stats.lock_held_ms.size(), 3u);
  EXPECT_EQ(load_save_info_head("auto").game_time, 1003);
  const Cache saved = load_save("auto");
  EXPECT_EQ(game_time(saved), 1003);
  EXPECT_EQ(character_data(saved).at(0).name, "at 1003") << "head and body are of one moment";

  // The request is posted before the instruction changes the world, so the save that serves
  // it may not be taken before the change: with the world lock held, it waits.
  {
    WorldLock lock;
    queue().put(2);
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(autosaver.stats().saves, 3) << "no snapshot while the logic thread holds the world";
    game_time(cache()) = 2000;
  }
  ASSERT_TRUE(autosaver.wait_idle(30s));
  EXPECT_EQ(load_save("auto").game_time, 2000);
}

// The writer the autosave forks inherits the file size limit: a disk that takes no more than
// a few bytes per file, for as long as `fail` runs.
void with_full_disk(const std::function<void()>& fail) {
  signal(SIGXFSZ, SIG_IGN);
  rlimit normal{};
  getrlimit(RLIMIT_FSIZE, &normal);
  rlimit full{64, normal.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full);
  fail();
  setrlimit(RLIMIT_FSIZE, &normal);
}

TEST_F(AutosaveTest, AFailedAutosaveIsReportedOnceKeepsThePreviousOneAndTheNextCanSucceed) {
  queue().clear();
  Autosaver autosaver(queue());
  autosaver.start();
  instruct(1100);
  ASSERT_TRUE(autosaver.wait_idle(30s));
  EXPECT_EQ(autosaver.take_notice(), "");
  with_full_disk([&] {
    instruct(1200);
    ASSERT_TRUE(autosaver.wait_idle(30s));
  });
  AutosaveStats stats = autosaver.stats();
  EXPECT_EQ(stats.failures, 1);
  const fs::path body = get_save_dir_path("auto") / "1";
  EXPECT_NE(stats.last_error.find(body.string()), std::string::npos) << "names the slot's file: " << stats.last_error;
  EXPECT_EQ(load_save("auto").game_time, 1100);
  for (const auto& entry : fs::directory_iterator(save_path()))
    EXPECT_EQ(entry.path().filename(), "auto") << "nothing is left of the failed save";

  // Said once while playing, not again while the failures go on.
  const std::string notice = autosaver.take_notice();
  EXPECT_NE(notice.find(stats.last_error), std::string::npos) << notice;
  EXPECT_EQ(autosaver.take_notice(), "");
  with_full_disk([&] {
    instruct(1250);
    ASSERT_TRUE(autosaver.wait_idle(30s));
  });
  EXPECT_EQ(autosaver.stats().failures, 2);
  EXPECT_EQ(autosaver.take_notice(), "");

  instruct(1300);
  ASSERT_TRUE(autosaver.wait_idle(30s));
  stats = autosaver.stats();
  EXPECT_EQ(stats.saves, 2);
  EXPECT_TRUE(stats.last_error.empty());
  EXPECT_EQ(load_save("auto").game_time, 1300);
  EXPECT_EQ(autosaver.take_notice(), "");

  // A new run of failures after a success is said again.
  with_full_disk([&] {
    instruct(1400);
    ASSERT_TRUE(autosaver.wait_idle(30s));
  });
  EXPECT_NE(autosaver.take_notice(), "");
}

TEST_F(AutosaveTest, StoppingServesWhatIsQueuedWithOneLastSave) {
  queue().clear();
  Autosaver autosaver(queue());
  {
    WorldLock lock;
    for (int i = 0; i < 4; ++i) queue().put(i);
    game_time(cache()) = 4242;
  }
  autosaver.start();
  autosaver.stop();
  EXPECT_TRUE(queue().empty());
  EXPECT_EQ(load_save("auto").game_time, 4242);
}

// The game runs in a child process: it saves a numbered slot now and then and asks for an
// autosave after every change, with the autosave writing in its own forked children. The test
// kills the whole process group at a random moment, many times, and then every slot that
// exists must load. The seed makes the moments the same on every run.
TEST_F(AutosaveTest, AGameKilledAtRandomMomentsDuringAutosavesLeavesEverySlotLoadable) {
  {
    WorldLock lock;
    cache() = sample_world(400, 1);
    establish_save("auto");
  }
  // The game of one round, in a child of its own group; it runs until it is killed.
  const auto start_game = [](long long round) {
    const pid_t game = fork();
    if (game == 0) {
      setpgid(0, 0);
      queue().clear();
      Autosaver autosaver(queue());
      autosaver.start();
      for (long long step = 1;; ++step) {
        instruct(round * 1000000LL + step);
        if (step % 7 == 0) {
          WorldLock lock;
          establish_save(std::to_string(step % 3));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(300));
      }
    }
    setpgid(game, game);
    return game;
  };
  const auto kill_game = [](pid_t game) {
    kill(-game, SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);
    // Writers forked by the game are in its group too; let them be reaped by init.
    std::this_thread::sleep_for(2ms);
  };

  // The kills must fall before, during and after autosaves on any build, so they are spread
  // over three times what this build takes from starting the game to its first autosave on
  // disk (a sanitizer build forks and writes several times slower than a release build).
  const int rounds = 40;
  const auto probe_started = std::chrono::steady_clock::now();
  const pid_t probe = start_game(rounds);
  while (load_save_info_head("auto").game_time == 1 &&
         std::chrono::steady_clock::now() - probe_started < 60s)
    std::this_thread::sleep_for(1ms);
  const auto first_autosave = std::chrono::steady_clock::now() - probe_started;
  kill_game(probe);
  ASSERT_LT(first_autosave, 60s) << "the game never autosaved";
  {
    WorldLock lock;
    establish_save("auto");  // back to the starting world, before any round
  }
  const auto first_autosave_us = std::chrono::duration_cast<std::chrono::microseconds>(first_autosave).count();
  std::mt19937 random(15);
  std::uniform_int_distribution<int> delay_us(0, static_cast<int>(std::max<long long>(60000, 3 * first_autosave_us)));
  long long last_seen = 0;
  for (int round = 0; round < rounds; ++round) {
    const pid_t game = start_game(round);
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
    kill_game(game);

    for (const std::string slot : {"auto", "0", "1", "2"}) {
      if (!judge_save_file_exist(slot)) continue;
      SCOPED_TRACE("round " + std::to_string(round) + ", slot " + slot);
      const SlotState state = inspect_slot(slot);
      EXPECT_FALSE(state.error.has_value()) << state.error->what();
      Cache loaded;
      ASSERT_NO_THROW(loaded = load_save(slot));
      EXPECT_EQ(character_data(loaded).size(), 400u);
      if (slot == "auto") {
        EXPECT_GE(game_time(loaded), last_seen) << "an autosave never goes back to an older one";
        last_seen = game_time(loaded);
      }
    }
    ASSERT_EQ(judge_save_file_exist("auto"), 1) << "the automatic slot is never lost";
  }
  EXPECT_GT(last_seen, 1) << "some autosaves were written before the kills";
}

}  // namespace
}  // namespace velmora::test
