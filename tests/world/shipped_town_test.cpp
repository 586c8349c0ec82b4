/*
 * Checks the map data in the source tree against the tables built from it. A suite-wide fixture
 * runs init_map_data once, and the tests then read the results through free lookup functions. One
 * test follows stored next steps from scene to scene and compares the summed minutes with the
 * move-time table; the other counts rooms by tag.
 */
#include <gtest/gtest.h>

#include "core/cache.h"
#include "support/build_paths.h"
#include "world/map_fixture.h"
#include "world/map_loader.h"
#include "world/map_path.h"
#include "world/navigation_tables.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// The shipped town, its caches built once into a temporary data folder.
class ShippedTown : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new test::TempDir();
    // The link must be in place before init_map_data is given this folder.
    fs::create_directory_symlink(fs::path(VELMORA_SOURCE_DIR) / "data" / "map", dir_->path() / "map");
    world_ = new Cache();
    init_map_data(*world_, dir_->path());
  }
  static void TearDownTestSuite() {
    delete world_;
    delete dir_;
  }

  // Each edge gives the next scene on the way to the target and the minutes for that step. The
  // start is not in the result, so equal ends give an empty list.
  static std::vector<std::string> walk(const std::string& from, const std::string& to, int* minutes) {
    std::vector<std::string> passed;
    std::string now = from;
    *minutes = 0;
    // The cap ends a walk whose edges form a loop. A walk cut short, here or by a missing edge,
    // shows when its last scene is not the target.
    while (now != to && passed.size() < 100) {
      auto step = scene_path_edge().find(now, to);
      if (!step) break;
      now = get_map_system_path_str(step->first);
      *minutes += step->second;
      passed.push_back(now);
    }
    return passed;
  }

  static test::TempDir* dir_;
  static Cache* world_;
};

test::TempDir* ShippedTown::dir_ = nullptr;
Cache* ShippedTown::world_ = nullptr;

TEST_F(ShippedTown, WalksBetweenKindsOfPlacesArriveInPlausibleTime) {
  struct Case {
    const char* name;
    std::string from, to;
    std::vector<std::string> passes;  // scenes the walk must go through, in order
  };
  const std::vector<Case> cases = {
      {"boy's room to a senior classroom", "9/1/614", "1/3/3", {"9/1/6", "9/1/0", "9/0", "1/0", "1/3/0"}},
      {"classroom to the large restaurant", "4/2/3", "10/0/0", {"4/2/0", "4/0"}},
      {"multimedia room to the music room", "1/3/1", "1/4/1", {"1/3/0", "1/4/0"}},
      {"library stacks to the small restaurant's counter", "13/1/1", "16/0/1", {"13/1/0", "13/0/0", "16/0/0"}},
      {"grove to the student union", "7", "3/1/4", {"3/0", "3/1/0"}},
      {"teacher's flat to a girl's room", "15/2/610", "12/1/101", {"15/0", "12/0", "12/1/0", "12/1/1"}},
      {"pool to the basement", "14/0", "3/3/8", {"3/0", "3/3/0"}},
      {"gate to the rooftop", "0", "1/5", {"1/0", "1/4/0"}},
  };
  for (const Case& c : cases) {
    int minutes = 0;
    std::vector<std::string> passed = walk(c.from, c.to, &minutes);
    // Must stop the test, since back() on an empty vector is undefined.
    ASSERT_FALSE(passed.empty()) << c.name;
    EXPECT_EQ(passed.back(), c.to) << c.name;
    EXPECT_EQ(scene_move_time().find(c.from, c.to), minutes) << c.name;
    EXPECT_LE(minutes, 30) << c.name;
    auto at = passed.begin();
    for (const std::string& scene : c.passes) {
      // Searching on from the previous match enforces the order; after one miss, the later scenes
      // fail too.
      at = std::find(at, passed.end(), scene);
      EXPECT_NE(at, passed.end()) << c.name << " does not pass " << scene;
    }
  }
}

TEST_F(ShippedTown, HasBedsForTheDefaultPopulation) {
  // 2800 characters, one teacher in every 8 or so; rooms of at most 8 students or 3 teachers.
  auto rooms = [](auto predicate) {
    std::size_t count = 0;
    for (const auto& [tag, paths] : place_data())
      if (predicate(tag)) count += paths.size();
    return count;
  };
  // A tag containing both words counts as female only.
  std::size_t male = rooms([](const std::string& tag) {
    return tag.find("MaleDormitory") != std::string::npos && tag.find("FemaleDormitory") == std::string::npos;
  });
  std::size_t female = rooms([](const std::string& tag) { return tag.find("FemaleDormitory") != std::string::npos; });
  std::size_t teachers = rooms([](const std::string& tag) { return tag == "TeacherDormitory"; });
  // 2800 / 8 gives 350 teachers, leaving 2450 students, about 1225 of each sex; 1300 adds some
  // slack and needs at least 163 rooms.
  EXPECT_GE(male * 8, 1300u);
  EXPECT_GE(female * 8, 1300u);
  EXPECT_GE(teachers * 3, 350u);
  EXPECT_GE(rooms([](const std::string& tag) { return tag == "Basement"; }), 1u);
  for (int group = 1; group <= 12; ++group)
    EXPECT_GE(place_data().at("Classroom_" + std::to_string(group)).size(), 2u) << group;
}

}  // namespace
}  // namespace velmora
