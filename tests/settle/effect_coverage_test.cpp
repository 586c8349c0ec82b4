// Every effect id the game content can name is registered, and the data checker names the
// event row of an id nobody registered.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/registration.h"
#include "behavior/behavior_engine.h"
#include "core/json_file.h"
#include "data/data_check.h"
#include "data/game_data_loader.h"
#include "settle/register_settle_effects.h"
#include "support/build_paths.h"
#include "support/temp_folder.h"

namespace velmora::test {
namespace {

namespace fs = std::filesystem;

// The ids as the catalogue of effects lists them, written out here on their own rather than
// taken from the code that registers them.
std::vector<std::string> catalogue_ids() {
  // The ids are built by crossing prefixes, sizes and stems, one family after another.
  // Expectations stay independent of the registering code, so a new effect has to be added here as
  // well as there before the two agree.
  std::vector<std::string> ids;
  const char* sizes[] = {"small", "medium", "large"};
  const char* status_stems[] = {"hit_point", "mana_point", "happy", "pain", "yearn", "fear", "antipathy",
                                "shame", "depressed", "arrogant", "envy", "rage", "lazy", "greedy",
                                "gluttony", "ache", "vertigo", "tired", "intoxicated"};
  // The empty mirror gives the plain form and "target_" the mirrored one, so a stem such as "rage"
  // yields "add_small_rage" through to "target_sub_large_rage": 2 mirrors x 2 directions x 3 sizes
  // x 19 stems = 228 ids.
  for (const char* mirror : {"", "target_"})
    for (const char* direction : {"add_", "sub_"})
      for (const char* size : sizes)
        for (const char* stem : status_stems) ids.push_back(std::string(mirror) + direction + size + "_" + stem);
  // Knowledge and languages share one list because their ids have the same shape; the languages
  // are the last twelve, from "chinese" on. Ids are compared letter for letter, so a spelling
  // changed here alone fails the test in both directions.
  const char* skill_stems[] = {
      "ethic", "morality", "literature", "poetry", "history", "art", "music", "religion", "faith",
      "computer", "performance", "eloquence", "painting", "shoot", "singing", "write_music", "cooking",
      "dance", "tailor", "tactics", "swimming", "manufacture", "first_aid", "anatomy", "play_music",
      "programming", "hacker", "write", "transaction", "ceremony", "motion", "mechanics", "electronics",
      "computer_science", "cryptography", "chemistry", "biology", "mathematics", "astronomy", "physics",
      "geography", "geology", "ecology", "zoology", "botany", "entomology", "microbiology", "virology",
      "becteriology", "mycology", "pharmacy", "meteorology", "law_science", "linguistics", "apothecary",
      "parapsychologies", "numerology", "practise_divination", "prophecy", "astrology", "demonology", "ritual",
      "chinese", "english", "french", "spanish", "arabic", "russian", "japanese", "hindi", "old_latin",
      "latin", "ancient_chinese", "old_sinitic"};
  // Experience has no "sub_" form, which leaves 2 mirrors x 3 sizes x 74 stems = 444 ids.
  for (const char* mirror : {"", "target_"})
    for (const char* size : sizes)
      for (const char* stem : skill_stems) ids.push_back(std::string(mirror) + "add_" + size + "_" + stem + "_experience");
  // Favorability takes both directions but no stem: 2 x 2 x 3 = 12 ids.
  for (const char* mirror : {"", "target_"})
    for (const char* direction : {"add_", "sub_"})
      for (const char* size : sizes) ids.push_back(std::string(mirror) + direction + size + "_favorability");
  // These ids follow no pattern and are spelled out whole, 15 of them.
  for (const char* id : {"add_small_attend_class_experience", "add_students_course_experience_for_in_classroom",
                         "move_to_target_scene", "eat_food", "interrupt_target_activity", "target_follow_self",
                         "un_follow", "wear_coats", "wear_underwear", "wear_pants", "wear_skirt", "wear_shoes",
                         "wear_socks", "wear_bra", "wear_underpants"})
    ids.push_back(id);
  // The school day's own: undressing for the night.
  ids.push_back("take_off_clothes");
  return ids;
}

// Compares the two sets of ids both ways: each listed id must be registered, and each registered
// id must be listed.
TEST(SettleEffectCoverage, EveryCatalogueIdIsRegisteredAndNothingElse) {
  Registry registry;
  register_settle_effects(registry);
  const std::vector<std::string> ids = catalogue_ids();
  // One term per family, in the order the list is built. The count is taken on the vector, before
  // the set below folds duplicates together, so an id listed twice shows up here.
  EXPECT_EQ(ids.size(), 228u + 444u + 12u + 15u + 1u);
  for (const std::string& id : ids) EXPECT_TRUE(registry.settle_behavior_effect_data.contains(id)) << id;
  // No id of our own making: a misspelt registration would hide behind a correct one above.
  std::set<std::string> listed(ids.begin(), ids.end());
  for (const auto& [id, effect] : registry.settle_behavior_effect_data) {
    EXPECT_TRUE(listed.contains(id)) << id;
    // A key can be present with an empty function behind it, which the lookup by id alone would
    // accept.
    EXPECT_TRUE(effect) << id;
  }
}

// Starts from the shipped events instead of the list above, and uses the full registration, so an
// event naming an id that nothing registers fails with its uid.
TEST(SettleEffectCoverage, EveryIdTheShippedEventsNameIsRegistered) {
  Registry registry;
  BehaviorEngine engine(registry, game_data());
  register_all(registry, engine);
  const Json root = load_json(fs::path(VELMORA_SOURCE_DIR) / "data" / "data.json");
  const GameData data = load_game_data(root, GameDataSource{});
  // With no events the loops below would pass without checking anything.
  ASSERT_FALSE(data.config_event.empty());
  for (const auto& [uid, event] : data.config_event)
    for (const std::string& id : event.settle)
      EXPECT_TRUE(registry.settle_behavior_effect_data.contains(id)) << uid << ": " << id;
}

// Builds a data folder that differs from the shipped one in a single event row, then runs the
// checker on it. The shipped files are only read.
TEST(SettleEffectCoverage, CheckingTheDataNamesTheEventRowOfAnUnregisteredEffect) {
  TempFolder folder;
  const fs::path shipped = fs::path(VELMORA_SOURCE_DIR) / "data";
  Json root = load_json(shipped / "data.json");
  Json& events = root["Event"]["data"];
  // Row 1 is edited next, so it must exist.
  ASSERT_GE(events.size(), 2u);
  // One registered id beside one unknown id shows that the checker picks out the wrong entry and
  // not the whole row.
  events[1]["settle"] = Json::array({"add_small_happy", "add_small_joy"});
  const std::string uid = events[1]["uid"].get<std::string>();
  // The folder must exist before files are copied and links are made inside it.
  fs::create_directories(folder.path() / "data");
  folder.write("data/data.json", root.dump());
  for (const char* name : {"NameIndex.json", "FamilyIndex.json"})
    fs::copy_file(shipped / name, folder.path() / "data" / name);
  // The large folders are linked rather than copied, and "image" goes beside "data", as in the
  // source tree.
  fs::create_directory_symlink(shipped / "map", folder.path() / "data" / "map");
  fs::create_directory_symlink(fs::path(VELMORA_SOURCE_DIR) / "image", folder.path() / "image");

  // The registry is filled before the checks receive it, since they judge the ids against what it
  // holds.
  Registry registry;
  BehaviorEngine engine(registry, game_data());
  register_all(registry, engine);
  std::ostringstream out;
  const int status = run_data_check(folder.path() / "data", out, all_data_checks(&registry));
  EXPECT_EQ(status, 1);
  // Rows count from 0, so events[1] is reported as row 1, along with the uid read from the data.
  const std::string expected =
      "Event row 1 (uid " + uid + "): unknown settlement effect \"add_small_joy\"";
  EXPECT_NE(out.str().find(expected), std::string::npos) << out.str();
  EXPECT_EQ(out.str().find("add_small_happy"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace velmora::test
