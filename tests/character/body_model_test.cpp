#include <gtest/gtest.h>

#include <cmath>

#include "character/body_model.h"
#include "character/character_world_fixture.h"
#include "core/character_record.h"
#include "core/rng.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "world/calendar.h"

namespace velmora {
namespace {

TEST(GrowthCurve, MatchesTheWorkedExamplesToTwoDecimals) {
  struct Case {
    const char* name;
    double birth, expect_height, expect_age;
    int sex;
    double age, height;
  };
  const double boy = 50 / 0.2949, girl = 50 / 0.3109;
  const Case cases[] = {
      {"newborn boy", 50, boy, 18, 0, 0, 60.78},
      {"boy of ten", 50, boy, 10 + 8, 0, 10, 101.36},
      {"boy of seventeen", 50, boy, 18, 0, 17, 135.70},
      {"boy when growth ends", 50, boy, 18, 0, 18, 169.549},
      {"grown man", 50, boy, 18, 3, 40, 169.549},
      {"girl of twelve", 50, girl, 15, 1, 12, 124.14},
      {"girl when growth ends", 50, girl, 15, 2, 14, 160.823},
      {"grown woman", 50, girl, 15, 1, 30, 160.823},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto [height, daily] = predict_height(c.birth, c.expect_height, c.age, c.expect_age, c.sex);
    EXPECT_NEAR(height, c.height, 0.005);
    EXPECT_TRUE(std::isfinite(daily));
    if (c.age >= (c.sex == 0 || c.sex == 3 ? c.expect_age : c.expect_age - 1)) {
      EXPECT_EQ(daily, 0);
    }
  }
  EXPECT_NEAR(predict_height(50, boy, 10, 18, 0).second, 0.0106, 0.00005);
}

TEST(ExperienceLevel, FollowsTheThresholds) {
  const std::pair<double, int> cases[] = {{0, 0},     {99.9, 0},   {100, 1},    {499, 1},   {500, 2},
                                          {999, 2},   {1000, 3},   {1999, 3},   {2000, 4},  {2999, 4},
                                          {3000, 5},  {4999.9, 5}, {5000, 6},   {9999, 6},  {10000, 7},
                                          {19999, 7}, {20000, 8},  {1e9, 8},    {-5, 0}};
  for (auto [experience, level] : cases) EXPECT_EQ(get_experience_level_weight(experience), level) << experience;
}

class ShippedBody : public ::testing::Test {
 protected:
  test::ShippedTables tables_;
};

TEST_F(ShippedBody, AgeGroupsTakeTheFirstMatchingRowAndExcludeTheUpperBound) {
  EXPECT_EQ(judge_age_group(7), 5);   // row 5 (7..8) comes before row 0 (7..12) in the table
  EXPECT_EQ(judge_age_group(12), 10);
  EXPECT_EQ(judge_age_group(18), 16);
  EXPECT_EQ(judge_age_group(19), 2);
  EXPECT_EQ(judge_age_group(119), 17);
  EXPECT_EQ(judge_age_group(120), 0);
  EXPECT_EQ(judge_age_group(3), 0);
  // get_age includes max_age: template 1 (13..18) yields 18, which belongs to the next group.
  seed_rng(5);
  bool saw_upper = false;
  for (int i = 0; i < 400; ++i) {
    const int age = get_age(1);
    ASSERT_GE(age, 13);
    ASSERT_LE(age, 18);
    saw_upper = saw_upper || age == 18;
  }
  EXPECT_TRUE(saw_upper);
  EXPECT_THROW(get_age(99), std::runtime_error);
}

TEST_F(ShippedBody, BirthdaysGiveExactlyTheAgeOnTheGameDate) {
  seed_rng(11);
  const long long today = from_civil_time(2007, 5, 13, 6, 0);
  int moved_back = 0;
  for (int i = 0; i < 600; ++i) {
    const int age = static_cast<int>(random_int(0, 70));
    const long long birthday = get_rand_npc_birthday(age, today);
    const CivilTime born = to_civil_time(birthday);
    const bool later_in_year = born.month > 5 || (born.month == 5 && born.day > 13);
    if (later_in_year) ++moved_back;
    // 13 May: a birthday later in the calendar year lies one year further back.
    EXPECT_EQ(born.year, 2007 - age - (later_in_year ? 1 : 0)) << "age " << age;
  }
  EXPECT_GT(moved_back, 200);
}

TEST_F(ShippedBody, BirthdaysBefore1970ComeRoundOnTheDayThePageShows) {
  // Births before 1970 are whole seconds at any hour, so some fall in the first eight hours
  // of a day, where a reading in UTC would still name the day before. The age must be
  // complete on the very day that the information page shows (the game's UTC+8 reading).
  seed_rng(5);
  const long long today = from_civil_time(2007, 5, 14, 6, 0);
  const CivilTime now = to_civil_time(today);
  int early_hours = 0;
  for (int i = 0; i < 20000; ++i) {
    const long long birthday = get_rand_npc_birthday(50, today);
    ASSERT_LT(birthday, 0);
    const CivilTime born = to_civil_time(birthday);
    if (born.hour < 8) ++early_hours;
    const bool not_yet = now.month < born.month || (now.month == born.month && now.day < born.day);
    ASSERT_EQ(now.year - born.year - (not_yet ? 1 : 0), 50)
        << "born " << born.year << "-" << born.month << "-" << born.day << " " << born.hour << "h";
  }
  EXPECT_GT(early_hours, 5000);  // the case that matters was drawn often
}

TEST_F(ShippedBody, DrawsStayWithinTheirTemplates) {
  seed_rng(3);
  for (int i = 0; i < 300; ++i) {
    const double end_age = get_end_age(0);  // average 76: 38 to 114
    EXPECT_GE(end_age, 38);
    EXPECT_LE(end_age, 114);
    const double hit = get_max_hit_point(1);
    EXPECT_GE(hit, 1500);
    EXPECT_LE(hit, 2500);
    const double bmi = get_bmi(1);
    EXPECT_GE(bmi, 18.5);
    EXPECT_LE(bmi, 24.0);
    // Sex codes 0 and 3 use the body-fat rows of sex type 1, codes 1 and 2 those of type 0.
    for (int sex : {0, 3}) {
      const double fat = get_body_fat(sex, 0);
      EXPECT_TRUE(fat >= 5 && fat <= 10) << fat;
    }
    for (int sex : {1, 2}) {
      const double fat = get_body_fat(sex, 0);
      EXPECT_TRUE(fat >= 12 && fat <= 18) << fat;
    }
    const Height girl = get_height(2, 12);
    EXPECT_GE(girl.expect_age, 13);
    EXPECT_LE(girl.expect_age, 17);
    EXPECT_DOUBLE_EQ(girl.expect_height, girl.birth_height / 0.3109);
    EXPECT_DOUBLE_EQ(girl.now_height,
                     predict_height(girl.birth_height, girl.expect_height, 12, girl.expect_age, 2).first);
    const Height boy = get_height(3, 30);
    EXPECT_GE(boy.expect_age, 16);
    EXPECT_LE(boy.expect_age, 20);
    EXPECT_DOUBLE_EQ(boy.now_height, boy.expect_height);
    EXPECT_EQ(boy.growth_height, 0);
  }
  EXPECT_NEAR(get_weight(20, 150), 45, 1e-9);
}

}  // namespace
}  // namespace velmora
