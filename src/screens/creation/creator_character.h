#pragma once
// The new-game screen: the clock starts, the population is generated, the player answers a
// few questions, the world is set up around the new player and the result is shown for
// confirmation. A refusal asks again on the same population.
#include <functional>

#include "core/ordered.h"
#include "core/world_fwd.h"

namespace velmora {

class CreatorCharacterFlow {
 public:
  CreatorCharacterFlow(Cache& cache, int width);
  // The whole screen; returns with `now_panel_id` set to IN_SCENE once the player accepts.
  void run();

  // The steps of run(), for screens that need one of them alone.
  void populate();
  // Name, nickname, sex and the personal questions, into a blank player record.
  void ask_player();
  // Attributes of the answered record and the world set-up around it.
  void settle_player();
  // The player's information panel and the question; true when accepted.
  bool confirm();
  // Back to the population as generated, with a blank player record.
  void forget_player();

 private:
  int ask_choice(const std::string& prompt, const std::vector<std::string>& answers);
  std::string ask_name(const std::string& prompt, bool nickname);
  std::string nick_name_text(const std::string& pattern) const;
  void ask_details();

  Cache& cache_;
  int width_ = 0;
  // What the set-up changes on the characters and in the scenes, as it was right after the
  // population was generated: a refusal returns to it, so a second attempt neither grows
  // anybody's knowledge twice nor leaves the refused player in a room or a classroom.
  struct Populated {
    OrderedMap<int, Character> character_data;
    OrderedMap<std::string, Scene> scene_data;
    OrderedSet<std::string> no_character_scene_set;
    OrderedMap<std::string, OrderedSet<int>> classroom_students_data;
  } populated_;
};

// The screen of panel CREATOR_CHARACTER.
void creator_character_panel(Cache& world);

}  // namespace velmora
