// Checks of single tables: structure, the style and bar names the code uses, the clothing
// quality words, the language list, moon coverage, school capacity, goals and events.
#include <algorithm>
#include <array>
#include <sstream>

#include "data/check_families.h"
#include "data/check_rows.h"

namespace velmora::check {

namespace {

using namespace tables;

// Default stream formatting drops trailing zeros, so 100.0 prints as "100" and 12.5 as "12.5",
// where std::to_string would give "100.000000".
std::string number_text(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

// Fields that hold ids the code looks up: translating them would break the lookup in every
// language but the source one.
struct IdField {
  const char* table;
  const char* field;
};
// Both names are matched as text against the keys of the data file, so they must be spelled as
// there, "ture_bar" included; an entry that matches nothing is passed over silently. The size has
// to follow the list: a larger one would leave null pointers that structure hands to find.
constexpr std::array<IdField, 9> kIdFields{{{"FontConfig", "name"},
                                             {"BarConfig", "name"},
                                             {"BarConfig", "ture_bar"},
                                             {"BarConfig", "null_bar"},
                                             {"Item", "tag"},
                                             {"OccupationAgeRegion", "occupation"},
                                             {"OccupationBMIRegion", "occupation"},
                                             {"SystemLanguage", "cid"},
                                             {"Target", "state_machine_id"}}};

}  // namespace

// Loads the same root a second time, now with a problem list attached, and drops the resulting
// tables; the load in make_check_input has no list, so its faults surface only here. The
// translation marks are then read from the raw JSON.
void structure(const DataCheckInput& input, DataProblems& out) {
  GameDataSource source;
  source.file = input.file;
  source.problems = &out;
  source.collect = true;
  load_game_data(input.root, source);
  if (!input.root.is_object()) return;
  for (const IdField& id : kIdFields) {
    const auto table = input.root.find(id.table);
    if (table == input.root.end() || !table->is_object()) continue;
    const auto gettext = table->find("gettext");
    if (gettext == table->end() || !gettext->is_object()) continue;
    const auto flag = gettext->find(id.field);
    // JSON true and the number 1 are different values and don't compare equal, so both spellings
    // of a set flag are tested.
    if (flag != gettext->end() && (*flag == true || *flag == 1)) {
      out.push_back(table_problem(input, id.table,
                                  std::string("\"gettext\" marks \"") + id.field +
                                      "\" for translation, but it holds an id the game looks up"));
    }
  }
}

// The names and the cids 0 and 1 are looked up in two separate indexes of the same table, so a row
// can satisfy one test and still leave the other unmet.
void text_styles(const DataCheckInput& input, DataProblems& out) {
  static const std::array<const char*, 17> kStyles{
      "standard", "onbutton", "littletitle", "sontitle", "season", "solarperiod",
      "moon",     "nowmap",   "levelg",      "levelf",   "levele", "leveld",
      "levelc",   "levelb",   "levela",      "levels",   "levelex"};
  const GameData& d = input.data;
  for (const char* style : kStyles) {
    if (!d.config_font_data.contains(style)) {
      out.push_back(table_problem(input, "FontConfig", std::string("no style named \"") + style + "\""));
    }
  }
  if (!d.config_font.contains(0)) {
    out.push_back(table_problem(input, "FontConfig", "no row with cid 0 (the standard style)"));
  }
  if (!d.config_font.contains(1)) {
    out.push_back(table_problem(input, "FontConfig", "no row with cid 1 (the input line's style)"));
  }
  // Every other style takes what it lacks from the standard row, so that one must be whole.
  for (const auto& read : rows_of<FontConfig>(input)) {
    // The rows are read again from the file because only a ReadRow tells which fields were
    // present; a loaded row can't show whether a value was given or defaulted.
    if (read.row.cid != 0) continue;
    const RowFields<FontConfig> fields = FontConfig::fields;
    for (std::size_t f = 0; f < fields.size(); ++f) {
      // Bit f of the mask stands for the field at position f of Row::fields: for f = 3 the test is
      // against 1 << 3 = 8. A missing "info" is accepted.
      if ((read.present & (FieldMask{1} << f)) == 0 && fields[f].name != "info") {
        out.push_back(row_problem(input, read,
                                  "the standard style lacks \"" + std::string(fields[f].name) + "\""));
      }
    }
  }
}

void bars(const DataCheckInput& input, DataProblems& out) {
  for (const char* bar : {"HitPointbar", "ManaPointbar"}) {
    if (!input.data.config_bar_data.contains(bar)) {
      out.push_back(table_problem(input, "BarConfig", std::string("no bar named \"") + bar + "\""));
    }
  }
  for (const auto& read : rows_of<BarConfig>(input)) {
    // Picture names are stored without extension, so "x" is sought as x.png in the image folder. A
    // row lacking both files gives two lines.
    for (const std::string* picture : {&read.row.ture_bar, &read.row.null_bar}) {
      const auto file = input.image_folder / (*picture + ".png");
      if (!std::filesystem::is_regular_file(file)) {
        out.push_back(row_problem(input, read, "picture \"" + *picture + "\" not found (" +
                                                   file.generic_string() + ")"));
      }
    }
  }
}

void clothing_words(const DataCheckInput& input, DataProblems& out) {
  // A garment's price picks one of ten quality words.
  const std::size_t words = input.data.config_clothing_evaluate_list.size();
  if (words < 10) {
    out.push_back(table_problem(input, "ClothingEvaluate",
                                std::to_string(words) + " quality words, at least 10 are needed"));
  }
}

void system_languages(const DataCheckInput& input, DataProblems& out) {
  if (!input.data.config_system_language.contains("zh_CN")) {
    out.push_back(table_problem(input, "SystemLanguage",
                                "no row with cid \"zh_CN\" (the fallback language)"));
  }
}

// For waxing (1) and waning (0) moons every illuminated percentage p in (0, 100] must match
// exactly one row, min_phase < p <= max_phase.
void moon_coverage(const DataCheckInput& input, DataProblems& out) {
  // A row of another type would be ignored by both passes below and could show up only as a gap,
  // so it is named here first.
  for (const auto& read : rows_of<Moon>(input)) {
    if (read.row.type != 0 && read.row.type != 1) {
      out.push_back(row_problem(input, read, "type should be 0 (waning) or 1 (waxing)"));
    }
  }
  for (int type : {0, 1}) {
    std::vector<const Moon*> rows;
    // Rows with max_phase at or below min_phase match no percentage and are left out. The pointers
    // refer into input.data, which stays unchanged during the check.
    for (const auto& [cid, row] : input.data.config_moon) {
      if (row.type == type && row.max_phase > row.min_phase) rows.push_back(&row);
    }
    // The sweep compares each row only with what has been covered so far, which finds gaps
    // correctly only when the rows come in order of their lower bound.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Moon* a, const Moon* b) { return a->min_phase < b->min_phase; });
    const std::string type_text = "type " + std::to_string(type) + ": phases (";
    double covered = 0;  // (0, covered] is matched
    const Moon* last = nullptr;
    for (const Moon* row : rows) {
      // Clamping keeps the sweep inside (0, 100]: a row from -5 to 0 becomes 0 to 0 and is
      // skipped, since no percentage in range can match it.
      const double low = std::max(row->min_phase, 0.0);
      const double high = std::min(row->max_phase, 100.0);
      if (high <= low) continue;
      // With rows (0, 30], (25, 60] and (70, 100], the second starts below the covered 30 and
      // gives "(25, 30] match both", while the third starts above 60 and gives "(60, 70] match no
      // row".
      if (low > covered) {
        out.push_back(table_problem(input, "Moon", type_text + number_text(covered) + ", " +
                                                       number_text(low) + "] match no row"));
      } else if (low < covered && last != nullptr) {
        // The smaller of the two ends bounds the overlap when a row lies wholly inside an earlier
        // one: (10, 20] after (0, 50] is reported as (10, 20], not (10, 50].
        out.push_back(table_problem(
            input, "Moon",
            type_text + number_text(low) + ", " + number_text(std::min(covered, high)) +
                "] match both cid " + std::to_string(last->cid) + " and cid " +
                std::to_string(row->cid)));
      }
      // Only a row that reaches further moves the mark, so last is the row that set the current
      // end and the one named in the next overlap.
      if (high > covered) {
        covered = high;
        last = row;
      }
    }
    // Catches the tail after the last row; a type with no usable rows still has covered at 0 and
    // is reported as (0, 100].
    if (covered < 100) {
      out.push_back(table_problem(input, "Moon", type_text + number_text(covered) + ", 100] match no row"));
    }
  }
}

// The timetable fills a grade's week, day x (lesson slots - 1) lessons (slot 0 is the
// morning reading), with at least one lesson of each of its courses; more courses than that
// can never be balanced.
void school_capacity(const DataCheckInput& input, DataProblems& out) {
  const GameData& d = input.data;
  for (const auto& [school_id, sessions] : d.config_school_session_data) {
    // The slot numbers are distinct keys, so n of them are exactly 0 to n - 1 when none of these
    // is missing. Slots 0, 1 and 3 have size 3, and slot 2 is reported; the first missing slot
    // ends the search for that school.
    for (int slot = 0; slot < static_cast<int>(sessions.size()); ++slot) {
      if (!sessions.contains(slot)) {
        out.push_back(table_problem(input, "SchoolSession",
                                    "school " + std::to_string(school_id) +
                                        ": lesson slots should be numbered 0 to " +
                                        std::to_string(sessions.size() - 1) + ", slot " +
                                        std::to_string(slot) + " is missing"));
        break;
      }
    }
  }
  for (const auto& [school_id, phases] : d.config_school_phase_course_data) {
    const auto school = d.config_school.find(school_id);
    if (school == d.config_school.end()) continue;  // reported as a reference
    const auto sessions = d.config_school_session_data.find(school_id);
    const int slots = sessions == d.config_school_session_data.end()
                          ? 0
                          : static_cast<int>(sessions->second.size());
    // Five days with 9 slots give 5 x 8 = 40 lessons: 40 courses pass, 41 are reported. A school
    // without sessions has 0 slots, and max keeps its capacity at 0 instead of negative, so a
    // grade with even one course is reported.
    const int capacity = school->second.day * std::max(slots - 1, 0);
    for (const auto& [phase, courses] : phases) {
      if (static_cast<int>(courses.size()) <= capacity) continue;
      out.push_back(table_problem(
          input, "SchoolPhaseCourse",
          "school " + std::to_string(school_id) + " grade " + std::to_string(phase) + " has " +
              std::to_string(courses.size()) + " courses, more than its weekly capacity of " +
              std::to_string(capacity) + " lessons (" + std::to_string(school->second.day) +
              " days x " + std::to_string(std::max(slots - 1, 0)) + " slots after slot 0)"));
    }
  }
}

namespace {

// Stops at the first empty id, so one list adds at most one fault however many blanks it holds. An
// empty list adds none.
void check_ids(const IdList& ids, const char* field, std::vector<std::string>& faults) {
  for (const std::string& id : ids) {
    if (id.empty()) {
      faults.push_back(std::string(field) + " holds an empty id");
      return;
    }
  }
}

}  // namespace

// Faults are gathered per row as plain text first and then turned into problems, so one row can
// give several lines, all carrying its position and key.
void goals_and_events(const DataCheckInput& input, DataProblems& out) {
  for (const auto& read : rows_of<Target>(input)) {
    std::vector<std::string> faults;
    if (read.row.uid.empty()) faults.push_back("uid is empty");
    if (read.row.state_machine_id.empty()) faults.push_back("state_machine_id is empty");
    check_ids(read.row.premise, "premise", faults);
    check_ids(read.row.effect, "effect", faults);
    for (std::string& fault : faults) out.push_back(row_problem(input, read, std::move(fault)));
  }
  for (const auto& read : rows_of<Event>(input)) {
    std::vector<std::string> faults;
    if (read.row.uid.empty()) faults.push_back("uid is empty");
    if (read.row.start != 0 && read.row.start != 1) faults.push_back("start should be 0 or 1");
    check_ids(read.row.premise, "premise", faults);
    check_ids(read.row.settle, "settle", faults);
    for (std::string& fault : faults) out.push_back(row_problem(input, read, std::move(fault)));
  }
}

}  // namespace velmora::check
