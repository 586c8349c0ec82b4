// Events: which event a behaviour gets, how its placeholders are filled and who sees it.
#include "behavior/events.h"

#include <gtest/gtest.h>

#include <map>

#include "behavior/time_advance.h"
#include "behavior/behavior_fixture.h"
#include "core/behavior_ids.h"
#include "core/character_record.h"
#include "core/world_tables.h"
#include "process/process_wide.h"
#include "support/screen_driver.h"

namespace velmora::test {
namespace {

// Character 0 acts as the player and character 1 rests beside it in scene 1. The named premises
// return fixed weights, so the expected shares of a draw can be worked out by hand.
class Events : public testing::Test {
 protected:
  BehaviorWorld w;
  // GoogleTest builds a new fixture for each test, so the count starts at 0 every time.
  int zero_calls = 0;
  void SetUp() override {
    Character& player = w.add(0, "1");
    player.nick_name = "小明";
    Character& resting = w.add(1, "1");
    resting.behavior.behavior_id = behavior::REST;
    w.premise("three", [](Cache&, int) { return 3; });
    w.premise("one", [](Cache&, int) { return 1; });
    w.premise("two", [](Cache&, int) { return 2; });
    w.premise("zero", [this](Cache&, int) { return ++zero_calls, 0; });
  }

  // Returns the fraction of draws that each event id won. A draw that yields no event adds
  // nothing, so the shares may sum to less than 1. Each draw opens its own step, since premise
  // answers are kept within one.
  std::map<std::string, double> shares(int start, int draws) {
    BehaviorEngine engine = w.engine();
    std::map<std::string, double> counts;
    for (int i = 0; i < draws; ++i) {
      engine.begin_step();
      if (auto event = handle_event(w.world, engine, 1, start)) counts[event->event_id] += 1.0 / draws;
    }
    return counts;
  }
};

TEST_F(Events, AnEventIsDrawnOverTheDistinctSumsOfItsPremises) {
  w.event("lone_end", behavior::REST, 0);
  // An event without premises can still be drawn. The tolerance only absorbs the rounding of
  // adding 1/50 fifty times.
  EXPECT_NEAR(shares(0, 50)["lone_end"], 1.0, 1e-9);

  w.event("three", behavior::REST, 1, {"three"});
  w.event("one", behavior::REST, 1, {"one"});
  // A premise of 0 rules the event out instead of adding nothing: by sum alone this one would
  // weigh 3, as much as "three".
  w.event("blocked", behavior::REST, 1, {"three", "zero"});
  auto uneven = shares(1, 6000);
  // The weights are 3 and 1, so the shares are 3/4 and 1/4. With 6,000 draws the standard
  // deviation is about 0.006, well inside the margin.
  EXPECT_NEAR(uneven["three"], 0.75, 0.025);
  EXPECT_NEAR(uneven["one"], 0.25, 0.025);
  EXPECT_EQ(uneven.count("blocked"), 0u);

  BehaviorWorld even;
  even.add(1).behavior.behavior_id = behavior::CHAT;
  even.premise("two", [](Cache&, int) { return 2; });
  even.premise("one", [](Cache&, int) { return 1; });
  even.event("a", behavior::CHAT, 1, {"two"});
  // A premise listed twice counts twice: 1 + 1 equals the 2 of "a", hence even shares. Counted
  // once, it would leave "a" with 2/3.
  even.event("b", behavior::CHAT, 1, {"one", "one"});
  BehaviorEngine engine = even.engine();
  int a = 0;
  for (int i = 0; i < 4000; ++i) {
    engine.begin_step();
    a += handle_event(even.world, engine, 1, 1)->event_id == "a";
  }
  EXPECT_NEAR(a / 4000.0, 0.5, 0.03);
}

TEST_F(Events, AZeroPremiseIsEvaluatedOncePerStepAndNoEventMeansNothing) {
  int asked = 0;
  w.premise("asked", [&asked](Cache&, int) { return ++asked, 1; });
  w.event("x", behavior::REST, 0, {"zero"});
  w.event("y", behavior::REST, 0, {"one", "zero"});
  w.event("z", behavior::REST, 0, {"asked", "zero"});
  BehaviorEngine engine = w.engine();
  // The calls below share this one step, which is why the second one gets its answer without
  // asking "zero" again.
  engine.begin_step();
  EXPECT_EQ(handle_event(w.world, engine, 1, 0), nullptr);
  EXPECT_EQ(handle_event(w.world, engine, 1, 0), nullptr);
  EXPECT_EQ(zero_calls, 1);
  EXPECT_EQ(asked, 0);  // "zero" had answered: the event was ruled out without asking the rest
  EXPECT_EQ(handle_event(w.world, engine, 1, 1), nullptr);  // no start events at all
}

TEST_F(Events, PlaceholdersAreFilledForTheCharacter) {
  Character& resting = character_data(w.world).at(1);
  resting.target_character_id = 0;
  resting.behavior.food_name = "面包";
  resting.behavior.move_target = {"2"};
  // Character 0 is both the player and the target here. The source scene is set on it alone, and
  // {SrcSceneName} is still filled in a text for character 1.
  character_data(w.world).at(0).behavior.move_src = {"2"};
  struct Case {
    const char* text;
    const char* filled;
  };
  // The last two cases hold what cannot be filled: an unknown name and unpaired braces are copied
  // as they stand, while a valid placeholder between stray braces is still replaced.
  const Case cases[] = {
      {"{Name}在{SceneName}发呆", "角色1在场景1发呆"},
      {"{NickName}看见{Name}吃{FoodName}", "小明看见角色1吃面包"},
      {"{Name}对{TargetName}说话，要去{TargetSceneName}", "角色1对说话，要去场景2"},
      {"从{SrcSceneName}来", "从场景2来"},
      {"{Unknown}和{括号", "{Unknown}和{括号"},
      {"}{Name}{", "}角色1{"},
  };
  // An empty name fills its placeholder with nothing, which is why the third case expects no word
  // between 对 and 说话.
  character_data(w.world).at(0).name = "";
  for (const Case& c : cases) EXPECT_EQ(fill_event_text(w.world, c.text, 1), c.filled) << c.text;
  character_data(w.world).at(0).name = "玩家";
  EXPECT_EQ(fill_event_text(w.world, "{TargetName}", 1), "玩家");
}

TEST_F(Events, ThePlayerSeesOnlyEventsOfItsSceneOrOfThoseWalkingIntoIt) {
  w.event("e", behavior::REST, 0, {}, "{Name}休息好了。");
  Character& elsewhere = w.add(2, "2");
  elsewhere.behavior.behavior_id = behavior::REST;
  Character& arriving = w.add(3, "2");
  arriving.behavior.behavior_id = behavior::REST;
  // Character 3 stands in scene 2 like character 2; only this move target, the player's scene,
  // makes its text visible.
  arriving.behavior.move_target = {"1"};
  BehaviorEngine engine = w.engine();
  EXPECT_EQ(handle_event(w.world, engine, 1, 0)->text, "角色1休息好了。");
  // An unseen event is still drawn and returned, with its text left empty.
  EXPECT_EQ(handle_event(w.world, engine, 2, 0)->text, "");
  EXPECT_EQ(handle_event(w.world, engine, 3, 0)->text, "角色3休息好了。");

  // Collection mode: only collected characters and the player.
  is_collection(w.world) = 1;
  // The player needs a behaviour that has an event before its own text can be checked.
  character_data(w.world).at(0).behavior.behavior_id = behavior::REST;
  // Sharing the scene is no longer enough: character 1 stays silent until it is added to the
  // player's collection below. The player is shown without being in it.
  EXPECT_EQ(handle_event(w.world, engine, 1, 0)->text, "");
  EXPECT_EQ(handle_event(w.world, engine, 0, 0)->text, "角色0休息好了。");
  character_data(w.world).at(0).collection_character.insert(1);
  EXPECT_EQ(handle_event(w.world, engine, 1, 0)->text, "角色1休息好了。");
}

TEST_F(Events, AnUnseenEndEventIsStillSettledButNotShown) {
  w.event("e", behavior::REST, 0, {}, "{Name}休息好了。");
  Character& elsewhere = w.add(2, "2");
  // Five minutes from 8:00 end at 8:05, so by 8:10 the behaviour is over and its end event is due.
  busy(elsewhere, behavior::REST, at(8, 0), 5);
  character_data(w.world).at(0).target_character_id = 2;  // watched, but not in sight
  game_time(w.world) = at(8, 10);
  BehaviorEngine engine = w.engine();
  EXPECT_EQ(judge_character_status(w.world, engine, 2, at(8, 10)), 0);
  // The fixture's settle hook records the call, which shows that settling does not depend on the
  // player seeing the text.
  ASSERT_EQ(w.settled.size(), 1u);
  EXPECT_TRUE(w.shown->events.empty());
}

// The texts of a target left behind in another scene (the player walked off, the target was
// not yet replaced) are no longer the player's to read.
TEST_F(Events, ThePlayerWatchesItselfAndItsTargetOnlyWhileTheyShareAScene) {
  w.add(2, "2");
  Character& player = character_data(w.world).at(0);
  // No target has been set yet, so this holds for the player on its own account.
  EXPECT_TRUE(player_watches(w.world, 0));
  player.target_character_id = 1;
  EXPECT_TRUE(player_watches(w.world, 1));
  EXPECT_FALSE(player_watches(w.world, 2)) << "not the target";
  player.target_character_id = 2;
  EXPECT_FALSE(player_watches(w.world, 2)) << "the target, but in another scene";
}

TEST_F(Events, AnEventTextWaitsForThePlayerAtEachEscapedLineBreak) {
  // Reset before and after, so that state left by other tests does not reach this one, nor its own
  // state the next.
  reset_process_wide_state();
  Event event;
  event.uid = "wake";
  event.text = "{Name}醒了。\\n{Name}伸了个懒腰，\\n走向{TargetSceneName}。";
  character_data(w.world).at(1).behavior.move_target = {"2"};
  {
    // The inner block destroys the driver before the final reset runs.
    ScreenDriver screen([&] { DrawEventTextPanel(w.world, event, 1, 40).draw(); });
    EXPECT_EQ(screen.output().text, "角色1醒了。");
    ASSERT_TRUE(screen.send(""));
    // The output holds only what was printed since the last input, and each later part begins with
    // a real line break.
    EXPECT_EQ(screen.output().text, "\n角色1伸了个懒腰，");
    ASSERT_TRUE(screen.send(""));
    EXPECT_EQ(screen.output().text, "\n走向场景2。");
    // The panel waits after the last part too, so three parts take three inputs.
    EXPECT_FALSE(screen.finished());
    ASSERT_TRUE(screen.send(""));
    EXPECT_TRUE(screen.finished());
  }
  reset_process_wide_state();
}

}  // namespace
}  // namespace velmora::test
