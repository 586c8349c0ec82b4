// Saves written by earlier versions of the game, kept under tests/save/reference/<format>/ and
// loaded by every later version: players' saves must outlive the version that wrote them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <string>

#include "core/cache.h"
#include "core/config.h"
#include "core/paths.h"
#include "save/body_records.h"
#include "save/format_steps.h"
#include "save/reference_worlds.h"
#include "save/save_files.h"
#include "save/save_world_fixture.h"
#include "support/build_paths.h"
#include "support/fresh_process.h"
#include "support/temp_home.h"

namespace velmora::test {
namespace {

namespace fs = std::filesystem;

const fs::path reference_root = fs::path(VELMORA_SOURCE_DIR) / "tests" / "save" / "reference";

// Not a check: run by hand when the body format changes, with VELMORA_REFERENCE_FORMAT naming
// the new folder (format<N>). It refuses to touch a folder that exists, so a reference is never
// rewritten.
//   VELMORA_REFERENCE_FORMAT=format2 ./build/default/velmora_tests \
//     --gtest_also_run_disabled_tests --gtest_filter='*WriteReferenceSaves*'
TEST(ReferenceSaveWriter, DISABLED_WriteReferenceSaves) {
  const char* format = std::getenv("VELMORA_REFERENCE_FORMAT");
  ASSERT_NE(format, nullptr) << "name the folder in VELMORA_REFERENCE_FORMAT";
  const fs::path folder = reference_root / format;
  ASSERT_FALSE(fs::exists(folder)) << folder << " exists; references are never rewritten";
  FreshProcessState fresh;
  TempHome home;
  config_normal().verson = "Past.0.1.0";
  const auto keep = [&](const std::string& slot, const Cache& world) {
    cache() = world;
    establish_save(slot);
    fs::create_directories(folder / slot);
    for (const char* file : {"0", "1"}) fs::copy_file(get_save_dir_path(slot) / file, folder / slot / file);
  };
  keep("sample", sample_world(3));
  {
    ShippedTables tables;
    const Cache town = reference_town();
    keep("town", town);
    // What the loading test checks, printed for its table.
    std::cout << std::setprecision(17) << "game_time " << game_time(town) << " characters " << character_data(town).size() << "\n";
    for (const auto& [id, character] : character_data(town)) {
      std::cout << "character " << id << " " << character.name << " favorability";
      for (const auto& [other, value] : character.favorability) std::cout << " " << other << "=" << value;
      std::cout << "\n";
    }
    for (const auto& [kind, foods] : restaurant_data(town)) {
      std::cout << "restaurant " << (kind.index() == 0 ? std::to_string(std::get<0>(kind)) : std::get<1>(kind))
                << " " << foods.size();
      if (!foods.empty()) std::cout << " first " << foods.begin()->first;
      std::cout << "\n";
    }
    for (const auto& [kind, clothes] : town.clothing_shop) std::cout << "clothing " << kind << " " << clothes.size() << "\n";
  }
}

class ReferenceSaves : public testing::Test {
 protected:
  // The reference slot, copied into this run's save folder and loaded by the game's reader.
  static Cache load(const std::string& format, const std::string& slot) {
    copy_in(format, slot);
    return load_save(slot);
  }
  static void copy_in(const std::string& format, const std::string& slot) {
    fs::create_directories(get_save_dir_path(slot));
    for (const char* file : {"0", "1"})
      fs::copy_file(reference_root / format / slot / file, get_save_dir_path(slot) / file,
                    fs::copy_options::overwrite_existing);
  }
  FreshProcessState fresh_;
  TempHome home_;
};

const char* const kFormats[] = {"format1", "format2"};

// The hand-made world of every member kind (save_world_fixture.h as it stood in format 1).
TEST_F(ReferenceSaves, TheSampleWorldOfEveryFormatLoadsWithItsValues) {
  for (const char* format : kFormats) {
    SCOPED_TRACE(format);
    const Cache world = load(format, "sample");
    EXPECT_FALSE(inspect_slot("sample").error.has_value());
    EXPECT_EQ(load_save_info_head("sample").game_verson, "Past.0.1.0");
    // The player and the clock.
    EXPECT_EQ(character_data(world).at(0).name, "林小雨");
    EXPECT_EQ(game_time(world), 1180000000);
    EXPECT_EQ(world.school_longitude, -0.5);
    // The numbered lanes: whole numbers of four and eight bytes, reals down to the last bit.
    const Character& second = character_data(world).at(2);
    EXPECT_EQ(second.status.at(27), 0.25);
    EXPECT_EQ(second.knowledge.at(9), 1e-300);
    EXPECT_EQ(second.position, (ScenePath{"0", "2", "2"}));
    EXPECT_EQ(character_data(world).at(1).behavior.eat_food->uid, "f-1");
    // A character's feelings.
    EXPECT_EQ(character_data(world).at(1).favorability.at(2), 12.5);
    EXPECT_EQ(character_data(world).at(0).social_contact.at(3), (OrderedSet<int>{1}));
    // A shop's stock, by text and by number.
    EXPECT_EQ(restaurant_data(world).at(TextOrNumber(std::string("0"))).at("f-sold").recipe, 0);
    EXPECT_FALSE(restaurant_data(world).at(TextOrNumber(0LL)).at("f-raw").uid.has_value());
    // The random engine goes on as the saved game's would have.
    std::mt19937_64 engine(20070513);
    engine.discard(3);
    Cache copy = world;
    EXPECT_EQ(copy.random_engine(), engine());
  }
}

// A seeded town of the shipped tables after three hours of play.
TEST_F(ReferenceSaves, TheLivedTownOfEveryFormatLoadsWithItsValues) {
  for (const char* format : kFormats) {
    SCOPED_TRACE(format);
    const Cache world = load(format, "town");
    EXPECT_EQ(character_data(world).at(0).name, "周明");
    EXPECT_EQ(game_time(world), 1179018000);
    EXPECT_EQ(character_data(world).size(), 5u);
    EXPECT_EQ(character_data(world).at(3).name, "孟岩");
    // The cafeteria's stock, raw foods under numbers and dishes under texts, and the
    // clothing shop's.
    EXPECT_EQ(restaurant_data(world).size(), 70u);
    EXPECT_EQ(restaurant_data(world).at(TextOrNumber(0LL)).begin()->first, "7d35ce25-8093-4353-888f-e43db36e4d22");
    EXPECT_EQ(restaurant_data(world).at(TextOrNumber(std::string("0"))).begin()->first,
              "6cf5c5b5-6d19-4a42-853d-94db93ed6d2a");
    EXPECT_EQ(restaurant_data(world).at(TextOrNumber(std::string("6"))).size(), 2u);
    EXPECT_EQ(world.clothing_shop.at(35).size(), 2u);
  }
  // Both formats hold the same seeded town: every field of it, feelings and moods included,
  // reads back the same from either.
  EXPECT_EQ(world_dump(load("format1", "town")), world_dump(load("format2", "town")));
}

// A later version with one field more and one field fewer in a record: the old saves still
// load, the new field at its initial value, the old one passed over. Made by renaming the
// field in the stored list, so the values stay exactly as the old game wrote them.
TEST_F(ReferenceSaves, OldSavesLoadIntoARecordThatGainedAndLostAField) {
  for (const char* format : kFormats) {
    SCOPED_TRACE(format);
    copy_in(format, "sample");
    const fs::path file = get_save_dir_path("sample") / "1";
    const OpenedBody opened = open_body(read_text(file), file.string());
    save_body::StoredBody body = save_body::open_records(opened.records, opened.frame.format);
    bool renamed = false;
    for (save_body::StoredRecord& record : body.schema.records)
      for (save_body::StoredField& field : record.fields)
        if (field.name == "end_age") {
          field.name = "end_age_of_old";
          renamed = true;
        }
    ASSERT_TRUE(renamed);
    Cache world;
    save_body::read_values(body, world);
    EXPECT_EQ(character_data(world).at(0).name, "林小雨");
    EXPECT_EQ(character_data(world).at(0).end_age, Character().end_age) << "stored as 74.75";
    EXPECT_EQ(character_data(world).at(2).age, 14) << "the fields around it read as stored";
    EXPECT_EQ(character_data(world).at(2).birthday, 0);
    EXPECT_EQ(character_data(world).at(1).favorability.at(2), 12.5);
    EXPECT_EQ(game_time(world), 1180000000);
  }
}

}  // namespace
}  // namespace velmora::test
