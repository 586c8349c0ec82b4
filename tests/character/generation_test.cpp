// Seeded worlds read as a designer reads them: who lives where, how many teachers, whether
// names, rooms, classrooms and bodies are sound.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "character/body_model.h"
#include "character/character_generation.h"
#include "character/character_placement.h"
#include "character/character_world_fixture.h"
#include "character/new_world.h"
#include "core/cache.h"
#include "core/config.h"
#include "core/rng.h"
#include "core/values.h"
#include "data/game_data.h"
#include "data/name_tables.h"
#include "world/calendar.h"
#include "world/map_fixture.h"
#include "world/map_loader.h"
#include "world/map_path.h"

namespace velmora {
namespace {

// Two different worlds, so that a check does not pass by the luck of a single draw. Tests that
// need one world take kSeeds[0], and the repeatability test relies on the two values being
// different.
constexpr std::uint64_t kSeeds[] = {1, 20261215};

// The boundary is inclusive: 18 is still a pupil and 19 counts as a teacher. The dormitory groups
// further down split at the same age, so both places have to change together.
bool is_pupil(const Character& c) { return c.age <= 18; }

TEST(SeededWorld, HasTheConfiguredPopulationAndAboutThreeTeachersInTwentyFive) {
  for (std::uint64_t seed : kSeeds) {
    const Cache& world = test::shipped_world(seed);
    // 2800 generated characters plus the player, who has id 0.
    ASSERT_EQ(character_data(world).size(), 2801u);
    // The player is left out of the count because only the generated characters are drawn by
    // occupation. The tolerance of 0.025 used below is 70 people out of 2800, about four
    // deviations, so a sound draw stays well inside it.
    int teachers = 0;
    for (const auto& [id, c] : character_data(world)) {
      EXPECT_EQ(c.cid, id);
      if (id != 0 && !is_pupil(c)) ++teachers;
    }
    // Binomial with p = 3/25 over 2800 draws: mean 336, deviation about 17.
    EXPECT_NEAR(teachers / 2800.0, 0.12, 0.025) << "seed " << seed << ": " << teachers << " teachers";
  }
}

// Uniqueness is checked over the generated characters only; the player's record is skipped. The
// last key of a region list is its highest cumulative weight, so rbegin() yields the name that the
// draw does not reach.
TEST(SeededWorld, NamesAreUniqueAndTheHeaviestBoysNameNeverComesUp) {
  test::ShippedTables tables;
  const std::string heaviest = boys_region().region_list.rbegin()->second;
  for (std::uint64_t seed : kSeeds) {
    const Cache& world = test::shipped_world(seed);
    std::set<std::string> names;
    for (const auto& [id, c] : character_data(world))
      if (id != 0) {
        // insert() reports false in second when the name is already in the set, so a duplicate
        // fails here and is printed.
        EXPECT_TRUE(names.insert(c.name).second) << c.name;
      }
    EXPECT_EQ(world.npc_name_data.size(), 2800u);
    // The name register is keyed by the full name, family first. The given name therefore has to
    // be tried behind every family name to show that it was not handed out.
    for (const auto& [key, family] : family_region().region_list)
      EXPECT_FALSE(world.npc_name_data.count(family + heaviest)) << family + heaviest;
  }
}

// Ages 7 to 18 map to grades 1 to 12 as age minus 6: a child of 7 belongs in Classroom_1, a pupil
// of 18 in Classroom_12. Younger children and teachers must have an empty classroom.
TEST(SeededWorld, EveryPupilSitsInAClassroomOfItsGrade) {
  for (std::uint64_t seed : kSeeds) {
    const Cache& world = test::shipped_world(seed);
    std::size_t seated = 0;
    for (const auto& [id, c] : character_data(world)) {
      if (c.age >= 7 && c.age <= 18) {
        // This has to be an ASSERT: the at() calls that follow would throw on an unknown room
        // instead of reporting whose room it is.
        ASSERT_TRUE(scene_data(world).count(c.classroom)) << c.name << " age " << c.age;
        EXPECT_EQ(scene_data(world).at(c.classroom).scene_tag, "Classroom_" + std::to_string(c.age - 6));
        EXPECT_TRUE(classroom_students_data(world).at(c.classroom).count(id));
        ++seated;
      } else {
        EXPECT_TRUE(c.classroom.empty()) << c.name << " age " << c.age;
      }
    }
    // The loop above showed that each seated pupil is listed in their own room. Equal totals then
    // rule out surplus entries, such as a pupil listed in a second room or a teacher listed at
    // all.
    std::size_t listed = 0;
    for (const auto& [room, ids] : classroom_students_data(world)) listed += ids.size();
    EXPECT_EQ(listed, seated);
  }
}

TEST(SeededWorld, DormitoriesHoldTheirGroupsWithinCapacityYoungestFirst) {
  test::ShippedTables tables;
  for (std::uint64_t seed : kSeeds) {
    const Cache& world = test::shipped_world(seed);
    // This cache is loaded for its side effect and not read afterwards: get_dormitory_rooms()
    // takes no cache and works from the place index that the loading sets up.
    Cache town;
    test::load_shipped_town(town);  // the place index of the shipped town
    const DormitoryRooms rooms = get_dormitory_rooms();
    // The room lists are held by pointer, so the rooms object above must outlive the table. The
    // lambdas capture nothing, which is what lets them convert to plain function pointers.
    struct Kind {
      const char* name;
      const std::vector<std::string>* rooms;
      bool (*member)(const Character&);
    };
    const Kind kinds[] = {
        {"boys", &rooms.male, [](const Character& c) { return c.age <= 18 && c.sex == 0; }},
        {"girls", &rooms.female, [](const Character& c) { return c.age <= 18 && c.sex == 1; }},
        {"other pupils", &rooms.basement, [](const Character& c) { return c.age <= 18 && c.sex > 1; }},
        {"teachers", &rooms.teacher, [](const Character& c) { return c.age > 18; }},
    };
    for (const Kind& kind : kinds) {
      SCOPED_TRACE(kind.name);
      std::map<std::string, int> per_room;
      std::map<std::string, int> youngest, oldest;
      std::size_t members = 0;
      for (const auto& [id, c] : character_data(world)) {
        if (!kind.member(c)) continue;
        ++members;
        ASSERT_NE(std::find(kind.rooms->begin(), kind.rooms->end(), c.dormitory), kind.rooms->end())
            << c.name << " lives in " << c.dormitory;
        ++per_room[c.dormitory];
        // The first member seen in a room sets both bounds. Without this, operator[] would create
        // a 0, and the minimum would stay at 0 whatever the ages are.
        youngest.try_emplace(c.dormitory, c.age);
        oldest.try_emplace(c.dormitory, c.age);
        youngest[c.dormitory] = std::min(youngest[c.dormitory], c.age);
        oldest[c.dormitory] = std::max(oldest[c.dormitory], c.age);
      }
      // Division rounded up: 10 members in 3 rooms give (10 + 2) / 3 = 4 per room.
      const std::size_t capacity = (members + kind.rooms->size() - 1) / kind.rooms->size();
      // Lies below every real age, so the first occupied room passes the order check.
      int previous_oldest = -1;
      // The walk follows the order of the room list, because that is the order of filling.
      // Unoccupied rooms are skipped, and equality is allowed since one age may spill from a full
      // room into the next.
      for (const std::string& room : *kind.rooms) {
        if (!per_room.count(room)) continue;
        EXPECT_LE(static_cast<std::size_t>(per_room[room]), capacity) << room;
        EXPECT_LE(previous_oldest, youngest[room]) << room;  // rooms fill youngest first
        previous_oldest = oldest[room];
      }
    }
  }
}

// Three records have to agree on where somebody is: the character's position path, the dormitory
// string and the character list of the scene. The set of empty scenes is derived from the same
// facts, so it is checked against them too.
TEST(SeededWorld, EverybodyStandsInTheirOwnRoomAndEmptyScenesAreExactlyTheEmptyOnes) {
  for (std::uint64_t seed : kSeeds) {
    const Cache& world = test::shipped_world(seed);
    for (const auto& [id, c] : character_data(world)) {
      const std::string at = get_map_system_path_str(c.position);
      ASSERT_TRUE(scene_data(world).count(at)) << c.name << " stands in " << at;
      EXPECT_EQ(at, c.dormitory);
      EXPECT_TRUE(scene_data(world).at(at).character_list.count(id));
    }
    // Comparing the two conditions for equality tests both directions at once: an occupied scene
    // must not be in the set, and an empty one must not be missing from it.
    for (const auto& [path, scene] : scene_data(world))
      EXPECT_EQ(no_character_scene_set(world).count(path) == 1, scene.character_list.empty()) << path;
  }
}

// Runs over the whole world including the player's blank record, so the limits below must also
// hold for a character that nobody has filled in.
TEST(SeededWorld, BodiesAreFiniteAndWithinTheirModels) {
  test::ShippedTables tables;
  const Cache& world = test::shipped_world(kSeeds[0]);
  const GameData& data = game_data();
  for (const auto& [id, c] : character_data(world)) {
    SCOPED_TRACE(c.name);
    const double values[] = {c.end_age,           c.hit_point,          c.hit_point_max,        c.mana_point,
                             c.mana_point_max,    c.height.now_height,  c.height.growth_height, c.height.expect_age,
                             c.height.expect_height, c.height.birth_height, c.weight,            c.bodyfat};
    for (double v : values) ASSERT_TRUE(std::isfinite(v));
    // The margins of 1e-9 absorb rounding where the present height coincides with the birth height
    // or the expected height.
    EXPECT_GT(c.height.now_height, c.height.birth_height - 1e-9);
    EXPECT_LE(c.height.now_height, c.height.expect_height + 1e-9);
    EXPECT_EQ(c.hit_point, c.hit_point_max);
    EXPECT_EQ(c.language.at(c.mother_tongue), 10000);
    EXPECT_EQ(c.target_character_id, id);
    // Equal sizes mean that a character has one value per configured entry, so a skipped or
    // surplus entry shows up here. The same holds for the two interest maps below.
    EXPECT_EQ(c.nature.size(), data.config_nature.size());
    for (const auto& [nature, value] : c.nature) EXPECT_TRUE(value >= 0 && value <= 100);
    EXPECT_EQ(c.knowledge_interest.size(), data.config_knowledge.size());
    EXPECT_EQ(c.language_interest.size(), data.config_language.size());
    // Interests lie on a grid of 1/1024 (their random low bits would bloat every save).
    for (const auto* interests : {&c.knowledge_interest, &c.language_interest})
      for (const auto& [skill, value] : *interests) {
        EXPECT_TRUE(value >= 0.5 && value <= 1.5) << value;
        // Multiplying by 1024, a power of two, changes only the exponent of a double and is exact.
        // The comparison therefore needs no tolerance: 0.5 becomes 512 and 1.5 becomes 1536, with
        // whole numbers between.
        EXPECT_EQ(value * 1024, std::round(value * 1024)) << value;
      }
    // Dressed from suit 0 of its sex: one garment per slot of the suit, indexed by template.
    EXPECT_FALSE(c.clothing.empty());
    // The garments are reachable in two ways, by slot in clothing and by template in
    // clothing_data. Equal totals show that the index has neither lost a garment nor counted one
    // twice.
    std::size_t indexed = 0;
    for (const auto& [tem, uids] : c.clothing_data) indexed += uids.size();
    std::size_t owned = 0;
    for (const auto& [slot, garments] : c.clothing) owned += garments.size();
    EXPECT_EQ(indexed, owned);
  }
}

// The player's record counts as one more person of sex 0 in the age group of 17 but adds no
// height. With 100 others at 170, the total stays 17000 and the average becomes 17000 / 101, about
// 168.3.
TEST(SeededWorld, TheBlankPlayerRecordLowersItsAgeGroupsAverages) {
  const Cache& world = test::shipped_world(kSeeds[0]);
  test::ShippedTables tables;
  const int group = judge_age_group(17);
  double height = 0;
  int count = 0;
  for (const auto& [id, c] : character_data(world))
    if (id != 0 && judge_age_group(c.age) == group && c.sex == 0) {
      height += c.height.now_height;
      ++count;
    }
  ASSERT_GT(count, 0);
  // The sum gathered above excludes id 0, so the extra person must appear in the head count and in
  // the divisor of the average, but not in the total height.
  EXPECT_EQ(world.total_number_of_people_of_all_ages.at(group).at(0), count + 1);
  EXPECT_NEAR(world.total_height_by_age.at(group).at(0), height, 1e-6);
  EXPECT_NEAR(world.average_height_by_age.at(group).at(0), height / (count + 1), 1e-9);
}

TEST(SeededWorld, TheSameSeedGivesTheSameWorld) {
  test::ShippedTables tables;
  // Condenses a world into one comparable text, in the order of the character map. A change in
  // names, rooms, classrooms or weights shows; other attributes are not covered.
  auto digest = [](const Cache& world) {
    std::string text;
    for (const auto& [id, c] : character_data(world))
      text += std::to_string(id) + c.name + c.dormitory + c.classroom + std::to_string(c.weight) + ";";
    return text;
  };
  Cache again;
  test::load_shipped_town(again);
  init_time(again, default_normal_config());
  // The seed is set immediately before creation, since any draw in between would shift everything
  // that follows. The population of 2800 must also match that of the shared world, or the digests
  // cannot agree.
  seed_rng(kSeeds[1]);
  NewWorldOptions options;
  options.population.random_npc_max = 2800;
  create_new_world(again, options);
  EXPECT_EQ(digest(again), digest(test::shipped_world(kSeeds[1])));
  // The counter-check: a digest blind to the seed would pass the line above but fail here.
  EXPECT_NE(digest(again), digest(test::shipped_world(kSeeds[0])));
}

TEST(Generation, PlayerAnswersSurviveTheAttributeDrawAndProgressIsReported) {
  test::ShippedTables tables;
  Cache world;
  test::load_shipped_town(world);
  init_time(world, default_normal_config());
  seed_rng(9);
  NewWorldOptions options;
  options.population.random_npc_max = 40;
  std::vector<int> reported;
  // The callback captures the local vector by reference, so the vector has to live until
  // create_new_world() returns. One call per generated character is expected, the last one
  // reporting 40 of 40.
  options.progress = [&](int done, int total) {
    EXPECT_EQ(total, 40);
    reported.push_back(done);
  };
  // The player's record already exists when this runs, otherwise at(0) would throw. The answers
  // are written before init_attr(), which must fill in the missing natures and leave the 77 alone.
  options.player_setup = [](Cache& cache) {
    Character& player = character_data(cache).at(0);
    player.name = "测试者";
    player.age = 6;  // too young for a classroom, still housed with the boys
    player.nature[1] = 77;
    init_attr(cache, 0);
  };
  create_new_world(world, options);
  ASSERT_EQ(reported.size(), 40u);
  EXPECT_EQ(reported.back(), 40);
  const Character& player = character_data(world).at(0);
  EXPECT_EQ(player.nature.at(1), 77);
  EXPECT_EQ(player.nature.size(), game_data().config_nature.size());
  EXPECT_TRUE(player.classroom.empty());
  // The search is case-sensitive, so "FemaleDormitory" does not match: its inner "male" starts
  // with a small letter. Tags with a suffix, such as "MaleDormitory_B", do match.
  EXPECT_EQ(scene_data(world).at(player.dormitory).scene_tag.find("MaleDormitory") != std::string::npos, true);
  EXPECT_EQ(world.clothing_shop.size() > 0, true);
  std::size_t garments = 0;
  for (const auto& [tem, items] : world.clothing_shop) garments += items.size();
  EXPECT_EQ(garments, 41u);
}

// The lower limit of the population. With nobody to generate, and with neither callback set, the
// dormitories must still be laid out for the player.
TEST(Generation, AWorldWithoutGeneratedCharactersHousesThePlayerAlone) {
  test::ShippedTables tables;
  Cache world;
  test::load_shipped_town(world);
  init_time(world, default_normal_config());
  NewWorldOptions options;
  options.population.random_npc_max = 0;
  create_new_world(world, options);
  ASSERT_EQ(character_data(world).size(), 1u);
  EXPECT_FALSE(character_data(world).at(0).dormitory.empty());
}

TEST(Generation, CumulativeDrawsKeepTheirDeliberateOdds) {
  test::ShippedTables tables;
  // Weights 1 : 23 give {1: teacher, 24: student}; the draw from -1 gives 3 teachers in 25.
  PopulationSettings settings;
  // A draw takes the first key that is not below it. Of the 25 numbers from -1 to 23, the three up
  // to 1 land on key 1 and the other 22 on key 24.
  const auto occupations = occupation_region(settings);
  ASSERT_EQ(occupations, (std::map<long long, std::string>{{1, "teacher"}, {24, "student"}}));
  // SexTem {0: 50, 1: 50, 2: 0, 3: 0}: {0: code 3, 50: code 0, 100: code 1}; d from 0 to 99.
  const auto sexes = get_region_list(std::vector<std::pair<int, long long>>{{0, 50}, {1, 50}, {2, 0}, {3, 0}});
  ASSERT_EQ(sexes, (std::map<long long, int>{{0, 3}, {50, 0}, {100, 1}}));
  seed_rng(17);
  std::map<int, int> counts;
  std::map<std::string, int> jobs;
  for (int i = 0; i < 20000; ++i) {
    // For the sexes, 0 lands on code 3, the numbers 1 to 50 on code 0 and 51 to 99 on code 1,
    // hence 1, 50 and 49 in a hundred. Codes 2 and 3 both have weight 0 and share key 0, where
    // only code 3 remains.
    ++counts[draw_cumulative(sexes, {0, 99})];
    ++jobs[draw_cumulative(occupations, {-1, 24 - 1})];
  }
  // operator[] gives 0 for a code that was not drawn. The tolerances below are at least four
  // deviations wide for 20000 draws.
  EXPECT_EQ(counts[2], 0);
  EXPECT_NEAR(counts[3] / 20000.0, 0.01, 0.004);
  EXPECT_NEAR(counts[0] / 20000.0, 0.50, 0.02);
  EXPECT_NEAR(counts[1] / 20000.0, 0.49, 0.02);
  EXPECT_NEAR(jobs["teacher"] / 20000.0, 0.12, 0.01);
}

TEST(Generation, NamesRunOutWithAClearErrorInsteadOfLoopingForEver) {
  test::ShippedTables tables;
  // The regions are shared tables reached by reference. They are copied here because the test
  // overwrites them, and put back at its end so that later readers see the shipped names again.
  NameRegion family = family_region(), boys = boys_region(), girls = girls_region();
  family_region() = make_name_region({{"王", 1}});
  boys_region() = make_name_region({{"伟", 1}, {"强", 5}});  // only 伟 can be drawn
  girls_region() = make_name_region({{"芳", 1}});
  Cache world;
  EXPECT_EQ(get_random_name_for_sex(world, 0), "王伟");
  // A region with a single entry does yield that entry, although it is also the one with the
  // highest key. The exclusion of the heaviest name shows only when there are several.
  EXPECT_EQ(get_random_name_for_sex(world, 1), "王芳");
  try {
    // Both names are now taken in this world and 强 cannot be drawn, so no free boy's name is left.
    // The error has to name the file whose tables are too small.
    get_random_name_for_sex(world, 0);
    ADD_FAILURE() << "a third name was found";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("NameIndex.json"), std::string::npos) << error.what();
  }
  // The other way to run out: the region's only name can be drawn but is already in use.
  boys_region() = make_name_region({{"伟", 1}});
  EXPECT_THROW(get_random_name_for_sex(world, 0), std::runtime_error);
  family_region() = family;
  boys_region() = boys;
  girls_region() = girls;
}

// Ten boys, three boys' rooms: capacity 4, the four youngest share the first room.
TEST(Dormitories, FillRoomsYoungestFirstUpToTheCapacity) {
  test::TempDir dir;
  const auto root = dir.path() / "map";
  // A star-shaped map: the gate 0 leads to six rooms, and each room leads back to it. Three of
  // them are boys' rooms, with two different tags.
  test::write_map(root, "宿舍", {{"0", {{"1", 1}, {"2", 1}, {"3", 1}, {"4", 1}, {"5", 1}, {"6", 1}}}, {"1", {{"0", 1}}}, {"2", {{"0", 1}}}, {"3", {{"0", 1}}},
                                {"4", {{"0", 1}}}, {"5", {{"0", 1}}}, {"6", {{"0", 1}}}});
  test::write_scene(root / "0", "门", "Gate");
  test::write_scene(root / "1", "男一", "MaleDormitory");
  test::write_scene(root / "2", "男二", "MaleDormitory_B");
  test::write_scene(root / "3", "男三", "MaleDormitory_B");
  test::write_scene(root / "4", "女一", "FemaleDormitory");
  test::write_scene(root / "5", "地下", "Basement");
  test::write_scene(root / "6", "教师", "TeacherDormitory");
  Cache world;
  init_map_data(world, dir.path());
  for (int id = 0; id < 10; ++id) {
    // The sex is left at its default, which puts these characters in the boys' rooms.
    Character boy;
    boy.cid = id;
    boy.age = 17 - id;  // id 9 is the youngest
    character_data(world)[id] = boy;
  }
  // The order matters. Positions are taken from the dormitories, so those come first, and the set
  // of empty scenes must exist before placing people takes the occupied scenes out of it.
  init_character_dormitory(world);
  init_no_character_scene(world);
  init_character_position(world);
  const std::string rooms[] = {"1", "2", "3"};
  for (int id = 0; id < 10; ++id) {
    // Ids 9 to 6 (ages 8 to 11) fill room 1, ids 5 to 2 (ages 12 to 15) fill room 2, and ids 1 and
    // 0 (ages 16 and 17) are left for room 3.
    const std::string expected = id >= 6 ? rooms[0] : id >= 2 ? rooms[1] : rooms[2];
    EXPECT_EQ(character_data(world).at(id).dormitory, expected) << "id " << id;
    EXPECT_EQ(character_data(world).at(id).position, ScenePath{expected});
  }
  EXPECT_EQ(scene_data(world).at("3").character_list.size(), 2u);
  EXPECT_TRUE(no_character_scene_set(world).count("4"));
  EXPECT_FALSE(no_character_scene_set(world).count("1"));

  // A map without girls' rooms cannot lay out the dormitories, even without girls.
  test::TempDir bare;
  test::write_map(bare.path() / "map", "宿舍", {{"0", {{"1", 1}, {"2", 1}}}, {"1", {{"0", 1}}}, {"2", {{"0", 1}}}});
  test::write_scene(bare.path() / "map" / "0", "门", "Gate");
  test::write_scene(bare.path() / "map" / "1", "男一", "MaleDormitory");
  test::write_scene(bare.path() / "map" / "2", "教师", "TeacherDormitory");
  Cache lacking;
  init_map_data(lacking, bare.path());
  // One default character is enough: the layout must fail on the missing rooms, whoever would live
  // there.
  character_data(lacking)[0] = Character{};
  try {
    init_character_dormitory(lacking);
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("FemaleDormitory"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace velmora
