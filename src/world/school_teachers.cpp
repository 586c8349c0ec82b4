// Classroom teachers and the teaching slots that follow from them.
#include <algorithm>
#include <map>
#include <vector>

#include "core/character_record.h"
#include "core/place_records.h"
#include "core/town_records.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "world/class_time.h"
#include "world/map_path.h"
#include "world/school_timetable.h"

namespace velmora {

namespace {

// Grades by classroom group, so that groups can be walked from the youngest or the oldest.
std::map<int, SchoolPhase> grades_by_group(const Cache& cache) {
  std::map<int, SchoolPhase> groups;
  // emplace keeps the first grade met for a group number; a later grade with the same number does
  // not replace it.
  for (const auto& [school_id, phases] : course_data(cache))
    for (const auto& [phase, hours] : phases) groups.emplace(school_group(school_id, phase), SchoolPhase{school_id, phase});
  return groups;
}

// Null stands for both an unknown tag and an empty list, so a caller holding a non-null result can
// use front() without a further check.
const std::vector<std::string>* places_tagged(const PlaceIndex& places, const std::string& tag) {
  auto found = places.find(tag);
  return found == places.end() || found->second.empty() ? nullptr : &found->second;
}

// Adults in creation order, tried for a course from the least experienced in it up; equal
// experience keeps creation order. Teachers thus spread over the classrooms instead of the
// most experienced taking every main course at once.
class Candidates {
 public:
  explicit Candidates(const Cache& cache) : cache_(cache) {
    for (const auto& [cid, character] : character_data(cache))
      if (character.age > kOldestPupilAge) adults_.push_back(cid);
  }
  int count() const { return static_cast<int>(adults_.size()); }
  // Sorts on the first request for a course and keeps the result, so the experience totals must be
  // in place before then; later changes to them would not be seen. The returned reference stays
  // valid while other courses are added, because std::map does not move its elements.
  const std::vector<int>& for_course(int course) {
    auto found = sorted_.find(course);
    if (found != sorted_.end()) return found->second;
    std::vector<int> order = adults_;
    const OrderedMap<int, double>* experience = nullptr;
    if (auto row = teacher_course_experience(cache_).find(course); row != teacher_course_experience(cache_).end())
      experience = &row->second;
    auto of = [experience](int cid) {
      // An adult without a recorded total counts as 0 and so is tried ahead of those with
      // experience.
      if (!experience) return 0.0;
      auto value = experience->find(cid);
      return value == experience->end() ? 0.0 : value->second;
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return of(a) < of(b); });
    return sorted_.emplace(course, std::move(order)).first->second;
  }

 private:
  const Cache& cache_;
  std::vector<int> adults_;
  std::map<int, std::vector<int>> sorted_;
};

// Whether `slot` shares a minute with one of `slots` on its week day (ends are inclusive).
bool overlaps_a_slot(const std::vector<TeacherTimeTable>& slots, const TeacherTimeTable& slot) {
  // A lesson from 800 to 845 clashes with one from 845 to 930 on the same day, but not with one
  // that starts at 846.
  for (const TeacherTimeTable& other : slots)
    if (other.week_day == slot.week_day && other.time <= slot.end_time && slot.time <= other.end_time) return true;
  return false;
}

void give_teacher(Cache& cache, Candidates& candidates, TeacherLoad& load, const std::string& tag,
                  const std::string& classroom, int course, int lessons) {
  const int teacher = choose_class_teacher(candidates.for_course(course), load, course, lessons);
  if (teacher < 0) return;  // the course stays a study period, taught by nobody
  // Stored as a list of one; init_teacher_table takes the front of it.
  classroom_teacher_data(cache)[tag][classroom][course] = {teacher};
}

}  // namespace

// Takes the first candidate that fits and charges the load at once, so each call depends on the
// calls before it. A teacher at 12 lessons can take 6 more, reaching 18, but is passed over for 7.
// Because a course is refused to someone who already has it, a teacher gets a given course in one
// classroom at most per TeacherLoad.
int choose_class_teacher(const std::vector<int>& candidates, TeacherLoad& load, int course, int lessons) {
  for (int teacher : candidates) {
    auto given = load.courses.find(teacher);
    if (given != load.courses.end() && given->second.count(course)) continue;
    auto now = load.load.find(teacher);
    const int before = now == load.load.end() ? 0 : now->second;
    if (before + lessons > kMaxTeacherLoad) continue;
    load.load[teacher] = before + lessons;
    load.courses[teacher].insert(course);
    return teacher;
  }
  return -1;
}

// A grade with one course of 8 lessons and one of 7 adds 6 to order_a and 3 + 1.5 = 4.5 to
// order_b, so 5 adults give order B and 6 give order A. order_b can't exceed order_a, which is why
// A is tested first. Without any courses both sums are 0 and the result is A.
TeacherOrder class_teacher_order(const Cache& cache, int teacher_count) {
  double order_a = 0;
  double order_b = 0;
  for (const auto& [school_id, phases] : course_data(cache))
    for (const auto& [phase, hours] : phases) {
      order_a += 3.0 * static_cast<double>(hours.size());
      for (const auto& [course, count] : hours) order_b += count > 7 ? 3.0 : 1.5;
    }
  if (teacher_count >= order_a) return TeacherOrder::kA;
  if (teacher_count >= order_b) return TeacherOrder::kB;
  return TeacherOrder::kNone;
}

TeacherOrder init_class_teacher(Cache& cache, const PlaceIndex& places) {
  // Cleared before the early return below, so kNone leaves no assignments from a previous run.
  classroom_teacher_data(cache).clear();
  Candidates candidates(cache);
  const TeacherOrder order = class_teacher_order(cache, candidates.count());
  if (order == TeacherOrder::kNone) return order;
  const std::map<int, SchoolPhase> groups = grades_by_group(cache);
  // One load serves both passes: lessons charged for main courses reduce what the same teacher can
  // take of the smaller ones.
  TeacherLoad load;
  auto hours_of = [&cache](const SchoolPhase& grade) -> const OrderedMap<int, int>& {
    return course_data(cache).at(grade.school).at(grade.phase);
  };

  // Main courses first, oldest classes first.
  for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
    const std::string tag = classroom_tag(group->first);
    const auto* classrooms = places_tagged(places, tag);
    if (!classrooms) continue;
    for (const std::string& classroom : *classrooms) {
      // Creates the classroom's entry even if it has no main course or nobody can take one.
      classroom_teacher_data(cache)[tag][classroom];
      for (const auto& [course, lessons] : hours_of(group->second))
        if (lessons > kMainCourseLessons) give_teacher(cache, candidates, load, tag, classroom, course, lessons);
    }
  }

  // Then the smaller courses, youngest classes first: by classroom (order A) or by course
  // across the group's classrooms (order B).
  for (const auto& [group, grade] : groups) {
    const std::string tag = classroom_tag(group);
    const auto* classrooms = places_tagged(places, tag);
    if (!classrooms) continue;
    const OrderedMap<int, int>& hours = hours_of(grade);
    // For rooms X and Y and courses 1 and 2, order A asks for X1, X2, Y1, Y2 and order B for X1,
    // Y1, X2, Y2. The sequence matters because earlier requests use up the teachers' load.
    if (order == TeacherOrder::kA) {
      for (const std::string& classroom : *classrooms)
        for (const auto& [course, lessons] : hours)
          if (lessons <= kMainCourseLessons) give_teacher(cache, candidates, load, tag, classroom, course, lessons);
    } else {
      for (const auto& [course, lessons] : hours)
        if (lessons <= kMainCourseLessons)
          for (const std::string& classroom : *classrooms)
            give_teacher(cache, candidates, load, tag, classroom, course, lessons);
    }
  }
  return order;
}

// Joins the class timetable with the classroom teachers, so both must be filled first. Lessons are
// visited by school, grade, day, classroom and slot, and the first one entered wins: a later
// lesson that clashes with it is left without a teacher.
void init_teacher_table(Cache& cache, const PlaceIndex& places) {
  const GameData& data = game_data();
  teacher_school_timetable(cache).clear();
  teacher_class_week_day_data(cache).clear();
  class_timetable_teacher_data(cache).clear();
  teacher_class_time_table(cache).clear();
  for (const auto& [school_id, phases] : course_time_table_data(cache)) {
    auto sessions = data.config_school_session_data.find(school_id);
    for (const auto& [phase, days] : phases) {
      const int group = school_group(school_id, phase);
      auto teachers = classroom_teacher_data(cache).find(classroom_tag(group));
      if (teachers == classroom_teacher_data(cache).end()) continue;
      const auto* offices = places_tagged(places, office_tag(group));
      for (const auto& [day, slots] : days) {
        for (const auto& [classroom, courses] : teachers->second) {
          for (const auto& [slot, course] : slots) {
            auto given = courses.find(course);
            if (given == courses.end() || given->second.empty()) continue;
            const int teacher = given->second.front();
            auto character = character_data(cache).find(teacher);
            if (character == character_data(cache).end()) continue;
            auto& timetable = teacher_school_timetable(cache)[teacher];
            // A second limit, counted in slots actually entered here, separate from the load
            // charged when the teacher was chosen.
            if (static_cast<int>(timetable.size()) >= kMaxTeacherLoad) continue;
            // The office is set only with a teacher's first lesson, so someone teaching in several
            // groups keeps the office of the group met first. If that group has no office, later
            // groups do not supply one.
            if (timetable.empty() && offices)
              character.value().officeroom = get_map_system_path_for_str(offices->front());
            TeacherTimeTable entry;
            entry.class_room = get_map_system_path_for_str(classroom);
            entry.week_day = day;
            entry.class_times = slot;
            entry.course = course;
            // Without a session row for the slot, the entry keeps the times it was created with. A
            // row that names an unknown session makes at() throw.
            if (sessions != data.config_school_session_data.end())
              if (auto row = sessions->second.find(slot); row != sessions->second.end()) {
                const tables::SchoolSession& session = data.config_school_session.at(row->second);
                entry.time = session.start_time;
                entry.end_time = session.end_time;
              }
            // One teacher, one room at a time: the schools ring different bells, so a lesson
            // of another grade may run into one it already gives. That lesson stays a study
            // period, taught by nobody.
            if (overlaps_a_slot(timetable, entry)) continue;
            // The timetable and the three tables below are written together, only after the checks
            // above have passed. entry is moved from here, so the following lines use the loop
            // variables instead.
            timetable.push_back(std::move(entry));
            class_timetable_teacher_data(cache)[school_id][phase][classroom][day][slot] = teacher;
            teacher_class_week_day_data(cache)[teacher].insert(day);
            teacher_class_time_table(cache)[day][slot][teacher] = classroom;
          }
        }
      }
    }
  }
}

}  // namespace velmora
