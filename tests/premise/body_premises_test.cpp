// Body, moods, personality and stature, for the character and its target.
#include <string>
#include <tuple>

#include "core/character_record.h"
#include "core/world_tables.h"
#include "premise/premise_world_fixture.h"

namespace velmora::test {
namespace {

// Checks body, mood, nature and stature premises by writing numbers into a character record and
// comparing the answers with hand-set results. Premises are evaluated for character 1 throughout;
// when a loop's owner is 2, the change sits in the target's record and has to be seen through the
// link made in SetUp. The paired sweeps go through expect_both, which picks the id to ask. Within
// a test the steps build on the values left by earlier ones, so their order matters.
class BodyPremises : public PremiseWorld {
 protected:
  // Character 1 and its target 2; the target's record is the one changed when `on_target`.
  void SetUp() override {
    add(1);
    add(2);
    target(1, 2);
  }
  // The same expectations for the character itself and, through "target_" ids, its target.
  void expect_both(int value_owner, const std::string& id, const std::string& target_id, int expected) {
    // The value owner selects the id, not the character asked: both branches evaluate for
    // character 1.
    if (value_owner == 1)
      EXPECT_EQ(eval(id, 1), expected) << id;
    else
      EXPECT_EQ(eval(target_id, 1), expected) << target_id;
  }
};

TEST_F(BodyPremises, StatusThresholdsForCharacterAndTarget) {
  struct Case {
    const char* id;
    int status;
    double value;
    int expected;
  };
  // Rows sit on both sides of a limit that is itself excluded: status 23 at 10 is no ache, at 11
  // it is. Status 25 feeds two premises, so 60 is tired but not extremely exhausted, while 101 is
  // both.
  const Case cases[] = {
      {"is_ache", 23, 10, 0},   {"is_ache", 23, 11, 1},      {"not_ache", 23, 10, 1},    {"not_ache", 23, 11, 0},
      {"is_vertigo", 24, 11, 1}, {"not_vertigo", 24, 10, 1}, {"is_tired", 25, 50, 0},    {"is_tired", 25, 60, 1},
      {"not_tired", 25, 50, 1}, {"is_extreme_exhaustion", 25, 60, 0}, {"is_extreme_exhaustion", 25, 101, 1},
      {"is_tired", 25, 101, 1}, {"is_intoxicated", 26, 11, 1}, {"not_intoxicated", 26, 10, 1},
      {"hunger", 27, 15, 0},    {"hunger", 27, 16, 1},       {"not_hunger", 27, 15, 1},  {"thirsty", 28, 16, 1},
      {"not_thirsty", 28, 16, 0},
  };
  for (int owner : {1, 2})
    for (const Case& c : cases) {
      at(owner).status[c.status] = c.value;
      expect_both(owner, c.id, std::string("target_") + c.id, c.expected);
      // Drops the row's value and any entry the evaluation created, so the next row starts from an
      // empty status map.
      at(owner).status.clear();
    }
}

// Evaluating a premise is not read-only: a missing status is inserted as 0, so code that compares
// or counts entries afterwards sees the new key.
TEST_F(BodyPremises, ReadingAStatusCreatesItAtZero) {
  EXPECT_EQ(eval("is_tired", 1), 0);
  ASSERT_TRUE(at(1).status.contains(25));
  EXPECT_EQ(at(1).status.at(25), 0);
  // Mood 8 is missing on the target, reads as 0 and is therefore low. The entry must land in
  // record 2, which the next two lines confirm.
  EXPECT_EQ(eval("target_happy_is_low", 1), 1);
  EXPECT_TRUE(at(2).status.contains(8));
  EXPECT_FALSE(at(1).status.contains(8));
}

TEST_F(BodyPremises, VitalityAndWornWarmth) {
  for (int owner : {1, 2}) {
    Character& c = at(owner);
    c.hit_point_max = 100;
    c.mana_point_max = 100;
    c.hit_point = 100;  // full health and no mana: vitality 1
    c.mana_point = 0;
    expect_both(owner, "physical_strenght", "target_physical_strenght", 1);
    expect_both(owner, "hyposthenia", "target_hyposthenia", 0);
    c.hit_point = 50;  // 0.5
    expect_both(owner, "physical_strenght", "target_physical_strenght", 0);
    expect_both(owner, "hyposthenia", "target_hyposthenia", 1);
    c.hit_point_max = 0;  // no maximum counts as nothing, not as a division by zero
    expect_both(owner, "hyposthenia", "target_hyposthenia", 1);

    // Wearing nothing is cold.
    expect_both(owner, "not_warm", "target_not_warm", 1);
    // Worn warmth is summed over the slots: 30 + 20 = 50. Counting the spare's 90 as well would
    // give 140 and make is_warm hold.
    c.clothing[0]["coat"].warm = 30;
    c.clothing[1]["shirt"].warm = 20;
    c.clothing[2]["spare"].warm = 90;  // owned, not worn
    c.put_on[0] = "coat";
    c.put_on[1] = "shirt";
    c.put_on[2] = "";
    expect_both(owner, "is_warm", "target_is_warm", 0);  // exactly 50: neither
    expect_both(owner, "not_warm", "target_not_warm", 0);
    // 31 + 20 = 51 is the first whole number above the limit.
    c.clothing[0]["coat"].warm = 31;
    expect_both(owner, "is_warm", "target_is_warm", 1);
  }
}

TEST_F(BodyPremises, MoodsHaveABandBetweenHighAndLow) {
  // The order is fixed: stem i is stored under status 8 + i, so "happy" is 8 and "gluttony" is 20.
  const char* stems[] = {"happy", "pain", "yearn", "fear", "antipathy", "shame", "depressed",
                         "arrogant", "envy", "rage", "lazy", "greedy", "gluttony"};
  for (int owner : {1, 2})
    for (int i = 0; i < 13; ++i) {
      const std::string high = std::string(stems[i]) + "_is_height", low = std::string(stems[i]) + "_is_low";
      // Index 7 is "arrogant", whose high target id lacks the "is"; the last line of the test
      // confirms the regular spelling is absent.
      const std::string target_high = i == 7 ? "target_arrogant_height" : "target_" + high;
      for (auto [value, is_high, is_low] : {std::tuple{9.0, 0, 1}, {10.0, 0, 0}, {100.0, 0, 0}, {101.0, 1, 0}}) {
        // Moods already swept stay at 101, so a premise that read a neighbour's status could give
        // a wrong answer here.
        at(owner).status[8 + i] = value;
        expect_both(owner, high, target_high, is_high);
        expect_both(owner, low, "target_" + low, is_low);
      }
    }
  EXPECT_FALSE(registry.handle_premise_data.contains("target_arrogant_is_height"));
}

TEST_F(BodyPremises, NaturePolesSplitAtFifty) {
  // A row's position is its nature key. The first id holds from 50 upwards and the second below
  // 50, so there is no neutral band as there is for moods.
  const char* poles[18][2] = {
      {"is_lively", "is_low_key"},          {"is_gregarious", "is_solitary"},   {"is_optimistic", "is_pessimism"},
      {"is_keep_promises", "is_deceitful"}, {"is_selfless", "is_selfish"},      {"is_heavy_feeling", "is_ungrateful"},
      {"is_rigorous", "is_relax"},          {"is_autonomy", "is_indulge"},      {"is_steady", "is_childish"},
      {"is_resolution", "is_hesitate"},     {"is_tenacity", "is_fragile"},      {"is_astute", "is_slow"},
      {"is_tolerance", "is_impetuous"},     {"is_staraightforward", "is_insidious"}, {"is_tolerant", "is_narrow"},
      {"is_enthusiasm", "is_apathy"},       {"is_self_confidence", "is_inferiority"}, {"is_infferent", "is_keen"}};
  for (int owner : {1, 2})
    for (int n = 0; n < 18; ++n) {
      // For nature 17 the target's low pole answers to target_is_humor_man. That id follows this
      // single nature, whereas is_humor_man takes a mean of eight.
      const std::string target_low = n == 17 ? "target_is_humor_man" : std::string("target_") + poles[n][1];
      for (auto [value, high, low] : {std::tuple{49.0, 0, 1}, {50.0, 1, 0}}) {
        at(owner).nature[n] = value;
        expect_both(owner, poles[n][0], std::string("target_") + poles[n][0], high);
        expect_both(owner, poles[n][1], target_low, low);
      }
    }
  EXPECT_FALSE(registry.handle_premise_data.contains("target_is_keen"));
}

TEST_F(BodyPremises, HumourIsTheMeanOfEightNaturesBelowFifty) {
  for (int n = 0; n < 18; ++n) at(1).nature[n] = 50;
  expect(1, {{"is_humor_man", 0}});
  for (int n : {0, 1, 2, 5, 13, 14, 15, 16}) at(1).nature[n] = 49;
  expect(1, {{"is_humor_man", 1}});
  // Natures outside the eight do not count; one far above can outweigh the rest.
  for (int n : {3, 4, 6}) at(1).nature[n] = 0;
  // The eight now sum to 58 + 7 * 49 = 401, a mean of 50.125, so the premise fails. The zeros in
  // natures 3, 4 and 6 would have pulled a wider mean far below 50.
  at(1).nature[0] = 58;
  expect(1, {{"is_humor_man", 0}});
}

TEST_F(BodyPremises, StatureAgainstTargetAndAgeGroupAverages) {
  at(1).age = 16;
  at(1).height.now_height = 160;
  at(2).age = 18;
  at(2).height.now_height = 168;
  // An age gap of 2 is similar and a gap of 3 is not. The height limit is 160 * 1.05 = 168, which
  // itself counts as tall, while 167.9 does not.
  expect(1, {{"target_age_similar", 1}, {"target_height_low", 0}, {"target_is_height", 1}});
  at(2).age = 19;
  at(2).height.now_height = 167.9;
  expect(1, {{"target_age_similar", 0}, {"target_is_height", 0}});
  at(2).height.now_height = 159;
  expect(1, {{"target_height_low", 1}});

  // No averages yet: none of the average premises holds.
  expect(1, {{"target_average_height_similar", 0}, {"target_average_height_low", 0},
             {"target_average_stature_similar", 0}, {"target_average_stature_height", 0},
             {"is_average_stature_low", 0}});
  const int group = 2;  // ages 19 to 29 of the shipped age groups
  average_height_by_age(world)[group][0] = 160;
  average_bodyfat_by_age(world)[group][0] = 20;
  at(2).height.now_height = 155;
  at(2).bodyfat = 20.9;
  expect(1, {{"target_average_height_similar", 1}, {"target_average_height_low", 0},
             {"target_average_stature_similar", 1}, {"target_average_stature_height", 0}});
  // Both values step just outside five percent of the average: 160 * 0.95 = 152 and 20 * 1.05 =
  // 21.
  at(2).height.now_height = 151.9;
  at(2).bodyfat = 21.1;
  expect(1, {{"target_average_height_similar", 0}, {"target_average_height_low", 1},
             {"target_average_stature_similar", 0}, {"target_average_stature_height", 1}});
  // The character's own average is that of its own group and sex.
  at(1).age = 20;
  at(1).bodyfat = 18.9;
  expect(1, {{"is_average_stature_low", 1}});
  // No average was stored for sex 1 in this group, so the premise fails although the body fat is
  // unchanged.
  at(1).sex = 1;
  expect(1, {{"is_average_stature_low", 0}});
}

}  // namespace
}  // namespace velmora::test
