// Saves as a player meets them: a seeded game that plays, saves into a slot from the save
// list, plays on and loads the slot back; overwriting and deleting; and the real game started
// with a damaged slot in its save folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/registration.h"
#include "behavior/simulation.h"
#include "behavior/time_advance.h"
#include "character/character_world_fixture.h"
#include "core/cache.h"
#include "core/config.h"
#include "core/paths.h"
#include "core/registry.h"
#include "core/rng.h"
#include "save/save_files.h"
#include "save/save_world_fixture.h"
#include "screens/save_list/save_list_screen.h"
#include "support/game_session.h"
#include "support/screen_driver.h"
#include "support/fresh_process.h"
#include "support/temp_home.h"

namespace velmora::test {
namespace {

namespace fs = std::filesystem;

// A seeded town of 48 characters on the shipped tables, the player named, run by the engine.
class SavedGame : public testing::Test {
 protected:
  void SetUp() override {
    config_normal().verson = "Past.0.1.0";
    fs::create_directories(save_path());
    Cache world;
    load_shipped_town(world);
    seed_rng(48);
    make_default_world(world, config_normal(), 48);
    random_engine(world).seed(48);
    character_data(world)[0].name = "周明";
    now_panel_id(world) = IN_SCENE;
    cache() = std::move(world);
    engine_ = std::make_unique<BehaviorEngine>(registry_, game_data());
    register_all(registry_, *engine_);
    engine_->output = std::make_shared<QuietOutput>();
  }
  // Plays `minutes` of game time, as a timed instruction does.
  void play(double minutes) {
    WorldLock lock;
    game_update_flow(cache(), *engine_, minutes);
  }
  // Opens the save list and plays `orders` on it until it closes.
  static void on_save_list(bool write, const std::vector<std::string>& orders) {
    ScreenDriver list([write] { save_list_panel(cache(), write); });
    for (const std::string& order : orders) ASSERT_TRUE(list.send(order)) << order;
    ASSERT_TRUE(list.finished());
  }

  FreshProcessState fresh_;
  TempHome home_;
  ShippedTables tables_;
  Registry registry_;
  std::unique_ptr<BehaviorEngine> engine_;
};

TEST_F(SavedGame, PlaySaveIntoASlotPlayOnLoadAndTheWorldIsTheSavedOne) {
  play(180);
  on_save_list(true, {"2", "返回"});
  const std::string saved = world_dump(cache());
  const long long saved_time = game_time(cache());

  play(240);
  ASSERT_NE(game_time(cache()), saved_time);
  character_data(cache())[0].name = "改了名字";
  const std::size_t population = character_data(cache()).size();

  on_save_list(false, {"2", "0"});  // load: the list closes on the loaded game
  EXPECT_EQ(now_panel_id(cache()), IN_SCENE);
  EXPECT_EQ(game_time(cache()), saved_time);
  EXPECT_EQ(character_data(cache()).at(0).name, "周明");
  EXPECT_EQ(character_data(cache()).size(), population);
  EXPECT_EQ(world_dump(cache()), saved) << "every field, in order";

  // The loaded game goes on as the saved one would have: the same history from here.
  Cache replay_from = load_save("2");
  play(120);
  const std::string after_load = world_dump(cache());
  cache() = std::move(replay_from);
  play(120);
  EXPECT_EQ(world_dump(cache()), after_load);
}

TEST_F(SavedGame, OverwritingReplacesASlotAndDeletingEmptiesIt) {
  on_save_list(true, {"0", "1", "返回"});  // two slots of the same moment
  const long long first_time = game_time(cache());
  play(60);
  on_save_list(true, {"0", "1", "1", "2", "返回"});  // overwrite slot 0; delete slot 1
  EXPECT_EQ(load_save_info_head("0").game_time, game_time(cache()));
  EXPECT_NE(load_save_info_head("0").game_time, first_time);
  EXPECT_EQ(judge_save_file_exist("1"), 0);
  EXPECT_FALSE(fs::exists(get_save_dir_path("1")));
}

// The game binary, started with a damaged slot and a truncated automatic slot.
TEST(SaveSession, TheGameStartsWithADamagedSlotListsItAndRefusesToLoadIt) {
  GameSession session;
  session.play({});  // the per-user folder and its settings
  {
    TempHome scratch;  // only to write the slots with this build's own writer
    const fs::path saves = session.user_folder() / "save";
    setenv("HOME", session.home().c_str(), 1);
    config_normal().verson = "Past.test";
    cache() = sample_world(3, 1180000000);
    establish_save("4");
    establish_save("auto");
    cache() = Cache();
    std::string body = read_text(saves / "4" / "1");
    body[body.size() / 2] ^= 0x01;
    write_text(saves / "4" / "1", body);
    const std::string whole = read_text(saves / "auto" / "1");
    write_text(saves / "auto" / "1", whole.substr(0, whole.size() / 3));
  }
  const fs::path body = session.user_folder() / "save" / "4" / "1";
  const std::string damaged = read_text(body);

  const GameRun run = session.play({"1", "4", "0", "", "auto", "0", "", "返回", "2", "返回"});
  ASSERT_EQ(run.exit_status, 0) << run.errors;
  const std::string& out = run.output;
  EXPECT_NE(out.find("No.4 无法读取:存档已损坏"), std::string::npos) << out;
  EXPECT_NE(out.find("No.auto 无法读取:存档不完整"), std::string::npos);
  EXPECT_NE(out.find("无法读取这个存档：存档已损坏"), std::string::npos);
  EXPECT_NE(out.find("无法读取这个存档：存档不完整"), std::string::npos);
  EXPECT_NE(out.find("请选择需要切换的语言"), std::string::npos) << "the game went on to the settings";
  EXPECT_EQ(read_text(body), damaged) << "the damaged slot is left as it was";
}

}  // namespace
}  // namespace velmora::test
