// The goal planner: weights of goals, the draw over distinct weights, the per-step premise
// cache, conforming to popular choices, and what a chosen goal starts.
#include "behavior/planner.h"

#include <gtest/gtest.h>

#include <map>

#include "behavior/behavior_fixture.h"
#include "core/behavior_ids.h"
#include "core/character_record.h"
#include "core/town_records.h"
#include "core/world_tables.h"

namespace velmora::test {
namespace {

// Goals are named to the search by their index in engine.content.goals, so the list fits just the
// content the engine holds at the time of the call. Goals added to the world afterwards need a new
// engine and a new list.
std::vector<int> all_goals(const BehaviorEngine& engine) {
  std::vector<int> goals;
  for (std::size_t i = 0; i < engine.content.goals.size(); ++i) goals.push_back(static_cast<int>(i));
  return goals;
}

// How often each goal comes out of `draws` fresh searches for character 1.
std::map<std::string, double> shares(BehaviorWorld& w, int draws) {
  BehaviorEngine engine = w.engine();
  std::map<std::string, double> counts;
  for (int i = 0; i < draws; ++i) {
    // begin_step drops the premise answers and begin_run the goals already rejected. Without both,
    // a later draw would reuse what an earlier one found and the draws would not be independent.
    engine.begin_step();
    engine.begin_run();
    TargetSearch search = search_target(w.world, engine, 1, all_goals(engine));
    // Adding 1/draws keeps the map in shares of 1. A goal that is never drawn gets no entry, and
    // reading it through operator[] then gives 0. A search that finds nothing adds to no goal, so
    // the shares may sum to less than 1.
    if (search.found) counts[search.target->uid] += 1.0 / draws;
  }
  return counts;
}

// Each test gets a fresh world with character 1 and four premises, and no goals. A premise's
// return value is both its answer and its weight: 0 means unmet, a positive number is added to the
// goal's weight. Tests add their goals before calling w.engine(), because the engine works from
// content prepared out of the world's data.
class Planner : public testing::Test {
 protected:
  BehaviorWorld w;
  void SetUp() override {
    w.add(1);
    w.premise("one", [](Cache&, int) { return 1; });
    w.premise("w100", [](Cache&, int) { return 100; });
    w.premise("w400", [](Cache&, int) { return 400; });
    // The comma operator counts the call and then returns 0. The count shows how often the premise
    // was really evaluated rather than read from the step's cache.
    w.premise("never", [this](Cache&, int) { return ++never_calls, 0; });
  }
  int never_calls = 0;
};

TEST_F(Planner, AGoalWeighsItsNeedsLevelPlusItsPremisesAndAFreeGoalWeighsOne) {
  struct Case {
    const char* name;
    std::vector<std::string> premises;
    int needs;
    double weight;
  };
  // The needs level adds 100 for each step below 5: needs 0 with three premises of 1 gives 500 + 3
  // = 503, and needs 4 with one gives 100 + 1 = 101. A goal without premises gets no level at all,
  // so it weighs 1 at needs 0 as at needs 5.
  const Case cases[] = {
      {"needs 0, three premises of 1", {"one", "one", "one"}, 0, 503},
      {"needs 4, one premise", {"one"}, 4, 101},
      {"no premises at needs 0", {}, 0, 1},
      {"no premises at needs 5", {}, 5, 1},
  };
  for (const Case& c : cases) {
    // A world per case keeps the case's goal at index 0, the one index the search below is given.
    BehaviorWorld single;
    single.add(1);
    single.premise("one", [](Cache&, int) { return 1; });
    single.goal("g", c.premises, c.needs);
    BehaviorEngine engine = single.engine();
    TargetSearch search = search_target(single.world, engine, 1, {0});
    ASSERT_TRUE(search.found) << c.name;
    EXPECT_EQ(search.weight, c.weight) << c.name;
    EXPECT_EQ(search.target->weight, c.weight) << c.name;
  }
}

TEST_F(Planner, TheDrawIsOverDistinctWeights) {
  // At needs 5 the level adds nothing, so the weights are the premises' own, 400 and 100. The draw
  // gives 400 / 500 = 0.8 and 100 / 500 = 0.2. Over 6000 draws the standard error is about 0.005,
  // well inside the tolerance of 0.025.
  w.goal("a", {"w400"}, 5);
  w.goal("b", {"w100"}, 5);
  auto two = shares(w, 6000);
  EXPECT_NEAR(two["a"], 0.8, 0.025);
  EXPECT_NEAR(two["b"], 0.2, 0.025);

  w.goal("c", {"w400"}, 5);  // a second goal of weight 400 shares its weight's chance
  // Weight 400 keeps its 0.8 and its two goals split it evenly, 0.4 each. Had each goal been drawn
  // by its own weight, a and c would get 400 / 900 = 0.44 and b 0.11, outside the tolerances.
  auto three = shares(w, 6000);
  EXPECT_NEAR(three["a"], 0.4, 0.025);
  EXPECT_NEAR(three["c"], 0.4, 0.025);
  EXPECT_NEAR(three["b"], 0.2, 0.025);
}

TEST_F(Planner, AGoalWithAnUnmetPremiseIsNeverChosenAndTheResultIsReusedWithinTheStep) {
  // Both blocked goals sit at needs 0, so if their unmet premise were ignored they would weigh at
  // least 500 against the fallback's 1 and win almost every draw.
  w.goal("blocked", {"never"}, 0);
  w.goal("also_blocked", {"one", "never"}, 0);
  w.goal("fallback", {}, 5);
  BehaviorEngine engine = w.engine();
  for (int i = 0; i < 200; ++i) {
    engine.begin_step();
    engine.begin_run();
    TargetSearch search = search_target(w.world, engine, 1, all_goals(engine));
    ASSERT_TRUE(search.found);
    EXPECT_EQ(search.target->uid, "fallback");
  }
  EXPECT_EQ(never_calls, 200);  // once per step, though two goals ask for it

  // Within one run a rejection stands: the goal is not evaluated again.
  engine.begin_step();
  engine.begin_run();
  // This search files goal 0 as rejected for the current run. No begin_run follows it in this
  // test, so the rejection is still in force at the last search.
  search_target(w.world, engine, 1, {0});
  w.registry.add_premise("never", [](Cache&, int) { return 1; });
  // The engine keeps its prepared content, so the new premise has to be brought in by preparing it
  // again. From here goal 0 would be met if it were evaluated.
  engine.content = prepare_content(w.registry, w.data);
  engine.begin_step();  // a fresh premise cache: only the run's rejection remains
  EXPECT_FALSE(search_target(w.world, engine, 1, {0}).found);
}

// A premise that answered "unmet" earlier in the step rules a goal out before its other
// premises are asked: they may be dear, and the goal could not be met whatever they say.
TEST_F(Planner, AnAnswerAlreadyUnmetRulesOutAGoalWithoutAskingTheRest) {
  int asked = 0;
  w.premise("asked", [&asked](Cache&, int) { return ++asked, 1; });
  // The order of the goals matters. "blocked" comes first and leaves "never" in the cache as
  // unmet. "later" lists "asked" before "never", so walking its premises from left to right
  // without first looking at the cache would call "asked".
  w.goal("blocked", {"never"}, 0);
  w.goal("later", {"asked", "never"}, 0);
  w.goal("fallback", {}, 5);
  BehaviorEngine engine = w.engine();
  engine.begin_step();
  engine.begin_run();
  TargetSearch search = search_target(w.world, engine, 1, all_goals(engine));
  ASSERT_TRUE(search.found);
  EXPECT_EQ(search.target->uid, "fallback");
  EXPECT_EQ(asked, 0);

  // An answer that was met rules nothing out: the goal's other premises are asked.
  w.goal("met", {"one", "asked"}, 0);
  // The first engine was prepared before "met" existed, so a new one is needed to see it at index
  // 3.
  BehaviorEngine again = w.engine();
  again.begin_step();
  again.begin_run();
  // Goal 0 again leaves an unmet answer in the cache, but goal 3 does not depend on it. Its
  // premises are both evaluated, which brings "asked" from 0 to 1.
  search_target(w.world, again, 1, {0, 3});
  EXPECT_EQ(asked, 1);
}

TEST_F(Planner, NoGoalLeavesTheCharacterIdleAndUnrecorded) {
  w.goal("blocked", {"never"});
  BehaviorEngine engine = w.engine();
  character_target_judge(w.world, engine, 1, at(8, 0));
  EXPECT_TRUE(character_target_data(w.world).empty());
  EXPECT_EQ(character_data(w.world).at(1).ai_target, "");
}

TEST_F(Planner, AChosenGoalIsRecordedAndItsMachineAndStartEventRun) {
  // The machine is what puts the character into a behaviour: the planner finds it by the name
  // given with the goal, and the start event is then looked up for the behaviour it has set.
  w.registry.add_state_machine("rest", [](Cache& world, int id) {
    Character& character = character_data(world).at(id);
    character.behavior.behavior_id = behavior::REST;
    character.behavior.duration = 10;
    character.state = STATUS_REST;
  });
  w.goal("daydream", {}, 5, "rest");
  // The 1 marks an event for the start of a behaviour; end events carry 0.
  w.event("rest_start", behavior::REST, 1, {}, "{Name}坐下了。");
  w.add(0).target_character_id = 1;  // the player watches character 1, in the same scene
  BehaviorEngine engine = w.engine();
  character_target_judge(w.world, engine, 1, at(8, 0));
  const Character& planner = character_data(w.world).at(1);
  EXPECT_EQ(planner.ai_target, "daydream");
  EXPECT_EQ(planner.state, STATUS_REST);
  ASSERT_TRUE(character_target_data(w.world).contains(1));
  EXPECT_EQ(character_target_data(w.world).at(1).affiliation, "daydream");
  // The score counts how often others copied this choice, so a fresh choice has an entry of 0
  // rather than none.
  EXPECT_EQ(character_target_score_data(w.world).at(1), 0);
  EXPECT_EQ(w.shown->events, (std::vector<std::string>{"角色1坐下了。"}));
}

TEST_F(Planner, OnlyAGregariousCharacterConformsToWhatOthersChose) {
  // Character 2 chose the light goal; the heavy one is far likelier in a free choice.
  w.goal("light", {"one"}, 5);
  w.goal("heavy", {"w400"}, 0);
  struct Case {
    double nature;
    double light_share_at_least, light_share_at_most;
  };
  // The bounds fit a chance to conform that rises from none at nature 50 to certain at 100, with
  // about half at 75. In a free choice "light" weighs 1 and "heavy" 500 + 400 = 900, so "light"
  // comes out about once in 901 draws; the 0.05 allowed at nature 50 leaves room for that.
  const Case cases[] = {{100, 1.0, 1.0}, {50, 0.0, 0.05}, {75, 0.4, 0.6}};
  for (const Case& c : cases) {
    character_data(w.world).at(1).nature[1] = c.nature;
    BehaviorEngine engine = w.engine();
    int light = 0;
    const int runs = 1000;
    for (int i = 0; i < runs; ++i) {
      // Each judgement records character 1's own choice and may raise character 2's score, so both
      // tables are rebuilt before every run. Otherwise later runs would start from earlier
      // results.
      character_target_data(w.world).clear();
      character_target_score_data(w.world).clear();
      character_target_data(w.world)[2] = ExecuteTarget{"light", "light", 1, 0};
      character_target_score_data(w.world)[2] = 0;
      engine.begin_step();
      character_target_judge(w.world, engine, 1, at(8, 0));
      const bool copied = character_target_data(w.world).at(1).uid == "light";
      light += copied;
      // A copy counts for the one copied, and the copier starts from nothing.
      if (c.nature == 100) {
        EXPECT_EQ(character_target_score_data(w.world).at(2), 1);
      }
      EXPECT_EQ(character_target_score_data(w.world).at(1), 0);
    }
    EXPECT_GE(light / double(runs), c.light_share_at_least) << "nature " << c.nature;
    EXPECT_LE(light / double(runs), c.light_share_at_most) << "nature " << c.nature;
  }
}

// With all scores at 0 there is nothing to weigh the choices by, and each must still have an equal
// chance.
TEST_F(Planner, AConformingPickAmongUncopiedChoicesIsUniform) {
  w.goal("x", {"one"}, 5);
  w.goal("y", {"one"}, 5);
  character_data(w.world).at(1).nature[1] = 100;
  BehaviorEngine engine = w.engine();
  int x = 0;
  const int runs = 4000;
  for (int i = 0; i < runs; ++i) {
    character_target_data(w.world).clear();
    character_target_score_data(w.world).clear();
    character_target_data(w.world)[2] = ExecuteTarget{"x", "x", 1, 0};
    character_target_data(w.world)[3] = ExecuteTarget{"y", "y", 1, 0};
    character_target_score_data(w.world)[2] = 0;
    character_target_score_data(w.world)[3] = 0;
    engine.begin_step();
    character_target_judge(w.world, engine, 1, at(8, 0));
    x += character_target_data(w.world).at(1).uid == "x";
    // The sum shows that one judgement credits exactly one of the two, whichever was picked.
    EXPECT_EQ(character_target_score_data(w.world).at(2) + character_target_score_data(w.world).at(3), 1);
  }
  EXPECT_NEAR(x / double(runs), 0.5, 0.03);
}

TEST_F(Planner, AConformingPickFollowsHowOftenEachChoiceWasCopied) {
  w.goal("x", {"one"}, 5);
  w.goal("y", {"one"}, 5);
  w.goal("z", {"one"}, 5);
  character_data(w.world).at(1).nature[1] = 100;
  BehaviorEngine engine = w.engine();
  std::map<std::string, int> picked;
  const int runs = 4000;
  for (int i = 0; i < runs; ++i) {
    character_target_data(w.world).clear();
    character_target_score_data(w.world).clear();
    // Never copied, copied three times, copied once.
    character_target_data(w.world)[2] = ExecuteTarget{"x", "x", 1, 0};
    character_target_data(w.world)[3] = ExecuteTarget{"y", "y", 1, 0};
    character_target_data(w.world)[4] = ExecuteTarget{"z", "z", 1, 0};
    // The scores are the weights of the pick: 0, 3 and 1 give shares of 0, 3 / 4 and 1 / 4. A free
    // choice among these three equal goals would give a third each, so the result also shows that
    // the character conformed.
    character_target_score_data(w.world)[2] = 0;
    character_target_score_data(w.world)[3] = 3;
    character_target_score_data(w.world)[4] = 1;
    engine.begin_step();
    character_target_judge(w.world, engine, 1, at(8, 0));
    ++picked[character_target_data(w.world).at(1).uid];
  }
  EXPECT_EQ(picked["x"], 0);
  EXPECT_NEAR(picked["y"] / double(runs), 0.75, 0.03);
  EXPECT_NEAR(picked["z"] / double(runs), 0.25, 0.03);
}

}  // namespace
}  // namespace velmora::test
