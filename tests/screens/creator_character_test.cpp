// The new player's questions and the world set-up around the answers, on the shipped tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "character/character_world_fixture.h"
#include "core/catalogue.h"
#include "core/character_record.h"
#include "core/config.h"
#include "core/fading_index.h"
#include "core/place_records.h"
#include "core/rng.h"
#include "core/target_index.h"
#include "core/town_records.h"
#include "core/window_input.h"
#include "core/world_tables.h"
#include "screens/creation/creation_questions.h"
#include "screens/creation/creator_character.h"
#include "support/build_paths.h"
#include "support/fresh_process.h"
#include "support/temp_home.h"
#include "world/calendar.h"
#include "world/map_path.h"

namespace velmora {
namespace {

// The shipped catalogue of `language` over a clean process state, which is clean again
// afterwards.
class ShippedCatalogue {
 public:
  // fresh_ is built before this body runs, so the catalogue is loaded into the clean state, and
  // its destructor runs when the object goes out of scope at the end of the test.
  explicit ShippedCatalogue(const std::string& language) {
    translator().load(std::filesystem::path(VELMORA_SOURCE_DIR) / "data" / "po", language);
  }

 private:
  test::FreshProcessState fresh_;
};

TEST(PlayerName, DigitsReservedTextsAndTakenNamesAreRefused) {
  ShippedCatalogue english("en_US");
  OwnedWorld owned_world = make_world();
  Cache& world = *owned_world;
  npc_name_data(world).insert("林小雨");
  const std::string translated_start = _("开始游戏");
  // Without this check a catalogue that failed to load would go unnoticed, as the translated case
  // below would then repeat the untranslated one.
  ASSERT_NE(translated_start, "开始游戏");
  struct Case {
    std::string text;
    NameRefusal as_name;
    NameRefusal as_nickname;
  };
  // Digits count in full-width form too, but one letter or a space among them is enough to pass.
  // The empty text is refused as reserved. A name held by another character is refused only as a
  // name; as a nickname it is allowed.
  const std::vector<Case> cases = {
      {"123", NameRefusal::kDigits, NameRefusal::kDigits},
      {"０７", NameRefusal::kDigits, NameRefusal::kDigits},
      {"A123", NameRefusal::kNone, NameRefusal::kNone},
      {"12 3", NameRefusal::kNone, NameRefusal::kNone},
      {"", NameRefusal::kReserved, NameRefusal::kReserved},
      {"开始游戏", NameRefusal::kReserved, NameRefusal::kReserved},
      {translated_start, NameRefusal::kReserved, NameRefusal::kReserved},
      {"林小雨", NameRefusal::kTaken, NameRefusal::kNone},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(judge_player_name(world, c.text, true), c.as_name) << c.text;
    EXPECT_EQ(judge_player_name(world, c.text, false), c.as_nickname) << c.text;
  }
}

TEST(CreationQuestions, TenDistinctOfSixteenAndEachAnswerSetsItsAttribute) {
  test::ShippedTables tables;
  seed_rng(3);
  const auto questions = creation_questions();
  ASSERT_EQ(questions.size(), 16u);
  const auto drawn = draw_creation_questions(static_cast<int>(questions.size()));
  EXPECT_EQ(drawn.size(), 10u);
  // A set drops duplicates, so ten entries left of ten drawn means that no question came twice.
  EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 10u);
  for (int index : drawn) EXPECT_TRUE(index >= 0 && index < 16);

  const CreationQuestion& age = questions[0];
  const CreationQuestion& weight = questions[1];
  ASSERT_EQ(age.kind, CreationQuestion::Kind::kAge);
  ASSERT_EQ(weight.kind, CreationQuestion::Kind::kWeight);
  // One loop serves both questions: the answer's index is the key of the age range that must
  // contain the drawn age, and it is stored unchanged as weight_tem.
  for (int answer = 0; answer < static_cast<int>(age.answers.size()); ++answer) {
    const auto& tem = game_data().config_age_tem.at(answer);
    Character player;
    apply_creation_answer(player, age, answer);
    EXPECT_GE(player.age, tem.min_age);
    EXPECT_LE(player.age, tem.max_age);
    apply_creation_answer(player, weight, answer);
    EXPECT_EQ(player.weight_tem, answer);
  }

  // "No" to a nature question stays within 0..50; "yes" reaches above it.
  const CreationQuestion& frank = questions[2];
  ASSERT_EQ(frank.kind, CreationQuestion::Kind::kNature);
  double highest_no = 0, highest_yes = 0;
  // Answer 1 is "no" and answer 0 is "yes". A single "yes" may also fall at 50 or below, so the
  // highest of 400 draws is compared instead of each one.
  for (int i = 0; i < 400; ++i) {
    Character player;
    apply_creation_answer(player, frank, 1);
    highest_no = std::max(highest_no, player.nature.at(frank.nature_id));
    apply_creation_answer(player, frank, 0);
    highest_yes = std::max(highest_yes, player.nature.at(frank.nature_id));
  }
  EXPECT_LE(highest_no, 50);
  EXPECT_GT(highest_yes, 50);
}

class CreationFlowTest : public testing::Test {
 protected:
  void SetUp() override {
    // Sixty random characters plus the player give the 61 records that the test expects after
    // populate.
    config_normal().random_npc_max = 60;
    test::load_shipped_town(cache());
  }
  test::FreshProcessState fresh_;
  test::ShippedTables tables_;
};

// Runs the flow twice over one population: settle a pupil of 15, forget him, then settle an adult
// of 30. The clock is set and the characters are created once, before the first settling.
TEST_F(CreationFlowTest, ARefusedPlayerLeavesNoTraceAndTheSetUpIsNotDoubled) {
  Cache& world = cache();
  seed_rng(5);
  init_time(world, config_normal());
  CreatorCharacterFlow flow(world, 120);
  flow.populate();
  ASSERT_EQ(character_data(world).size(), 61u);
  ASSERT_TRUE(character_data(world).at(0).name.empty());

  auto settle_as = [&](int age) {
    Character& player = character_data(world).at(0);
    player.name = "测试者";
    player.nick_name = "测试";
    player.age = age;
    flow.settle_player();
  };
  settle_as(15);
  // A copy is needed, because forget_player and the second settling change record 0 while the
  // first classroom and position are still being compared.
  const Character first = character_data(world).at(0);
  ASSERT_FALSE(first.classroom.empty());
  EXPECT_TRUE(classroom_students_data(world).at(first.classroom).count(0));
  EXPECT_TRUE(scene_data(world).at(get_map_system_path_str(first.position)).character_list.count(0));
  EXPECT_GE(school_longitude(world), 120.9);
  EXPECT_LE(school_longitude(world), 122.12);
  EXPECT_GE(school_latitude(world), 30.7);
  EXPECT_LE(school_latitude(world), 31.53);
  EXPECT_FALSE(course_time_table_data(world).empty()) << "the timetable is part of the set-up";
  // The values are copied before the second set-up changes them. The player is left out, since his
  // record is cleared in between.
  std::map<int, OrderedMap<int, double>> knowledge;
  for (const auto& [id, character] : character_data(world))
    if (id != 0) knowledge[id] = character.knowledge;

  flow.forget_player();
  EXPECT_TRUE(character_data(world).at(0).name.empty());
  // At 30 the player gets no classroom, so an id 0 found in any class list could only be left over
  // from the first settling.
  settle_as(30);
  const Character& second = character_data(world).at(0);
  EXPECT_TRUE(second.classroom.empty());
  for (const auto& [room, pupils] : classroom_students_data(world)) EXPECT_FALSE(pupils.count(0)) << room;
  int in_scenes = 0;
  for (const auto& [path, scene] : scene_data(world)) in_scenes += static_cast<int>(scene.character_list.count(0));
  // A sum of 0 would mean that the new player was never placed, and 2 that the refused one still
  // stood in his old scene.
  EXPECT_EQ(in_scenes, 1) << "the refused player no longer stands anywhere";
  // Knowledge grows from the same start and the interests drawn anew, never from last time's.
  double first_total = 0, second_total = 0;
  for (const auto& [id, skills] : knowledge)
    for (const auto& [skill, value] : skills) {
      first_total += value;
      second_total += (character_data(world).at(id).knowledge.count(skill) ? character_data(world).at(id).knowledge.at(skill) : 0);
    }
  // Adding the school years a second time would roughly double the total: from 1000 to about 2000,
  // over the limit of 1500. The margin leaves room for the newly drawn interests.
  EXPECT_LT(second_total, first_total * 1.5) << "a second set-up does not add the school years again";
}

}  // namespace
}  // namespace velmora
