/*
 * Runs status effects one at a time through the fixture and compares both the character's value
 * and the returned change record with worked numbers. A table of single steps comes first; the
 * later tests cover stamina that runs out, runs that must change nothing, unusual targets, and
 * values pushed past their bounds. gtest builds a new fixture for each test, but within a test the
 * world carries over, so some expectations rest on the steps before them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "core/behavior_ids.h"
#include "core/cache.h"
#include "settle/settle_fixture.h"
#include "settle/status_effects.h"

namespace velmora::test {
namespace {

using StatusEffects = SettleTest;

enum class Kind { health, stamina, status };

// Returns a reference so that one helper both sets the starting value and reads the result. A
// status the character lacks is created at 0 by the lookup.
double& value_of(Character& character, Kind kind, int status_id) {
  switch (kind) {
    case Kind::health: return character.hit_point;
    case Kind::stamina: return character.mana_point;
    case Kind::status: return character.status[status_id];
  }
  return character.hit_point;
}

TEST_F(StatusEffects, OneValueMovesByItsRule) {
  struct Case {
    const char* effect;
    int add_time;
    int who;  // whose value moves
    Kind kind;
    // Ignored by value_of() for health and stamina, whose rows give 0.
    int status_id;
    double before, after;
    std::optional<double> recorded;  // on the actor's record, or the target's entry; none: nothing
  };
  // A status step is the minutes plus a share that grows with the present value: at 50, ten
  // minutes give 10 + 5 for a small step, 10 + 10 for a medium one and 10 + 50 for the target's
  // large one. Health and stamina record only what was really applied, so 950 raised to the
  // ceiling of 1000 records 50. A lowered status records the full step even when it stops at 0:
  // fear at 5 falls by 5 but records -11.
  const Case cases[] = {
      {"add_small_hit_point", 10, kActor, Kind::health, 0, 950, 1000, 50},
      {"add_medium_hit_point", 2, kActor, Kind::health, 0, 500, 600, 100},
      {"sub_medium_hit_point", 1, kActor, Kind::health, 0, 30, 0, -30},
      {"target_sub_small_hit_point", 2, kTarget, Kind::health, 0, 15, 0, std::nullopt},
      {"target_add_large_hit_point", 1, kTarget, Kind::health, 0, 500, 600, std::nullopt},
      {"add_large_mana_point", 3, kActor, Kind::stamina, 0, 800, 1000, 200},
      {"sub_small_mana_point", 4, kActor, Kind::stamina, 0, 500, 460, -40},
      {"add_small_happy", 10, kActor, Kind::status, 8, 50, 65, 15},
      {"add_medium_happy", 10, kActor, Kind::status, 8, 50, 70, 20},
      // The actor's large step keeps the medium divisor ...
      {"add_large_happy", 10, kActor, Kind::status, 8, 50, 70, 20},
      // ... the target's does not.
      {"target_add_large_happy", 10, kTarget, Kind::status, 8, 50, 110, 60},
      {"target_add_medium_happy", 10, kTarget, Kind::status, 8, 50, 70, 20},
      {"sub_medium_fear", 10, kActor, Kind::status, 11, 5, 0, -11},
      {"sub_small_rage", 10, kActor, Kind::status, 17, 100, 80, -20},
      {"target_sub_small_rage", 10, kTarget, Kind::status, 17, 0, 0, -10},
      {"add_small_tired", 30, kActor, Kind::status, 25, 0, 30, 30},
      {"add_small_intoxicated", 1, kActor, Kind::status, 26, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effect);
    // A fresh record keeps one row's result out of the next. It also drops the interaction target,
    // which is why the next line sets it again.
    character_data(world)[c.who] = crafted_character(c.who, "x");
    actor().target_character_id = kTarget;
    value_of(character(c.who), c.kind, c.status_id) = c.before;
    const CharacterStatusChange change = run(c.effect, c.add_time);
    EXPECT_NEAR(value_of(character(c.who), c.kind, c.status_id), c.after, 1e-9);
    if (!c.recorded) {
      EXPECT_TRUE(empty_change(change));
      continue;
    }
    double recorded = 0;
    // The rows that record something for the target are all status rows, so its entry is read by
    // status id alone.
    if (c.who == kTarget) {
      ASSERT_TRUE(change.target_change.contains(kTarget));
      recorded = change.target_change.at(kTarget).status.at(c.status_id);
      EXPECT_TRUE(change.status.empty());
    } else if (c.kind == Kind::health) {
      recorded = change.hit_point;
    } else if (c.kind == Kind::stamina) {
      recorded = change.mana_point;
    } else {
      recorded = change.status.at(c.status_id);
      EXPECT_TRUE(change.target_change.empty());
    }
    EXPECT_NEAR(recorded, *c.recorded, 1e-9);
  }
}

TEST_F(StatusEffects, StaminaThatRunsOutIsPaidForWithHealth) {
  actor().mana_point = 40;
  actor().hit_point = 500;
  // One minute asks for 100 stamina and only 40 is there; the missing 60 costs health at 1 for
  // every 15, which is 4.
  CharacterStatusChange change = run("sub_large_mana_point", 1);
  EXPECT_EQ(actor().mana_point, 0);
  EXPECT_NEAR(actor().hit_point, 496, 1e-9);
  EXPECT_NEAR(change.mana_point, -40, 1e-9);
  EXPECT_NEAR(change.hit_point, -4, 1e-9);

  // Never more health than there is.
  actor().hit_point = 3;
  change = run("sub_large_mana_point", 10);
  EXPECT_EQ(actor().hit_point, 0);
  EXPECT_NEAR(change.hit_point, -3, 1e-9);
  EXPECT_EQ(change.mana_point, 0);  // already empty: -0

  // The target pays from its own health and nothing is recorded.
  target().mana_point = 10;
  target().hit_point = 100;
  // Four minutes ask for 40 against 10 in hand, and the missing 30 costs 2 health.
  change = run("target_sub_small_mana_point", 4);
  EXPECT_EQ(target().mana_point, 0);
  EXPECT_NEAR(target().hit_point, 98, 1e-9);
  // Still 0 from the step before, so the target's debt was not charged to the actor. Health at 0
  // does not stop the actor's effects; the dead flag does.
  EXPECT_NEAR(actor().hit_point, 0, 1e-9);
  EXPECT_TRUE(empty_change(change));
}

TEST_F(StatusEffects, NothingHappensWithoutTimeOrWithoutALivingSubject) {
  struct Case {
    const char* name;
    const char* effect;
    int add_time;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*setup)(Cache&);
  };
  const Case cases[] = {
      {"no minutes", "add_small_happy", 0, [](Cache&) {}},
      {"clock went backwards", "add_small_hit_point", -5, [](Cache&) {}},
      {"dead actor", "add_small_happy", 10, [](Cache& w) { character_data(w)[kActor].dead = 1; }},
      {"dead actor, target mirror", "target_add_small_happy", 10, [](Cache& w) { character_data(w)[kActor].dead = 1; }},
      {"dead target", "target_sub_small_hit_point", 10, [](Cache& w) { character_data(w)[kTarget].dead = 1; }},
      {"missing target", "target_add_small_pain", 10, [](Cache& w) { character_data(w)[kActor].target_character_id = 42; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Taken before the setup, so that restoring it also undoes a death or a changed target.
    Cache before = world;
    c.setup(world);
    // Taken after the setup, so the comparison below sees only what the effect itself did.
    const Cache changed_setup = world;
    const CharacterStatusChange change = run(c.effect, c.add_time);
    EXPECT_TRUE(empty_change(change));
    for (int id : {kActor, kTarget}) {
      EXPECT_EQ(character_data(world)[id].hit_point, character_data(changed_setup).at(id).hit_point);
      EXPECT_EQ(character_data(world)[id].status, character_data(changed_setup).at(id).status);
    }
    // Assigns into the same object, because the fixture's accessors hold on to it by reference.
    world = before;
  }
}

TEST_F(StatusEffects, TargetIdZeroIsThePlayerAndNobodyIsTheirOwnTarget) {
  // Id 0 is a real character, so a target id of 0 must not be read as having no target.
  actor().target_character_id = kPlayerCharacterId;
  player().status[9] = 0;
  CharacterStatusChange change = run("target_add_small_pain", 10);
  EXPECT_NEAR(player().status[9], 10, 1e-9);
  EXPECT_NEAR(change.target_change.at(kPlayerCharacterId).status.at(9), 10, 1e-9);

  // The player without a partner has target id 0, which is the player itself.
  player().target_character_id = kPlayerCharacterId;
  change = run("target_add_small_pain", 10, kPlayerCharacterId);
  // The 10 is left from the first run; a second step would have raised it further.
  EXPECT_NEAR(player().status[9], 10, 1e-9);
  EXPECT_TRUE(empty_change(change));
}

TEST_F(StatusEffects, StatusesStayFiniteAndWithinTheirBounds) {
  // Raised again and again, the step grows with the value; the ceiling keeps it finite.
  CharacterStatusChange change;
  // One record is passed through all 800 runs, so it holds the sum of their steps.
  for (int i = 0; i < 400; ++i) {
    run("add_large_rage", 60, change);
    run("target_add_large_rage", 60, change);
  }
  EXPECT_EQ(actor().status[17], kStatusCeiling);
  EXPECT_EQ(target().status[17], kStatusCeiling);
  // The record shows what was actually added.
  EXPECT_NEAR(change.status.at(17), kStatusCeiling, 1e-6);
  // Only finiteness is checked for the target's sum, not its amount.
  EXPECT_TRUE(std::isfinite(change.target_change.at(kTarget).status.at(17)));

  // A value left out of range by something else is brought back, never moved further out.
  actor().status[11] = -500;
  // The value is first brought up to 0 and then raised by 10; adding to -500 directly would give
  // -490.
  run("add_small_fear", 10);
  EXPECT_NEAR(actor().status[11], 10, 1e-9);
  // NaN fails every ordered comparison, so a plain range check can let it through; here it has to
  // end as 0.
  actor().status[11] = std::nan("");
  run("sub_small_fear", 10);
  EXPECT_EQ(actor().status[11], 0);

  // Health and stamina never leave 0 and their ceilings, even when a ceiling dropped.
  actor().hit_point = 1200;
  // An adding effect lowers the value here, from 1200 to the ceiling of 1000.
  run("add_small_hit_point", 1);
  EXPECT_EQ(actor().hit_point, 1000);
  // With a ceiling below zero the two bounds contradict each other, and the lower bound of 0 wins.
  actor().hit_point_max = -5;
  run("add_small_hit_point", 1);
  EXPECT_EQ(actor().hit_point, 0);
}

}  // namespace
}  // namespace velmora::test
