#pragma once
// The goal and event records of the game data. The planner and the event engine share them,
// so they live beside the other table rows but carry the names every subsystem uses.
// Like every table row, each declares its members for the data-file reader.
#include <string>
#include <string_view>

#include "data/row_schema.h"

namespace velmora {

// One goal of the characters' planner.
struct Target {
  std::string uid;
  std::string text;
  std::string state_machine_id;  // the file may give a whole number; kept as its decimal text
  IdList premise;                // premises that must hold
  IdList effect;                 // premises that reaching the goal makes true
  int needs_hierarchy = 0;       // lower levels weigh more

  static constexpr std::string_view table_name = "Target";
  static constexpr Field<Target> fields[]{
      key("uid", &Target::uid),
      field("text", &Target::text),
      text_or_whole("state_machine_id", &Target::state_machine_id),
      field("premise", &Target::premise),
      field("effect", &Target::effect),
      field("needs_hierarchy", &Target::needs_hierarchy)};
};

// One text printed as a behaviour starts or ends.
struct Event {
  std::string uid;
  std::string adv_id;  // story character id, or empty
  int status_id = 0;   // the behaviour id; the file may give it as text ("12")
  int start = 0;       // 1: fires as the behaviour starts, 0: as it ends
  std::string text;    // may hold placeholders
  IdList premise;
  IdList settle;       // settlement effect ids

  static constexpr std::string_view table_name = "Event";
  static constexpr Field<Event> fields[]{
      key("uid", &Event::uid),
      text_or_whole("adv_id", &Event::adv_id),
      text_or_whole("status_id", &Event::status_id),
      field("start", &Event::start),
      field("text", &Event::text),
      field("premise", &Event::premise),
      field("settle", &Event::settle)};
};

}  // namespace velmora
