// The data checker: a clean fixture passes, and each family of checks turns one broken
// fixture into the line a data author reads.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <random>

#include "app/registration.h"
#include "core/character_record.h"
#include "core/registry.h"
#include "core/world_tables.h"
#include "data/data_check.h"
#include "data/game_data_fixture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using test::rows_of;

// Binary mode writes the bytes as given, without newline translation. An existing file is
// replaced, which the name file cases rely on, and an empty text still creates the file.
void write_file(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// Gives each test a data and an image folder of its own on disk. The tables themselves are passed
// to check in memory, so a test can break one row without writing data.json; only the name files
// and pictures are read from the folders.
class DataCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random number keeps test processes that run at the same time out of each other's
    // folders.
    folder_ = fs::temp_directory_path() / ("velmora_data_check_" + std::to_string(std::random_device{}()));
    // Creates the parent folder_ as well, so that needs no call of its own.
    fs::create_directories(data_folder());
    fs::create_directories(image_folder());
    // Empty files are enough, because the bar check asks whether a picture exists and not what it
    // holds.
    for (const char* picture : {"hp_full", "hp_empty", "mp_full", "mp_empty"}) {
      write_file(image_folder() / (std::string(picture) + ".png"), "");
    }
    write_name_files();
  }
  // Boys: the heaviest of three is never drawn, so two boys' names and two girls' names,
  // each with three family names, give six full names per sex for four characters.
  void write_name_files() const {
    write_file(data_folder() / "NameIndex.json",
               R"({"Boys": {"伟": 3, "强": 2, "军": 1}, "Girls": {"芳": 1, "娜": 2}})");
    write_file(data_folder() / "FamilyIndex.json", R"({"FamilyNameList": {"王": 5, "李": 3, "张": 1}})");
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path data_folder() const { return folder_ / "data"; }
  fs::path image_folder() const { return folder_ / "image"; }

  // Runs the table and name checks and returns the printed form of each problem in the order
  // reported. Tests compare the whole list, so an extra, lost or reordered line fails them.
  std::vector<std::string> check(const Json& root) const {
    // The 4 is the number of characters that need names of their own. The six full names per sex
    // cover it, and a case that drops to three does not.
    const DataCheckInput input = make_check_input(root, data_folder(), image_folder(), 4);
    std::vector<std::string> lines;
    // The map tree has its own tests; this fixture holds tables and name files only.
    DataCheckRegistry registry;
    register_game_data_checks(registry);
    register_name_checks(registry);
    for (const DataProblem& problem : check_game_data(input, registry)) lines.push_back(problem.line());
    return lines;
  }

  // "{data}" and "{image}" in an expected line stand for the test's folders.
  std::string expand(std::string line) const {
    for (const auto& [mark, path] : {std::pair{std::string("{data}"), data_folder()},
                                     std::pair{std::string("{image}"), image_folder()}}) {
      // Searches from the start again after each replacement, so it ends only because the folder
      // path does not itself contain the mark.
      for (auto at = line.find(mark); at != std::string::npos; at = line.find(mark)) {
        // The generic form has forward slashes on every platform, matching the paths in the
        // reported lines.
        line.replace(at, mark.size(), path.generic_string());
      }
    }
    return line;
  }

  fs::path folder_;
};

// The baseline for the cases below: a problem in the unbroken fixture would turn up in their lists
// too and hide which fault caused it.
TEST_F(DataCheckTest, CleanDataHasNoProblems) {
  EXPECT_EQ(check(test::valid_game_data()), std::vector<std::string>{});
}

// One fault and its full effect: breakit edits a copy of the valid tables, and lines holds the
// complete expected output in order, with the folder marks not yet expanded.
struct BrokenData {
  const char* name;
  std::function<void(Json&)> breakit;
  std::vector<std::string> lines;
};

// One fault can set off reports in other tables, and those belong to the expected list as well.
// Removing Season, for example, also leaves SolarPeriod row 0 pointing at a season that no longer
// exists.
TEST_F(DataCheckTest, EachFaultOfTheTablesGivesItsLine) {
  // The Moon cases show that phase ranges are open below and closed above, and must cover (0, 100]
  // once for each type. Cutting the first row's max_phase to 40 leaves (40, 50] without a row,
  // while lowering the second row's min_phase to 45.5 makes (45.5, 50] match twice. Erasing the
  // third row takes away all of type 0, so its whole range is reported.
  const BrokenData cases[] = {
      // Structure.
      {"missing table", [](Json& r) { r.erase("Season"); },
       {"{data}/data.json: Season: table is missing",
        "{data}/data.json: SolarPeriod row 0 (cid 0): season 0 names no Season row"}},
      {"missing field", [](Json& r) { rows_of(r, "School")[0].erase("name"); },
       {"{data}/data.json: School row 0 (cid 0): missing field \"name\""}},
      {"wrongly typed field", [](Json& r) { rows_of(r, "Food")[0]["cook"] = Json::array(); },
       {"{data}/data.json: Food row 0 (cid 0): field \"cook\" should be a switch (true, false, 1, 0, "
        "\"1\" or \"0\"), not an array"}},
      {"missing key, later faults still found",
       [](Json& r) {
         // Without its key the row cannot be referred to, so the three rows that name course 0 are
         // reported too.
         rows_of(r, "Course")[0].erase("cid");
         // A second, unrelated fault in a later table shows that the missing key does not end the
         // run.
         rows_of(r, "WeekDay")[0]["name"] = 1;
       },
       {"{data}/data.json: Course row 0: missing key field \"cid\"",
        "{data}/data.json: WeekDay row 0 (cid 0): field \"name\" should be text, not number 1",
        "{data}/data.json: SchoolPhaseCourse row 0 (cid 0): course 0 names no Course row",
        "{data}/data.json: CourseSkillExperience row 0 (cid 0): course 0 names no Course row",
        "{data}/data.json: CourseSkillExperience row 1 (cid 1): course 0 names no Course row"}},
      {"translated id", [](Json& r) { r["FontConfig"]["gettext"] = {{"name", true}}; },
       {"{data}/data.json: FontConfig: \"gettext\" marks \"name\" for translation, but it holds an "
        "id the game looks up"}},
      // Text styles.
      {"style missing", [](Json& r) { rows_of(r, "FontConfig")[6]["name"] = "luna"; },
       {"{data}/data.json: FontConfig: no style named \"moon\""}},
      {"input line style row missing", [](Json& r) { rows_of(r, "FontConfig")[1]["cid"] = 40; },
       {"{data}/data.json: FontConfig: no row with cid 1 (the input line's style)"}},
      {"standard style incomplete", [](Json& r) { rows_of(r, "FontConfig")[0].erase("bold"); },
       {"{data}/data.json: FontConfig row 0 (cid 0): the standard style lacks \"bold\""}},
      // Bars.
      {"bar missing", [](Json& r) { rows_of(r, "BarConfig")[1]["name"] = "MPbar"; },
       {"{data}/data.json: BarConfig: no bar named \"ManaPointbar\""}},
      {"bar picture missing", [](Json& r) { rows_of(r, "BarConfig")[1]["null_bar"] = "mp_none"; },
       {"{data}/data.json: BarConfig row 1 (cid 1): picture \"mp_none\" not found "
        "({image}/mp_none.png)"}},
      // References.
      {"age group", [](Json& r) { rows_of(r, "OccupationAgeRegion")[0]["age_region"] = 9; },
       {"{data}/data.json: OccupationAgeRegion row 0 (cid 0): age_region 9 names no AgeTem row"}},
      {"food feel status", [](Json& r) { rows_of(r, "FoodFeel")[0]["feel_id"] = 28; },
       {"{data}/data.json: FoodFeel row 0 (cid 0): feel_id 28 names no CharacterState row"}},
      {"suit piece", [](Json& r) { rows_of(r, "ClothingSuit")[0]["clothing_id"] = 3; },
       {"{data}/data.json: ClothingSuit row 0 (cid 0): clothing_id 3 names no ClothingTem row"}},
      {"knowledge skill", [](Json& r) { rows_of(r, "CourseSkillExperience")[0]["skill"] = 5; },
       {"{data}/data.json: CourseSkillExperience row 0 (cid 0): skill 5 names no Knowledge row "
        "(skill_type 0)"}},
      {"language skill", [](Json& r) { rows_of(r, "CourseSkillExperience")[1]["skill"] = 5; },
       {"{data}/data.json: CourseSkillExperience row 1 (cid 1): skill 5 names no Language row "
        "(skill_type 1)"}},
      // Single tables.
      {"too few quality words", [](Json& r) { rows_of(r, "ClothingEvaluate").erase(9); },
       {"{data}/data.json: ClothingEvaluate: 9 quality words, at least 10 are needed"}},
      {"no zh_CN", [](Json& r) { rows_of(r, "SystemLanguage")[0]["cid"] = "en_US"; },
       {"{data}/data.json: SystemLanguage: no row with cid \"zh_CN\" (the fallback language)"}},
      {"moon gap", [](Json& r) { rows_of(r, "Moon")[0]["max_phase"] = 40.0; },
       {"{data}/data.json: Moon: type 1: phases (40, 50] match no row"}},
      {"moon overlap", [](Json& r) { rows_of(r, "Moon")[1]["min_phase"] = 45.5; },
       {"{data}/data.json: Moon: type 1: phases (45.5, 50] match both cid 0 and cid 1"}},
      {"moon type missing", [](Json& r) { rows_of(r, "Moon").erase(2); },
       {"{data}/data.json: Moon: type 0: phases (0, 100] match no row"}},
      {"school over capacity",
       [](Json& r) {
         // Weekly capacity is days times the slots after slot 0. One day and one remaining slot
         // give 1 x 1 = 1 lesson, too few for the 2 courses of grade 0.
         rows_of(r, "School")[0]["day"] = 1;
         rows_of(r, "SchoolSession").erase(2);
       },
       {"{data}/data.json: SchoolPhaseCourse: school 0 grade 0 has 2 courses, more than its weekly "
        "capacity of 1 lessons (1 days x 1 slots after slot 0)"}},
      {"slot 0 missing", [](Json& r) { rows_of(r, "SchoolSession")[0]["session"] = 3; },
       {"{data}/data.json: SchoolSession: school 0: lesson slots should be numbered 0 to 2, slot 0 "
        "is missing"}},
      {"goal without machine", [](Json& r) { rows_of(r, "Target")[0]["state_machine_id"] = ""; },
       {"{data}/data.json: Target row 0 (uid t1): state_machine_id is empty"}},
      {"event with empty premise", [](Json& r) { rows_of(r, "Event")[0]["premise"] = {{"", 1}}; },
       {"{data}/data.json: Event row 0 (uid e1): premise holds an empty id"}},
  };
  for (const BrokenData& c : cases) {
    // Adds the case name to a failure message, since all the cases share one assertion.
    SCOPED_TRACE(c.name);
    // A fresh copy for each case keeps the faults from adding up.
    Json root = test::valid_game_data();
    c.breakit(root);
    std::vector<std::string> expected;
    for (const std::string& line : c.lines) expected.push_back(expand(line));
    EXPECT_EQ(check(root), expected);
  }
}

// The tables stay valid here, so each expected line comes from the name files. A name list that
// can be read but is faulty gives its own line and also lowers the count of full names, which may
// add a second line.
TEST_F(DataCheckTest, NameFiles) {
  struct Case {
    const char* name;
    const char* file;
    // Replaces the whole file; the other name file keeps its valid content.
    const char* text;  // nullptr removes the file
    std::vector<std::string> lines;
  };
  // Full names are given names times family names, and 4 are needed. Giving 军 a weight of 0 leaves
  // one boys' name to draw, so 1 x 3 = 3 is too few. An absent FamilyNameList counts as no family
  // names and brings both sexes to 0, reported against NameIndex.json, whereas an absent file is
  // reported once and no count follows.
  const Case cases[] = {
      {"weight not whole", "NameIndex.json", R"({"Boys": {"伟": 3, "强": 2, "军": 1}, "Girls": {"芳": 1.5, "娜": 2}})",
       {"{data}/NameIndex.json: Girls: weight of \"芳\" should be a whole number 0 or more, not number 1.5",
        "{data}/NameIndex.json: Girls: only 3 different full names can be drawn for girls, 4 "
        "characters need names of their own (random_npc_max)"}},
      {"too few boys", "NameIndex.json", R"({"Boys": {"伟": 3, "强": 2, "军": 0}, "Girls": {"芳": 1, "娜": 2}})",
       {"{data}/NameIndex.json: Boys: only 3 different full names can be drawn for boys, 4 "
        "characters need names of their own (random_npc_max)"}},
      {"list missing", "FamilyIndex.json", R"({"Family": {}})",
       {"{data}/FamilyIndex.json: FamilyNameList: list is missing",
        "{data}/NameIndex.json: Boys: only 0 different full names can be drawn for boys, 4 "
        "characters need names of their own (random_npc_max)",
        "{data}/NameIndex.json: Girls: only 0 different full names can be drawn for girls, 4 "
        "characters need names of their own (random_npc_max)"}},
      {"file missing", "FamilyIndex.json", nullptr, {"{data}/FamilyIndex.json: file is missing"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Restores both files first, because the case before may have replaced or removed one of them.
    write_name_files();
    if (c.text == nullptr) {
      fs::remove(data_folder() / c.file);
    } else {
      write_file(data_folder() / c.file, c.text);
    }
    std::vector<std::string> expected;
    for (const std::string& line : c.lines) expected.push_back(expand(line));
    EXPECT_EQ(check(test::valid_game_data()), expected);
  }
}

// Goes through the entry point that reads data.json from disk and takes the population from the
// settings, with the full set of checks instead of the two that check registers. Any problem makes
// the status 1.
TEST_F(DataCheckTest, RunDataCheckPrintsEachProblemAndReturnsItsStatus) {
  // SetUp writes only name files and pictures, so the tables have to be put on disk here.
  write_file(data_folder() / "data.json", test::valid_game_data().dump());
  // The population of the settings (2800) needs more names than the fixture's six per sex.
  std::ostringstream out;
  EXPECT_EQ(run_data_check(data_folder(), out, all_data_checks()), 1);
  const std::string text = out.str();
  const std::string names = data_folder().generic_string() + "/NameIndex.json: ";
  // The fixture has no map folder, which adds the last line after the two about names.
  EXPECT_EQ(text, names + "Boys: only 6 different full names can be drawn for boys, 2800 characters "
                          "need names of their own (random_npc_max)\n" +
                      names + "Girls: only 6 different full names can be drawn for girls, 2800 "
                              "characters need names of their own (random_npc_max)\n" +
                      data_folder().generic_string() + "/map: the map folder is missing\n");

  // Without the tables the run ends at this one line: the name and map problems found above are
  // not reported again.
  fs::remove(data_folder() / "data.json");
  std::ostringstream missing;
  EXPECT_EQ(run_data_check(data_folder(), missing, all_data_checks()), 1);
  EXPECT_EQ(missing.str(), data_folder().generic_string() + "/data.json: file is missing\n");
}

// A check is a named callback that appends to the shared problem list. The fixture passes the
// built-in checks, so the single problem found must come from the callback added here.
TEST_F(DataCheckTest, LaterSubsystemsAddTheirOwnChecks) {
  DataCheckRegistry registry;
  register_game_data_checks(registry);
  register_name_checks(registry);
  registry.add("map", [](const DataCheckInput& input, DataProblems& out) {
    // The parts left empty, the missing row number among them, drop out of the printed line, which
    // leaves only the path and the message.
    out.push_back({(input.data_folder / "map").generic_string(), "", std::nullopt, "", "no maps"});
  });
  const DataCheckInput input = make_check_input(test::valid_game_data(), data_folder(), image_folder(), 4);
  const DataProblems problems = check_game_data(input, registry);
  // Stops the test here if the count is wrong, since the next line indexes the first problem.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].line(), data_folder().generic_string() + "/map: no maps");
}

// Once a catalogue is registered, every id the goals, events and instructions name must be
// in it: an unknown id is reported when the data is checked, not a silent 0 in the planner.
TEST_F(DataCheckTest, IdsOfRegisteredCataloguesMustBeRegistered) {
  // A local registry holds just these entries, so what counts as unknown does not depend on the
  // ids the game registers.
  Registry registry;
  // The only premise registered, so every other premise id is unknown, including the in_classroom
  // that goal t1 names.
  registry.add_premise("in_school_time", [](Cache&, int) { return 1; });
  // Registering one state machine makes that catalogue count too; the expected list shows no
  // unknown machine, so the ids in the fixture's goals are covered by it.
  registry.add_state_machine("move_to_class", [](Cache&, int) {});
  // One known and one unknown premise: only is_tired may be reported. Instructions come from the
  // registry and not from data.json, so their line carries no file path.
  registry.add_instruct(3, 0, "休息", {"in_school_time", "is_tired"}, [](Cache&) {});
  DataCheckRegistry checks;
  // Only the id checks are added, so table and name problems cannot appear in the list compared
  // below.
  register_id_checks(checks, registry);
  const DataCheckInput input = make_check_input(test::valid_game_data(), data_folder(), image_folder(), 4);
  std::vector<std::string> lines;
  for (const DataProblem& problem : check_game_data(input, checks)) lines.push_back(problem.line());
  const std::string file = data_folder().generic_string() + "/data.json: ";
  // No settlement effect is registered yet, so the events' effect lists are not judged.
  EXPECT_EQ(lines, (std::vector<std::string>{file + "Target row 0 (uid t1): unknown premise \"in_classroom\"",
                                             "instruction 3: unknown premise \"is_tired\""}));
}

}  // namespace
}  // namespace velmora
