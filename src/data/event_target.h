#pragma once
// The goal and event records of the game data. The planner and the event engine share them,
// so they live beside the other table rows but carry the names every subsystem uses.
#include <string>
#include <vector>

namespace velmora {

// Premise or effect ids in data-file order. The file may give them as an array of ids or
// as an object whose keys are the ids (the values are ignored).
using IdList = std::vector<std::string>;

// One goal of the characters' planner.
struct Target {
  std::string uid;
  std::string text;
  std::string state_machine_id;  // the file may give a whole number; kept as its decimal text
  IdList premise;                // premises that must hold
  IdList effect;                 // premises that reaching the goal makes true
  int needs_hierarchy = 0;       // lower levels weigh more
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
};

}  // namespace velmora
