// Slots on disk: the round trip of every world field, the head, load in place, deleting, and
// what bad files and failed writes do.
#include "save/save_files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "character/similar_character.h"
#include "core/cache.h"
#include "core/config.h"
#include "core/paths.h"
#include "save/save_format.h"
#include "support/fresh_process.h"
#include "support/temp_home.h"
#include "save/save_world_fixture.h"

namespace velmora::test {
namespace {

namespace fs = std::filesystem;

class SaveFiles : public testing::Test {
 protected:
  void SetUp() override {
    config_normal().verson = "Past.0.1.0";
    fs::create_directories(save_path());
  }
  // Saves `world` into the slot through the running world state, as the save list does.
  static void save_world(const std::string& slot, const Cache& world) {
    cache() = world;
    establish_save(slot);
  }
  static fs::path file(const std::string& slot, const char* name) { return get_save_dir_path(slot) / name; }

  FreshProcessState fresh_;
  TempHome home_;
};

TEST_F(SaveFiles, ASaveBringsBackEveryFieldWithItsTypeAndOrder) {
  const Cache world = sample_world();
  save_world("3", world);
  EXPECT_TRUE(fs::is_regular_file(file("3", "0")));
  EXPECT_TRUE(fs::is_regular_file(file("3", "1")));
  EXPECT_EQ(judge_save_file_exist("3"), 1);

  const Cache loaded = load_save("3");
  EXPECT_EQ(world_dump(loaded), world_dump(world));
  // The engine goes on drawing as the saved game's would.
  Cache original = world;
  Cache copy = loaded;
  EXPECT_EQ(copy.random_engine(), original.random_engine());

  const SaveHead head = load_save_info_head("3");
  EXPECT_EQ(head.game_verson, "Past.0.1.0");
  EXPECT_EQ(head.game_time, game_time(world));
  EXPECT_EQ(head.character_name, "林小雨");
  EXPECT_GE(head.save_time[0], 2024);
  EXPECT_TRUE(fs::is_empty(get_save_dir_path("3")) == false);
  for (const auto& entry : fs::directory_iterator(get_save_dir_path("3")))
    EXPECT_TRUE(entry.path().filename() == "0" || entry.path().filename() == "1") << entry.path();
}

TEST_F(SaveFiles, TheSimilarityIndexIsRebuiltAfterALoad) {
  Cache world = sample_world(6);
  save_world("0", world);
  const Cache loaded = load_save("0");
  ASSERT_NE(loaded.similar_character_searcher, nullptr);
  EXPECT_EQ(loaded.similar_character_searcher->character_ids().size(), 5u) << "every character but the player";
}

TEST_F(SaveFiles, LoadingReplacesTheRunningWorldInPlaceAndKeepsTheWindowsOwnFields) {
  save_world("1", sample_world(4, 1200000000));
  Cache& held = cache();  // what a screen holds while the load happens
  held = sample_world(2, 5);
  window_input(held).input_cache.assign({"typed before the load"});
  window_input(held).wframe_mouse.w_frame_up = 0;

  input_load_save("1");
  EXPECT_EQ(game_time(held), 1200000000);
  EXPECT_EQ(character_data(held).size(), 4u);
  EXPECT_EQ(window_input(held).input_cache.snapshot(), std::vector<std::string>{"typed before the load"});
  EXPECT_EQ(window_input(held).wframe_mouse.w_frame_up.load(), 0);

  // A slot that cannot be read changes nothing.
  const std::string before = world_dump(held);
  EXPECT_THROW(input_load_save("7"), SaveError);
  EXPECT_EQ(world_dump(held), before);
}

TEST_F(SaveFiles, DeletingRemovesTheSlotFolderAndLeavesAnEmptySlotAlone) {
  save_world("2", sample_world());
  remove_save("2");
  EXPECT_FALSE(fs::exists(get_save_dir_path("2")));
  EXPECT_NO_THROW(remove_save("2"));
  EXPECT_NO_THROW(remove_save("auto"));
}

TEST_F(SaveFiles, AFolderWithOnlyTheBodyIsEmptyAndSavingFillsIt) {
  save_world("4", sample_world());
  fs::remove(file("4", "0"));
  EXPECT_EQ(judge_save_file_exist("4"), 0);
  EXPECT_FALSE(inspect_slot("4").exists);
  EXPECT_THROW(load_save("4"), SaveError);
  save_world("4", sample_world());
  EXPECT_EQ(judge_save_file_exist("4"), 1);
}

// Each case damages a good slot the way a crash, a disk or a person might.
TEST_F(SaveFiles, BadFilesAreListedWithTheirReasonAndRefusedOnLoad) {
  struct Case {
    const char* what;
    std::function<void()> damage;
    SaveFault fault;
  };
  const auto edit = [](const fs::path& path, const std::function<void(std::string&)>& change) {
    std::string bytes = read_text(path);
    change(bytes);
    write_text(path, bytes);
  };
  const Case cases[] = {
      {"a flipped byte in the body", [&] { edit(file("5", "1"), [](std::string& b) { b[b.size() / 2] ^= 0x10; }); },
       SaveFault::damaged},
      {"a body cut short", [&] { edit(file("5", "1"), [](std::string& b) { b.resize(b.size() - 100); }); },
       SaveFault::truncated},
      {"a body cut inside its frame", [&] { edit(file("5", "1"), [](std::string& b) { b.resize(12); }); },
       SaveFault::truncated},
      {"an empty body", [&] { write_text(file("5", "1"), ""); }, SaveFault::truncated},
      {"a picture as the body", [&] { write_text(file("5", "1"), "\x89PNG\r\n\x1a\n and more"); }, SaveFault::foreign},
      {"a newer format, its frame checksum made to match",
       [&] {
         edit(file("5", "1"), [](std::string& b) {
           b[8] = static_cast<char>(kSaveFormatVersion + 1);
           const std::uint64_t sum = save_checksum(std::string_view(b).substr(0, 40));
           for (int i = 0; i < 8; ++i) b[40 + i] = static_cast<char>(sum >> (8 * i));
         });
       },
       SaveFault::newer},
      {"bytes after the end", [&] { edit(file("5", "1"), [](std::string& b) { b += "x"; }); }, SaveFault::damaged},
      {"a head cut short", [&] { edit(file("5", "0"), [](std::string& b) { b.resize(b.size() / 2); }); },
       SaveFault::truncated},
      {"a foreign head", [&] { write_text(file("5", "0"), "[game]\nlanguage = zh_CN\n"); }, SaveFault::foreign},
      {"a head without the player's name",
       [&] { write_text(file("5", "0"), R"({"game_verson":"x","game_time":1,"save_time":[1,2,3,4,5,6],"a":1})"); },
       SaveFault::foreign},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    save_world("5", sample_world());
    c.damage();
    const SlotState slot = inspect_slot("5");
    EXPECT_TRUE(slot.exists);
    ASSERT_TRUE(slot.error.has_value());
    EXPECT_EQ(slot.error->fault, c.fault) << slot.error->what();
    EXPECT_NE(std::string(slot.error->what()).find(get_save_dir_path("5").string()), std::string::npos)
        << "the message names the file: " << slot.error->what();
    try {
      if (std::string(c.what).find("head") != std::string::npos)
        load_save_info_head("5");
      else
        load_save("5");
      ADD_FAILURE() << "loaded";
    } catch (const SaveError& error) {
      EXPECT_EQ(error.fault, c.fault) << error.what();
    }
  }
}

// Runs `body` in a child process and returns its exit status (a failed write must not be tried
// with the test process's own limits).
int in_child(const std::function<int()>& body) {
  const pid_t child = fork();
  if (child == 0) _exit(body());
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

TEST_F(SaveFiles, AFullDiskOrAnUnwritableFolderIsReportedAndThePreviousSaveKept) {
  save_world("6", sample_world(3, 111));
  cache() = sample_world(40, 222);
  // A disk that takes no more than 4 KB per file.
  const int full = in_child([] {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    try {
      establish_save("6");
    } catch (const SaveError& error) {
      return error.fault == SaveFault::unwritable ? 0 : 2;
    }
    return 1;
  });
  EXPECT_EQ(full, 0);
  EXPECT_EQ(load_save_info_head("6").game_time, 111);
  EXPECT_EQ(load_save("6").game_time, 111);
  for (const auto& entry : fs::directory_iterator(get_save_dir_path("6")))
    EXPECT_NE(entry.path().extension(), ".tmp") << "no temporary file is left";

  // A save folder that is not a folder.
  fs::remove_all(save_path());
  write_text(save_path(), "not a folder");
  try {
    establish_save("6");
    ADD_FAILURE() << "saved";
  } catch (const SaveError& error) {
    EXPECT_EQ(error.fault, SaveFault::unwritable);
    EXPECT_NE(std::string(error.what()).find(save_path().string()), std::string::npos) << error.what();
  }
}

TEST_F(SaveFiles, LeftoversOfAKilledWriterAreClearedAtTheNextSave) {
  save_world("8", sample_world());
  write_text(file("8", "1").string() + ".4242.0.tmp", "half a body");
  write_text(save_path() / ".8.new.4242.0" / "1", "a slot half written");
  save_world("8", sample_world());
  for (const auto& entry : fs::directory_iterator(get_save_dir_path("8")))
    EXPECT_NE(entry.path().extension(), ".tmp");
  EXPECT_FALSE(fs::exists(save_path() / ".8.new.4242.0"));
}

// Where folders cannot be swapped in one step, the previous save steps aside before the new
// one takes its place; a game killed between the two steps leaves it there, and the slot
// still lists and loads it until its next save puts it back.
TEST_F(SaveFiles, ASaveSteppedAsideByAKilledSwapIsStillTheSlotsSave) {
  save_world("9", sample_world(3, 999));
  fs::rename(get_save_dir_path("9"), save_path() / ".9.old.4242.0");
  EXPECT_EQ(judge_save_file_exist("9"), 1);
  EXPECT_EQ(inspect_slot("9").head->game_time, 999);
  EXPECT_EQ(load_save("9").game_time, 999);
  remove_save("9");
  EXPECT_EQ(judge_save_file_exist("9"), 0);

  save_world("9", sample_world(3, 999));
  fs::rename(get_save_dir_path("9"), save_path() / ".9.old.4242.0");
  fs::create_directories(get_save_dir_path("9"));  // the new one had not arrived
  cache() = sample_world(2, 1000);
  write_world_to_slot("9", cache(), make_save_head(cache(), "v"), nullptr);
  EXPECT_EQ(load_save("9").game_time, 1000);
  EXPECT_FALSE(fs::exists(save_path() / ".9.old.4242.0"));
}

// The head knows its body: a head beside another body (a save cut between its two files, a
// file copied by hand) is listed with that reason instead of showing one game and loading
// another. Heads from before the binding have no checksum and still load.
TEST_F(SaveFiles, AHeadBesideABodyItWasNotWrittenWithIsListedAsMismatched) {
  save_world("1", sample_world(3, 100));
  save_world("2", sample_world(3, 200));
  fs::copy_file(file("2", "0"), file("1", "0"), fs::copy_options::overwrite_existing);
  const SlotState slot = inspect_slot("1");
  ASSERT_TRUE(slot.error.has_value());
  EXPECT_EQ(slot.error->fault, SaveFault::mismatched) << slot.error->what();
  EXPECT_NE(std::string(slot.error->what()).find(file("1", "0").string()), std::string::npos);
  try {
    load_save("1");
    ADD_FAILURE() << "loaded";
  } catch (const SaveError& error) {
    EXPECT_EQ(error.fault, SaveFault::mismatched);
  }

  SaveHead unbound = load_save_info_head("2");
  unbound.body_checksum.reset();
  write_text(file("2", "0"), encode_head(unbound));
  EXPECT_FALSE(inspect_slot("2").error.has_value());
  EXPECT_EQ(load_save("2").game_time, 200);
}

// Each byte of the frame, damaged alone in a few ways: the slot is listed as unreadable (never
// as a newer version), and loading it throws nothing but the save error.
TEST_F(SaveFiles, ASingleDamagedByteAnywhereInTheFrameMakesTheSlotUnreadable) {
  save_world("3", sample_world(2));
  const std::string good = read_text(file("3", "1"));
  ASSERT_GT(good.size(), 48u);
  for (std::size_t at = 0; at < 48; ++at) {
    for (const unsigned char flip : {0x01, 0x80, 0xFF}) {
      SCOPED_TRACE("byte " + std::to_string(at) + " ^ " + std::to_string(flip));
      std::string bad = good;
      bad[at] = static_cast<char>(bad[at] ^ flip);
      write_text(file("3", "1"), bad);
      const SlotState slot = inspect_slot("3");
      ASSERT_TRUE(slot.error.has_value());
      EXPECT_NE(slot.error->fault, SaveFault::newer);
      try {
        load_save("3");
        ADD_FAILURE() << "loaded";
      } catch (const SaveError& error) {
        EXPECT_EQ(error.fault, slot.error->fault) << error.what();
      } catch (...) {
        ADD_FAILURE() << "something other than a save error escaped";
      }
    }
  }
}

}  // namespace
}  // namespace velmora::test
