// Loading the game tables: translation, duplicate keys, derived indexes and load errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "data/game_data_loader.h"
#include "data/game_data_fixture.h"
#include "support/fresh_process.h"

namespace velmora {
namespace {

using test::rows_of;

// Loads from memory, with no file involved. The error texts expected below still begin with
// data/data.json, which is the name the loader uses when the source is given none. Faults that
// stop loading leave here as std::runtime_error.
GameData load(const Json& root, DataProblems* problems = nullptr) {
  GameDataSource source;
  // The "T:" prefix makes a translated text differ from its source, so a test can tell whether a
  // field went through translation without needing a catalogue.
  source.translate = [](std::string_view, std::string_view text) { return "T:" + std::string(text); };
  source.problems = problems;
  return load_game_data(root, source);
}

TEST(GameDataLoader, TranslatesOnlyFieldsMarkedTrue) {
  Json root = test::valid_game_data();
  // The marks sit beside "data" and apply to the whole table, not to single rows. Marking info
  // false checks that the value counts and not merely the presence of the field name.
  root["Language"]["gettext"] = {{"name", true}, {"info", false}};
  const GameData d = load(root);
  EXPECT_EQ(d.config_language.at(0).name, "T:汉语");
  EXPECT_EQ(d.config_language.at(0).info, "母语");
  // Tables without "gettext" stay as written.
  EXPECT_EQ(d.config_course.at(0).name, "语文");
}

TEST(GameDataLoader, LaterRowWinsTheMapButEveryRowEntersTheIndexes) {
  Json root = test::valid_game_data();
  rows_of(root, "KnowledgeType").push_back({{"cid", 5}, {"name", "艺术"}});
  // Replaces the fixture's own row, so only cids 3 and 4 remain and the map ends with two entries
  // from three rows. The two rows with cid 3 differ in type, which is what separates the map's
  // rule from the index's.
  rows_of(root, "Knowledge") = Json::array({{{"cid", 3}, {"name", "绘画"}, {"type", 0}},
                                             {{"cid", 4}, {"name", "音乐"}, {"type", 0}},
                                             {{"cid", 3}, {"name", "雕塑"}, {"type", 5}}});
  const GameData d = load(root);
  ASSERT_EQ(d.config_knowledge.size(), 2u);
  EXPECT_EQ(d.config_knowledge.at(3).name, "雕塑");
  EXPECT_EQ(d.config_knowledge.begin()->first, 3);  // keeps the place of the first row
  // The first row with cid 3 had type 0 and the last has type 5. The index keeps both entries, so
  // it can list an id under a type that the record in the map no longer has.
  EXPECT_TRUE(d.config_knowledge_type_data.at(0).contains(3));
  EXPECT_TRUE(d.config_knowledge_type_data.at(5).contains(3));
}

TEST(GameDataLoader, BuildsTheDerivedIndexes) {
  Json root = test::valid_game_data();
  // The feel index holds ten times the written value: 1.5 in the fixture becomes 15 and -0.5 here
  // becomes -5, so the sign survives.
  rows_of(root, "FoodFeel").push_back({{"cid", 1}, {"food_id", 0}, {"feel_id", 28}, {"feel_value", -0.5}});
  // This is the only row for course 1, and its skill_type 2 puts it on the language side. Course 1
  // must then have no entry at all in the knowledge index, not an empty one.
  rows_of(root, "CourseSkillExperience").push_back(
      {{"cid", 2}, {"course", 1}, {"skill_type", 2}, {"skill", 7}, {"experience", 3.0}});
  // e2 and e3 share status 12, once as text and once as a number, but differ in start. The index
  // is keyed by status and then by start, so they land in separate sets.
  rows_of(root, "Event").push_back({{"uid", "e2"}, {"adv_id", ""}, {"status_id", "12"}, {"start", 1},
                                    {"text", ""}, {"premise", Json::array()}, {"settle", Json::array()}});
  rows_of(root, "Event").push_back({{"uid", "e3"}, {"adv_id", ""}, {"status_id", 12}, {"start", 0},
                                    {"text", ""}, {"premise", Json::array()}, {"settle", Json::array()}});
  // Covers the looser forms a goal may take. An object premise gives its keys as ids whatever
  // their values, so has_food counts despite its 0, and the number 7 as state_machine_id is kept
  // as the text "7".
  rows_of(root, "Target").push_back({{"uid", "t2"}, {"text", ""}, {"state_machine_id", 7},
                                     {"premise", {{"hungry", 1}, {"has_food", 0}}},
                                     {"effect", {"full", "rested"}}, {"needs_hierarchy", 0}});
  // A second row for sex 0, after the fixture's 74. The per-sex index has room for one value, so
  // 80 replaces it; the height row below does the same for a whole record.
  rows_of(root, "EndAgeTem").push_back({{"cid", 1}, {"sex", 0}, {"end_age", 80}});
  rows_of(root, "HeightTem").push_back({{"cid", 1}, {"sex", 0}, {"min_value", 150.0}, {"max_value", 170.0}});
  const GameData d = load(root);

  EXPECT_DOUBLE_EQ(d.config_food_feel_data.at(0).at(27), 15.0);
  EXPECT_DOUBLE_EQ(d.config_food_feel_data.at(0).at(28), -5.0);
  // skill_type 0 is knowledge, any other value a language.
  EXPECT_DOUBLE_EQ(d.config_course_knowledge_experience_data.at(0).at(0), 1.0);
  EXPECT_DOUBLE_EQ(d.config_course_language_experience_data.at(0).at(0), 0.5);
  EXPECT_DOUBLE_EQ(d.config_course_language_experience_data.at(1).at(7), 3.0);
  EXPECT_FALSE(d.config_course_knowledge_experience_data.contains(1));
  // status_id given as text or number lands under the same whole number.
  EXPECT_EQ(d.config_event.at("e2").status_id, 12);
  EXPECT_TRUE(d.config_event_status_data.at(12).at(1).contains("e2"));
  EXPECT_TRUE(d.config_event_status_data.at(12).at(0).contains("e3"));
  // A goal is found under each premise its effect makes true; premise may be an object.
  EXPECT_TRUE(d.config_effect_target_data.at("full").contains("t2"));
  EXPECT_TRUE(d.config_effect_target_data.at("rested").contains("t2"));
  EXPECT_EQ(d.config_target.at("t2").premise, (IdList{"hungry", "has_food"}));
  EXPECT_EQ(d.config_target.at("t2").state_machine_id, "7");
  // Last row per sex wins.
  EXPECT_EQ(d.config_end_age_tem_sex_data.at(0), 80);
  EXPECT_EQ(d.config_height_tem_sex_data.at(0).cid, 1);
  // The rest, one look each.
  EXPECT_EQ(d.config_bar_data.at("ManaPointbar"), 1);
  // The nested indexes are read from the outer key inwards: here sex_type 1, then sub_type 0,
  // giving cid 0.
  EXPECT_EQ(d.config_body_fat_tem_data.at(1).at(0), 0);
  EXPECT_TRUE(d.config_character_state_type_data.at(0).contains(27));
  EXPECT_EQ(d.config_clothing_evaluate_list.size(), 10u);
  EXPECT_EQ(d.config_clothing_evaluate_list.front(), "评价0");
  EXPECT_TRUE(d.config_clothing_suit_data.at(0).at(0).contains(0));
  EXPECT_TRUE(d.config_clothing_type_sex_type_data.at(0).at(0).contains(0));
  EXPECT_EQ(d.config_font_data.at("levelex"), 16);
  EXPECT_EQ(d.config_food_quality_weight_data.at(0).at(0), 10);
  EXPECT_TRUE(d.config_item_tag_data.at("Draw").contains(0));
  EXPECT_TRUE(d.config_moon_data.at(1).contains(1));
  EXPECT_TRUE(d.config_nature_tag_data.at(0).contains(0));
  EXPECT_EQ(d.config_occupation_age_region_data.at("student").at(0), 1);
  EXPECT_EQ(d.config_occupation_bmi_region_data.at("student").at(0), 1);
  EXPECT_EQ(d.config_random_npc_sex_region.at(1), 1);
  EXPECT_TRUE(d.config_recipes_formula_data.at(0).at(0).contains(0));
  EXPECT_TRUE(d.config_school_phase_course_data.at(0).at(0).contains(1));
  EXPECT_EQ(d.config_school_session_data.at(0).at(2), 2);
  // Runs from the shown name back to the cid, and this table's cid is text rather than a number.
  EXPECT_EQ(d.config_system_language_data.at("简体中文"), "zh_CN");
}

TEST(GameDataLoader, StylesTakeWhatTheyLackFromTheStandardRow) {
  Json root = test::valid_game_data();
  Json& styles = rows_of(root, "FontConfig");
  // Switched on in the standard row so that inheritance shows: onbutton has neither field and must
  // come out bold and underlined. One switch is text and the other a number, and both forms count
  // as on.
  styles[0]["bold"] = "1";
  styles[0]["underline"] = 1;
  styles[1]["italic"] = "1";
  // A value the style does have is used even when it means off. This style ends up not bold
  // although the standard row is bold.
  styles[2]["bold"] = "yes";  // only "1" switches on
  const GameData d = load(root);
  const auto& onbutton = d.config_font.at(1);
  EXPECT_EQ(onbutton.foreground, "#00ff00");
  EXPECT_EQ(onbutton.background, "#000000");
  EXPECT_EQ(onbutton.selectbackground, "#333333");
  EXPECT_EQ(onbutton.font_size, 16);
  EXPECT_TRUE(onbutton.bold);
  EXPECT_TRUE(onbutton.underline);
  EXPECT_TRUE(onbutton.italic);
  EXPECT_FALSE(d.config_font.at(2).bold);
  // Inheritance runs one way: the italic set on onbutton does not reach the standard row.
  EXPECT_FALSE(d.config_font.at(0).italic);
}

TEST(GameDataLoader, MissingNonKeyFieldLoadsWithDefaultAndIsReported) {
  Json root = test::valid_game_data();
  rows_of(root, "School")[0].erase("day");
  DataProblems problems;
  const GameData d = load(root, &problems);
  EXPECT_EQ(d.config_school.at(0).day, 0);
  // Exactly one problem also shows that the untouched fixture reports none of its own. The
  // assertion stops the test here, so problems[0] is not read from an empty list.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].line(), "data/data.json: School row 0 (cid 0): missing field \"day\"");
}

TEST(GameDataLoader, FaultsThatStopLoadingNameFileTableAndRow) {
  // One way of breaking the valid data and the full text the loader must throw for it. The row is
  // named by position, with its key in brackets once that key could be read: a text cid gives
  // "Course row 0", a bad day gives "School row 0 (cid 0)".
  struct Case {
    const char* name;
    void (*breakit)(Json&);
    const char* message;
  };
  const Case cases[] = {
      {"missing table", [](Json& r) { r.erase("Moon"); }, "data/data.json: Moon: table is missing"},
      {"table without data", [](Json& r) { r["Moon"] = Json::object(); },
       "data/data.json: Moon: table has no \"data\" array"},
      {"row without cid", [](Json& r) { rows_of(r, "Course")[1].erase("cid"); },
       "data/data.json: Course row 1: missing key field \"cid\""},
      {"event without uid", [](Json& r) { rows_of(r, "Event")[0].erase("uid"); },
       "data/data.json: Event row 0: missing key field \"uid\""},
      {"text cid", [](Json& r) { rows_of(r, "Course")[0]["cid"] = "zero"; },
       "data/data.json: Course row 0: field \"cid\" should be a whole number, not text \"zero\""},
      {"wrong field type", [](Json& r) { rows_of(r, "School")[0]["day"] = "5"; },
       "data/data.json: School row 0 (cid 0): field \"day\" should be a whole number, not text \"5\""},
      {"status_id not a number", [](Json& r) { rows_of(r, "Event")[0]["status_id"] = "walk"; },
       "data/data.json: Event row 0 (uid e1): field \"status_id\" should be a whole number or its "
       "text, not text \"walk\""},
      {"premise not ids", [](Json& r) { rows_of(r, "Target")[0]["premise"] = Json::array({1}); },
       "data/data.json: Target row 0 (uid t1): field \"premise\" should be a list of ids (an array "
       "of texts, or an object of ids), not an array"},
      {"row not an object", [](Json& r) { rows_of(r, "Season").push_back(3); },
       "data/data.json: Season row 1: row is not an object but number 3"},
      {"not an object of tables", [](Json& r) { r = Json::array(); },
       "data/data.json: the top level is not an object of tables (is the file valid JSON?)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, so one case's damage cannot cause the next one's error.
    Json root = test::valid_game_data();
    c.breakit(root);
    try {
      load(root);
      // Reached only if nothing was thrown. The failure is not fatal, so the remaining cases still
      // run.
      ADD_FAILURE() << "loaded without error";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

TEST(GameDataLoader, InitReadsTheFileAndInstallsTheTables) {
  const auto folder = std::filesystem::temp_directory_path() / "velmora_init_game_data";
  std::filesystem::create_directories(folder);
  const auto file = folder / "data.json";
  test::FreshProcessState fresh;
  // The file has not been written yet, so the first call must fail. The inner catch compares the
  // message and then rethrows, because EXPECT_THROW has to see the exception as well.
  EXPECT_THROW(
      {
        try {
          init_game_data(file);
        } catch (const std::runtime_error& error) {
          EXPECT_EQ(std::string(error.what()), file.generic_string() + ": file is missing");
          throw;
        }
      },
      std::runtime_error);
  Json root = test::valid_game_data();
  // Differs from the fixture's 春, so the value read back can only have come from this file.
  rows_of(root, "Season")[0]["name"] = "长夏";
  // The three leading bytes are the UTF-8 byte order mark, which the loader has to skip before
  // parsing. The unnamed stream is destroyed at the end of this statement, so the file is flushed
  // and closed before init_game_data opens it.
  std::ofstream(file, std::ios::binary) << "\xEF\xBB\xBF" << root.dump();
  init_game_data(file);
  EXPECT_EQ(game_data().config_season.at(0).name, "长夏");
  std::filesystem::remove_all(folder);
}

// What is wrong with a row record's declarations, or nothing: exactly one key, named "cid" or
// "uid"; every name and every member once; and every member of the record declared (the
// declared members, at their offsets, leave no room for another one except in padding).
template <class Row>
std::vector<std::string> declaration_faults() {
  std::vector<std::string> faults;
  // Holds no data of interest; it exists so that member addresses can be measured against its
  // start.
  const Row row{};
  const auto* base = reinterpret_cast<const char*>(&row);
  std::set<std::string_view> names;
  std::vector<std::pair<std::size_t, std::pair<std::size_t, std::size_t>>> spans;  // offset, size, align
  int keys = 0;
  for (const Field<Row>& field : Row::fields) {
    if (!names.insert(field.name).second) faults.push_back("\"" + std::string(field.name) + "\" twice");
    if (field.need == Need::key) {
      ++keys;
      if (field.name != "cid" && field.name != "uid") faults.push_back("key named " + std::string(field.name));
    }
    // The members have different types, so each field keeps its member pointer in a variant, and
    // the visit recovers the type whose size and alignment are needed.
    std::visit(
        [&](auto member) {
          using T = std::remove_cvref_t<decltype(row.*member)>;
          const auto offset = static_cast<std::size_t>(reinterpret_cast<const char*>(&(row.*member)) - base);
          spans.push_back({offset, {sizeof(T), alignof(T)}});
        },
        field.member);
  }
  if (keys != 1) faults.push_back(std::to_string(keys) + " keys");
  // Fields may be declared in another order than the members stand in the record, and the walk
  // below needs them by rising offset.
  std::sort(spans.begin(), spans.end());
  std::size_t end = 0;
  for (const auto& [offset, size_align] : spans) {
    // Where the next member must start if nothing lies between: the previous end rounded up to
    // this member's alignment. With end 4 and alignment 8 that is (4 + 7) / 8 * 8 = 8. A member
    // declared twice also fails here, since its second offset lies before the expected one.
    const std::size_t expected = (end + size_align.second - 1) / size_align.second * size_align.second;
    if (offset != expected) faults.push_back("an undeclared member before offset " + std::to_string(offset));
    end = offset + size_align.first;
  }
  // After the last declared member only tail padding may remain, so its end rounded up to the
  // record's alignment must equal the record's size.
  if ((end + alignof(Row) - 1) / alignof(Row) * alignof(Row) != sizeof(Row)) faults.push_back("an undeclared last member");
  return faults;
}

TEST(GameTables, EveryRowDeclaresEachMemberOnceWithOneKey) {
// Expanded once per registered table; the member argument is not needed here. Comparing with an
// empty list, rather than asking whether the list is empty, makes a failure print the faults.
#define VELMORA_CHECK_DECLARATIONS(Row, member) \
  EXPECT_EQ(declaration_faults<Row>(), std::vector<std::string>{}) << Row::table_name;
  VELMORA_GAME_TABLES(VELMORA_CHECK_DECLARATIONS)
#undef VELMORA_CHECK_DECLARATIONS
  const std::vector<std::string>& names = game_table_names();
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "a table registered twice";
}

// The check itself: a member left out of the declarations, and a name given twice.
struct RowWithAnUndeclaredMember {
  // With an 8-byte double aligned to 8, the declared members end at 16 while the record takes 24
  // bytes, so the last int shows up as a gap at the end. It must stay last and must not fit into
  // padding, or the check would report something else.
  int cid = 0;
  double weight = 0;
  int undeclared = 0;
  static constexpr std::string_view table_name = "Test";
  static constexpr Field<RowWithAnUndeclaredMember> fields[]{
      key("cid", &RowWithAnUndeclaredMember::cid), field("cid", &RowWithAnUndeclaredMember::weight)};
};

TEST(GameTables, TheDeclarationCheckFindsAMissingMemberAndARepeatedName) {
  EXPECT_EQ(declaration_faults<RowWithAnUndeclaredMember>(),
            (std::vector<std::string>{"\"cid\" twice", "an undeclared last member"}));
}

}  // namespace
}  // namespace velmora
