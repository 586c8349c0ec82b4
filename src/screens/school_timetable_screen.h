#pragma once
// The timetable screen: a pupil's class timetable day by day, a teacher's teaching slots
// (each a way to walk to its classroom), or a note that an adult has no lessons.
#include <string>

#include "core/world_fwd.h"
#include "world/character_move.h"

namespace velmora {

class SchoolTimeTablePanel {
 public:
  // `advance` passes the minutes of each step when the player walks to a lesson.
  SchoolTimeTablePanel(Cache& cache, int width, AdvanceMinutes advance);

  // One pass for the player: draws the page, waits for one answer and acts on it. "返回"
  // (and a walk to a lesson) leave the screen for the in-scene screen.
  void draw();
  // The week day the pupil's page shows (today at first).
  int shown_day() const { return shown_day_; }

 private:
  void draw_pupil();
  void draw_teacher();
  void draw_no_lessons();

  Cache& cache_;
  int width_ = 0;
  AdvanceMinutes advance_;
  int shown_day_ = 0;
};

struct Registry;

// The screen of panel VIEW_SCHOOL_TIMETABLE: runs passes while it stays the current panel.
// The player's walk to a lesson advances the world through the behaviour loop of `registry`.
void school_timetable_panel(Cache& world, const WorldAdvance& advance);

}  // namespace velmora
