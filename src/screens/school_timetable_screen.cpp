/*
 * Shows the player a school timetable, one answer per pass. school_timetable_panel builds the
 * panel and repeats draw() until the current panel id changes, so a pass leaves the screen by
 * writing that id. draw() picks the page from the player's age and teaching slots. The pupil page
 * reads the day in shown_day_, which its week-day buttons change for the following pass. On the
 * teacher page each row starts a walk that moves world time through advance_.
 */
#include "screens/school_timetable_screen.h"

#include <algorithm>
#include <map>
#include <vector>

#include "core/behavior_ids.h"
#include "core/catalogue.h"
#include "core/character_record.h"
#include "core/commands.h"
#include "core/config.h"
#include "core/place_records.h"
#include "core/registry.h"
#include "core/town_records.h"
#include "core/window_input.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "data/name_readings.h"
#include "ui/button.h"
#include "ui/button_panel.h"
#include "ui/fill_text.h"
#include "ui/line_draw.h"
#include "ui/text_draw.h"
#include "ui/text_panel.h"
#include "world/calendar.h"
#include "world/class_time.h"
#include "world/place_text.h"
#include "world/school_timetable.h"

namespace velmora {

namespace {

constexpr int kTimetableColumns = 5;

// A school's lesson slots by number, slot 0 (the morning reading) first.
std::map<int, const tables::SchoolSession*> lesson_slots(int school_id) {
  // The ordered map gives ascending slot numbers whatever order the config lists them in, which
  // draw_pupil needs to mark the first slot that has not ended. The values point at the game
  // data's own rows.
  std::map<int, const tables::SchoolSession*> slots;
  const GameData& data = game_data();
  auto sessions = data.config_school_session_data.find(school_id);
  if (sessions == data.config_school_session_data.end()) return slots;
  // A slot whose session id has no row is left out, not stored as null, so callers can dereference
  // every value.
  for (const auto& [slot, cid] : sessions->second)
    if (auto row = data.config_school_session.find(cid); row != data.config_school_session.end())
      slots[slot] = &row->second;
  return slots;
}

// Yields null for a missing key, which lets nested maps be walked with a test at each level. The
// pointer refers into the map and lasts only as long as that entry stays where it is.
template <class Map, class Key>
const typename Map::mapped_type* find_in(const Map& map, const Key& key) {
  auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

std::string week_day_name(int week_day) {
  const auto* row = find_in(game_data().config_week_day, week_day);
  return row ? row->name : std::to_string(week_day);
}

void draw_back_button(int width) {
  CenterButton(_("[返回]"), _("返回"), width).draw();
  era_print("\n");
}

}  // namespace

SchoolTimeTablePanel::SchoolTimeTablePanel(Cache& cache, int width, AdvanceMinutes advance)
    : cache_(cache), width_(width), advance_(std::move(advance)) {
  // Opens on today. The id is compared with the keys of config_week_day and of the lesson tables,
  // so it must keep their numbering.
  shown_day_ = to_civil_time(game_time(cache_)).week_day;
}

void SchoolTimeTablePanel::draw() {
  const Character& player = character_data(cache_).at(kPlayerCharacterId);
  if (player.age <= kOldestPupilAge) {
    draw_pupil();
    return;
  }
  // An entry with an empty list counts as no lessons. draw_teacher reads the entry with at() and
  // relies on this test.
  auto timetable = teacher_school_timetable(cache_).find(kPlayerCharacterId);
  if (timetable != teacher_school_timetable(cache_).end() && !timetable->second.empty())
    draw_teacher();
  else
    draw_no_lessons();
}

void SchoolTimeTablePanel::draw_pupil() {
  const GameData& data = game_data();
  const Character& player = character_data(cache_).at(kPlayerCharacterId);
  const CivilTime now = to_civil_time(game_time(cache_));

  // The week-day bar: the shown day as plain text, the others as buttons answered by name.
  std::vector<std::string> texts;
  // texts and names cover every day in parallel; answers leaves out the shown day, whose name is
  // therefore not accepted.
  std::vector<std::string> names;
  std::vector<std::string> answers;
  std::string shown_text;
  for (const auto& [cid, day] : data.config_week_day) {
    std::string text = "[" + day.name + "]" + (cid == now.week_day ? _("(今日)") : "");
    if (cid == shown_day_)
      shown_text = text;
    else
      answers.push_back(day.name);
    texts.push_back(std::move(text));
    names.push_back(day.name);
  }
  CenterDrawButtonListPanel days;
  days.set(texts, names, width_, std::max<int>(1, static_cast<int>(texts.size())), shown_text,
           [this, &data](const std::string& name) {
             // Runs while the answer is being read, after this page is drawn, so the new day
             // appears on the next pass.
             for (const auto& [cid, day] : data.config_week_day)
               if (day.name == name) shown_day_ = cid;
           });
  days.draw();
  LineDraw("+", width_).draw();

  std::vector<std::string> cells = {_("课时"), _("科目"), _("教师"), _("上课时间"), _("下课时间")};
  const SchoolPhase grade = get_character_school_phase(cache_, kPlayerCharacterId);
  const auto* phases = find_in(course_time_table_data(cache_), grade.school);
  const auto* week = phases ? find_in(*phases, grade.phase) : nullptr;
  // Lessons are found by school, then phase, then day. A gap at any level leaves null, and the
  // page shows the rest-day line in place of the slots.
  const auto* lessons = week ? find_in(*week, shown_day_) : nullptr;
  if (!lessons) {
    CenterDrawTextListPanel header;
    header.set(cells, width_, kTimetableColumns);
    header.draw();
    CenterDraw(_("休息日"), width_).draw();
    era_print("\n");
  } else {
    // Who teaches in the player's own classroom.
    const OrderedMap<int, int>* teachers = nullptr;
    // Keyed by classroom as well, since classes of one phase share their courses but can have
    // different teachers. A gap at any level leaves teachers null, and the teacher cells read as
    // self-study.
    if (const auto* by_grade = find_in(class_timetable_teacher_data(cache_), grade.school))
      if (const auto* by_room = find_in(*by_grade, grade.phase))
        if (const auto* by_day = find_in(*by_room, player.classroom)) teachers = find_in(*by_day, shown_day_);
    const int clock = clock_face(now);
    // Only today's page marks a slot, and only the first that has not ended: "current" while
    // it is under way, "next" before it starts (early in the morning, in a break), so a
    // lesson at 7:00 is not called current at 6:32.
    bool marked = shown_day_ != now.week_day;
    for (const auto& [slot, session] : lesson_slots(grade.school)) {
      std::string first = slot == 0 ? _("早读课") : fill_text(_("第{times}节"), {{"times", std::to_string(slot)}});
      // Both ends count as under way. With slots of 8:00 to 8:40 and 8:50 to 9:30, a clock at 8:40
      // still marks the first as current; at 8:45 the first is passed over and the second, not yet
      // begun, is marked next. After the last end nothing is marked.
      if (!marked && clock <= session->end_time) {
        first += clock >= session->start_time ? _("(当前)") : _("(下一节)");
        marked = true;
      }
      cells.push_back(first);
      // The morning reading has no course or teacher, but the table is a flat list cut into rows
      // of five, so two empty cells keep the times in their columns.
      if (slot == 0) {
        cells.push_back("");
        cells.push_back("");
      } else {
        // A slot without a course, or a course id without a row, reads as self-study. The teacher
        // is looked up separately, so a named course can stand beside a self-study teacher cell.
        const int* course = find_in(*lessons, slot);
        const auto* row = course ? find_in(data.config_course, *course) : nullptr;
        cells.push_back(row ? row->name : _("自习课"));
        const int* teacher = teachers ? find_in(*teachers, slot) : nullptr;
        const Character* who = teacher ? find_in(character_data(cache_), *teacher) : nullptr;
        cells.push_back(who ? shown_name(who->name) : _("自习课"));
      }
      cells.push_back(lesson_time_text(session->start_time));
      cells.push_back(lesson_time_text(session->end_time));
    }
    CenterDrawTextListPanel table;
    table.set(cells, width_, kTimetableColumns);
    table.draw();
  }
  LineDraw("-", width_).draw();
  draw_back_button(width_);
  const std::string back = _("返回");
  answers.push_back(back);
  if (askfor_all(answers) == back) now_panel_id(cache_) = IN_SCENE;
  clr_cmd();
}

void SchoolTimeTablePanel::draw_teacher() {
  const GameData& data = game_data();
  TitleLineDraw(_("课程表"), width_).draw();
  const std::vector<TeacherTimeTable> timetable = teacher_school_timetable(cache_).at(kPlayerCharacterId);
  std::vector<std::string> texts;
  std::vector<CommandAction> walks;
  for (const TeacherTimeTable& entry : timetable) {
    const auto* course = find_in(data.config_course, entry.course);
    texts.push_back(fill_text(_("{weekday} 第{times}节 班级:{class_name} 科目:{course} 上课时间:{time}"),
                              {{"weekday", week_day_name(entry.week_day)},
                               {"times", std::to_string(entry.class_times)},
                               {"class_name", get_scene_path_text(cache_, entry.class_room)},
                               {"course", course ? course->name : _("自习课")},
                               {"time", lesson_time_text(entry.time)}}));
    // room is copied into the closure because the loop variable is out of scope when the button
    // runs.
    walks.emplace_back([this, room = entry.class_room] {
      // The walk to a lesson goes on without a click at every step.
      window_input(cache_).wframe_mouse.w_frame_skip_wait_mouse = 1;
      own_charcter_move(cache_, room, advance_);
    });
  }
  LeftDrawIDButtonListPanel list;
  list.set(texts, 0, width_, 1, "", std::move(walks));
  list.draw();
  draw_back_button(width_);
  std::vector<std::string> answers = list.return_list;
  const std::string back = _("返回");
  answers.push_back(back);
  if (askfor_all(answers) == back) now_panel_id(cache_) = IN_SCENE;
  clr_cmd();
}

void SchoolTimeTablePanel::draw_no_lessons() {
  TitleLineDraw(_("课程表"), width_).draw();
  WaitDraw(_("无课时安排"), width_).draw();
  era_print("\n");
  // No answer is asked for, so the panel is left here and the loop in school_timetable_panel stops
  // after one pass.
  now_panel_id(cache_) = IN_SCENE;
}

void school_timetable_panel(Cache& world, const WorldAdvance& advance) {
  // Each step of the player's walk is a behaviour of its own: the world advances with it and
  // the step's end event moves the player on.
  SchoolTimeTablePanel panel(world, config_normal().text_width,
                             [&world, &advance](int minutes) { advance(world, minutes); });
  while (now_panel_id(world) == VIEW_SCHOOL_TIMETABLE) panel.draw();
}

}  // namespace velmora
