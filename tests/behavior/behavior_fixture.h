#pragma once
// The smallest world that shows the behaviour loop's rules: a few characters in two scenes,
// goals and events of the test's own, conditions registered by the test, and a recorder of
// what the loop would show and settle.
#include <functional>
#include <string>
#include <vector>

#include "behavior/behavior_engine.h"
#include "behavior/events.h"
#include "core/character_record.h"
#include "core/place_records.h"
#include "core/registry.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "world/calendar.h"

namespace velmora::test {

// 14 May 2007 is a Monday.
inline long long at(int hour, int minute) { return from_civil_time(2007, 5, 14, hour, minute); }

class RecordingOutput : public BehaviorOutput {
 public:
  std::vector<std::string> events;      // texts shown
  std::vector<std::string> date_lines;
  void event_text(DrawEventTextPanel& panel) override { events.push_back(panel.text); }
  void settlement(const std::string*, Drawable&) override {}
  void date_line(const std::string& text, int) override { date_lines.push_back(text); }
  void focus_command_line() override {}
};

// Puts the character into a behaviour of `minutes` begun at `start`.
inline void busy(Character& character, int behavior_id, long long start, int minutes) {
  character.state = behavior_id;
  character.behavior.behavior_id = behavior_id;
  character.behavior.start_time = start;
  character.behavior.duration = minutes;
}

struct Settled {
  int character_id;
  long long end_time;
  std::string event_id;
};

struct BehaviorWorld {
  OwnedWorld owned_world = make_world();
  Cache& world = *owned_world;
  Registry registry;
  GameData data;
  std::vector<Settled> settled;
  std::shared_ptr<RecordingOutput> shown = std::make_shared<RecordingOutput>();

  BehaviorWorld() {
    random_engine(world).seed(7);
    for (const char* path : {"1", "2"}) {
      Scene& scene = scene_data(world)[path];
      scene.scene_path = path;
      scene.scene_name = std::string("场景") + path;
    }
  }

  // A living character standing in scene `scene`, idle, with its clock unset.
  Character& add(int id, const std::string& scene = "1") {
    Character& character = character_data(world)[id];
    character.cid = id;
    character.name = "角色" + std::to_string(id);
    character.hit_point = 100;
    character.position = {scene};
    scene_data(world)[scene].character_list.insert(id);
    return character;
  }

  void goal(const std::string& uid, std::vector<std::string> premises, int needs = 0,
            const std::string& machine = "") {
    data.config_target[uid] = Target{uid, uid, machine, std::move(premises), {}, needs};
  }
  void event(const std::string& uid, int behavior, int start, std::vector<std::string> premises = {},
             const std::string& text = "") {
    data.config_event[uid] = Event{uid, "", behavior, start, text, std::move(premises), {}};
  }
  void premise(const std::string& id, std::function<int(Cache&, int)> condition) {
    registry.add_premise(id, std::move(condition));
  }

  // An engine over the test's tables that records instead of drawing.
  BehaviorEngine engine() {
    BehaviorEngine built(registry, data);
    built.text_width = 80;
    built.output = shown;
    built.settle = [this](Cache&, const Registry&, int id, long long end, const PreparedEvent& event) {
      settled.push_back({id, end, event.row->uid});
      return std::optional<SettleOutcome>();
    };
    return built;
  }
};

}  // namespace velmora::test
