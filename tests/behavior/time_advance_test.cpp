// Time advance: the slices, the order in which characters are stepped, the judgement of a
// running behaviour (hunger, thirst, tiredness, its end) and the death rules.
#include "behavior/time_advance.h"

#include <gtest/gtest.h>

#include <chrono>

#include "behavior/behavior_fixture.h"
#include "core/behavior_ids.h"
#include "core/character_record.h"
#include "core/world_tables.h"

namespace velmora::test {
namespace {

TEST(TimeSlices, EndOnFullHoursAtMostHalfAnHourExceptTheLast) {
  struct Case {
    const char* name;
    long long from;
    double minutes;
    std::vector<double> slices;
  };
  // A slice takes all that is left if that fits before the next full hour; otherwise it takes 30
  // minutes or the time to the hour, whichever is less. From 10:20 with 100 minutes: 30 to 10:50,
  // 10 to 11:00, then the last 60 whole. Zero minutes still give one slice of 0.
  const Case cases[] = {
      {"ten minutes at 10:55", at(10, 55), 10, {5, 5}},
      {"two hours on the hour", at(10, 0), 120, {30, 30, 60}},
      {"less than an hour on the hour", at(10, 0), 50, {50}},
      {"nothing", at(10, 0), 0, {0}},
      {"from twenty past", at(10, 20), 100, {30, 10, 60}},
      {"a whole hour on the hour", at(10, 0), 60, {60}},
  };
  for (const Case& c : cases) EXPECT_EQ(slice_minutes(c.from, c.minutes), c.slices) << c.name;
}

// The world starts at 08:00 with one goal that can't be met, so idle characters keep planning and
// stay idle. Premise answers are cached within a step, so plans rises once for each planning step
// that asks.
class TimeAdvance : public testing::Test {
 protected:
  BehaviorWorld w;
  int plans = 0;  // how often an idle character asked for a goal

  void SetUp() override {
    game_time(w.world) = at(8, 0);
    // One goal that never holds, counting the planning steps.
    w.premise("never", [this](Cache&, int) { return ++plans, 0; });
    w.goal("unavailable", {"never"});
  }

  void run_slice_to(int hour, int minute, BehaviorEngine& engine) {
    // The clock is set to the end of the slice first. Characters are then stepped from their own
    // start times until they catch up with it.
    game_time(w.world) = at(hour, minute);
    init_character_behavior(w.world, engine);
  }
};

// The phase stopwatch charges each stretch of a slice to one phase, so the named phases and
// the upkeep between them make up the slice, and the slice lies within the wall time around
// it. Untimed, nothing is charged.
TEST_F(TimeAdvance, TimedPhasesMakeUpTheSlice) {
  // The player is there but doesn't plan, so the planning time measured below comes from character
  // 1.
  w.add(0);
  w.add(1);
  w.premise("slow", [](Cache&, int) {
    // A busy wait on the steady clock guarantees at least 3 ms for each evaluation, which gives
    // the planning phase a known lower bound.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(3);
    while (std::chrono::steady_clock::now() < until) {
    }
    return 0;
  });
  w.goal("slow to decide", {"slow"});
  for (const bool timed : {true, false}) {
    BehaviorEngine engine = w.engine();
    engine.phases.enabled = timed;
    const auto started = std::chrono::steady_clock::now();
    run_slice_to(8, 30, engine);
    // The wall time starts before the slice and is read after it, so it encloses all the stopwatch
    // can have charged.
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const PhaseClock& phases = engine.phases;
    if (!timed) {
      EXPECT_EQ(phases.slices, 0);
      EXPECT_EQ(phases.named(), 0);
      continue;
    }
    EXPECT_GE(phases.planning, 0.003);  // character 1 waited on the slow premise at least once
    // The upkeep between phases belongs to the slice but to no named phase, so the named phases
    // may sum to less than the slice.
    EXPECT_LE(phases.named(), phases.slices);
    EXPECT_LE(phases.slices, wall);
    // The slice left the stopwatch outside, where the next slice starts it again.
    EXPECT_EQ(engine.phases.enter(PhaseClock::kOutside), PhaseClock::kOutside);
  }
}

TEST_F(TimeAdvance, AdvancingDrawsADateLinePerSliceAndMovesTheClock) {
  w.add(0);
  game_time(w.world) = at(10, 55);
  BehaviorEngine engine = w.engine();
  // Ten minutes from 10:55 split at the full hour into 5 and 5. Each slice draws its date line
  // with the clock at its end, hence 11:00 and 11:05.
  game_update_flow(w.world, engine, 10);
  EXPECT_EQ(game_time(w.world), at(11, 5));
  EXPECT_EQ(w.shown->date_lines, (std::vector<std::string>{format_date_text(at(11, 0)), format_date_text(at(11, 5))}));

  w.shown->date_lines.clear();
  // No time passes, but the single slice of 0 minutes still runs and draws its line.
  game_update_flow(w.world, engine, 0);
  EXPECT_EQ(game_time(w.world), at(11, 5));
  EXPECT_EQ(w.shown->date_lines.size(), 1u);
}

TEST_F(TimeAdvance, AnIdleCharacterWithoutGoalsRetriesEveryMinuteUntilItCatchesUp) {
  w.add(1).behavior.start_time = at(8, 0);
  BehaviorEngine engine = w.engine();
  run_slice_to(8, 30, engine);
  // Each failed attempt moves the character's start time on by a minute. It plans at 08:00, 08:01
  // and so on up to and including 08:30, which makes 31 attempts.
  EXPECT_EQ(plans, 31);
  const Character& idle = character_data(w.world).at(1);
  EXPECT_EQ(idle.state, STATUS_ARDER);
  EXPECT_EQ(idle.behavior.start_time, at(8, 30));
  EXPECT_TRUE(over_behavior_character(w.world).empty());  // emptied when the slice ends
}

TEST_F(TimeAdvance, AnEndedBehaviourSettlesAtItsEndAndThePlanningGoesOnFromThere) {
  Character& resting = w.add(1);
  busy(resting, behavior::REST, at(8, 0), 10);
  w.event("rest_end", behavior::REST, 0);
  BehaviorEngine engine = w.engine();
  run_slice_to(8, 30, engine);
  ASSERT_EQ(w.settled.size(), 1u);
  // The settlement carries the moment the behaviour ended, 08:10, and not the end of the slice at
  // 08:30.
  EXPECT_EQ(w.settled[0].end_time, at(8, 10));
  EXPECT_EQ(w.settled[0].event_id, "rest_end");
  EXPECT_EQ(plans, 21);  // 08:10 to 08:30
  const Character& after = character_data(w.world).at(1);
  EXPECT_EQ(after.behavior.behavior_id, behavior::SHARE_BLANKLY);
  EXPECT_EQ(after.behavior.start_time, at(8, 30));
}

TEST_F(TimeAdvance, ABehaviourEndingWithTheSliceLeavesTheCharacterCaughtUp) {
  Character& resting = w.add(1);
  busy(resting, behavior::REST, at(8, 0), 30);
  BehaviorEngine engine = w.engine();
  run_slice_to(8, 30, engine);
  EXPECT_TRUE(w.settled.empty());  // no end event in the data: nothing is settled
  // The rest ends at 08:30, exactly where the slice does, so there is one attempt to plan at that
  // minute and then the character has caught up.
  EXPECT_EQ(plans, 1);
  EXPECT_EQ(character_data(w.world).at(1).state, STATUS_ARDER);
  EXPECT_EQ(character_data(w.world).at(1).behavior.start_time, at(8, 30));
}

TEST_F(TimeAdvance, AnHourLongBehaviourJudgedInTwoSlicesTiresTwiceAndHungersByTheMinute) {
  Character& resting = w.add(1);
  busy(resting, behavior::REST, at(10, 0), 60);
  BehaviorEngine engine = w.engine();
  run_slice_to(10, 30, engine);
  run_slice_to(11, 0, engine);
  const Character& after = character_data(w.world).at(1);
  // Each judgement adds tiredness for the behaviour's whole 60 minutes, so two slices add 2 * 60 *
  // 0.0694 = 8.328. Hunger and thirst count the minutes since they were last charged: 30 * 0.02
  // twice, 1.2 in all.
  EXPECT_NEAR(after.status.at(kTirednessStatus), 2 * 60 * 0.0694, 1e-9);
  EXPECT_NEAR(after.status.at(kHungerStatus), 60 * 0.02, 1e-9);
  EXPECT_NEAR(after.status.at(kThirstStatus), 60 * 0.02, 1e-9);
  // This is the moment up to which hunger has been charged. The next slice counts from here, so no
  // minute is charged twice.
  EXPECT_EQ(after.last_hunger_time, at(11, 0));
}

TEST_F(TimeAdvance, SleepNeitherTiresNorTouchesExhaustionButExhaustionStartsAndEndsOutsideIt) {
  Character& sleeper = w.add(1);
  busy(sleeper, behavior::SLEEP, at(8, 0), 480);
  sleeper.status[kTirednessStatus] = 120;
  sleeper.extreme_exhaustion_time = at(7, 0);
  Character& worker = w.add(2);
  busy(worker, behavior::REST, at(8, 0), 60);
  // One hour of rest adds 60 * 0.0694 = 4.164, which takes the worker from 99 to 103.164. Its
  // exhaustion is then dated to the end of the slice, 08:30.
  worker.status[kTirednessStatus] = 99;
  BehaviorEngine engine = w.engine();
  // The death rule draws a random number for a character with an exhaustion time, so a fixed seed
  // keeps the outcome the same from run to run.
  random_engine(w.world).seed(1);
  run_slice_to(8, 30, engine);
  EXPECT_EQ(character_data(w.world).at(1).status.at(kTirednessStatus), 120);
  const Character& tired = character_data(w.world).at(2);
  EXPECT_EQ(tired.extreme_exhaustion_time, at(8, 30));
}

TEST_F(TimeAdvance, ThePlayerIsSteppedOnlyAfterEveryoneElseAndTheOthersFromTheHighestIdDown) {
  for (int id : {0, 1, 2}) {
    Character& character = w.add(id);
    // All three end at the same minute within the slice, so the order of the settlements shows the
    // order of stepping and nothing else.
    busy(character, behavior::REST, at(8, 0), 5);
  }
  w.event("rest_end", behavior::REST, 0);
  BehaviorEngine engine = w.engine();
  run_slice_to(8, 30, engine);
  std::vector<int> order;
  for (const Settled& s : w.settled) order.push_back(s.character_id);
  EXPECT_EQ(order, (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(character_data(w.world).at(0).state, STATUS_ARDER);  // the player waits, it never plans
}

TEST_F(TimeAdvance, TheDeadAreDoneAtOnceAndKeepTheirClock) {
  Character& dead = w.add(1);
  dead.dead = 1;
  dead.state = STATUS_DEAD;
  dead.behavior.start_time = at(7, 0);
  BehaviorEngine engine = w.engine();
  run_slice_to(8, 30, engine);
  // The set of finished characters is emptied when a slice ends, so the dead come up again in the
  // second one and must again be set aside without planning.
  run_slice_to(9, 0, engine);
  EXPECT_EQ(plans, 0);
  EXPECT_EQ(character_data(w.world).at(1).behavior.start_time, at(7, 0));
}

TEST(DeathRules, TheFirstCauseThatHoldsDecides) {
  struct Case {
    const char* name;
    double hunger, thirst, hit_point;
    int cause;  // -1: lives
  };
  // The causes are tried in the order hunger, thirst, health. Hunger and thirst kill from 100 on,
  // that value included, and health at 0 or below. The last case stays just short of all three
  // limits.
  const Case cases[] = {
      {"hunger at exactly 100", 100, 0, 50, DEATH_HUNGER},
      {"thirst at exactly 100", 99.9, 100, 50, DEATH_THIRST},
      {"hunger before thirst", 100, 100, 50, DEATH_HUNGER},
      {"no health left", 10, 10, 0, DEATH_HEALTH},
      {"hunger before health", 100, 0, -5, DEATH_HUNGER},
      {"just alive", 99.99, 99.99, 0.01, -1},
  };
  for (const Case& c : cases) {
    BehaviorWorld w;
    Character& character = w.add(1);
    character.status[kHungerStatus] = c.hunger;
    character.status[kThirstStatus] = c.thirst;
    character.hit_point = c.hit_point;
    judge_character_dead(w.world, 1);
    const Character& judged = character_data(w.world).at(1);
    EXPECT_EQ(judged.cause_of_death, c.cause) << c.name;
    EXPECT_EQ(judged.dead, c.cause >= 0 ? 1 : 0) << c.name;
    EXPECT_EQ(judged.state, c.cause >= 0 ? STATUS_DEAD : STATUS_ARDER) << c.name;
    // The judgement itself enters the dead among those finished for the slice, so they are not
    // stepped further.
    EXPECT_EQ(over_behavior_character(w.world).contains(1), c.cause >= 0) << c.name;
  }
}

TEST(DeathRules, AMinuteOfExhaustionKillsOnlyOnADrawOfZero) {
  BehaviorWorld w;
  game_time(w.world) = at(9, 1);
  random_engine(w.world).seed(11);
  int deaths = 0;
  const int trials = 20000;
  for (int i = 0; i < trials; ++i) {
    // The trials share one world, so what a death sets is put back before each one.
    Character& character = w.add(1);
    character.dead = 0;
    character.cause_of_death = -1;
    character.state = STATUS_ARDER;
    character.extreme_exhaustion_time = at(9, 0);
    judge_character_dead(w.world, 1);
    if (character_data(w.world).at(1).dead) {
      EXPECT_EQ(character_data(w.world).at(1).cause_of_death, DEATH_EXHAUSTION);
      ++deaths;
    }
  }
  // The draw is over 0 to 100, which is 101 values, and after one minute just the 0 kills. That is
  // about 198 deaths in 20000 trials.
  EXPECT_NEAR(deaths / double(trials), 1.0 / 101, 0.003);

  // Six days on, every draw but 100 kills.
  game_time(w.world) = at(9, 0) + 8640LL * 60;
  deaths = 0;
  for (int i = 0; i < 2000; ++i) {
    Character& character = w.add(1);
    character.dead = 0;
    character.extreme_exhaustion_time = at(9, 0);
    judge_character_dead(w.world, 1);
    deaths += character_data(w.world).at(1).dead;
  }
  EXPECT_NEAR(deaths / 2000.0, 100.0 / 101, 0.01);
}

}  // namespace
}  // namespace velmora::test
