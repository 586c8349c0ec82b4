/*
 * Exercises the calendar arithmetic on a world's clock: a test sets the game time or a start date,
 * calls the function under test and compares the resulting seconds. Times are seconds since 1970
 * in UTC, while dates and hours are read in UTC+8. Many expected values come from from_civil_time,
 * so the fixed numbers 1179007200 and -1 are what tie the conversions to the real epoch. Week days
 * run from 0 for Monday to 6 for Sunday. The first test writes to the shared cache() and has to
 * put it back; later ones use a local Cache or plain numbers.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "core/cache.h"
#include "core/paths.h"
#include "core/rng.h"
#include "support/scoped_game_data.h"
#include "world/calendar.h"
#include "world/calendar_fixture.h"
#include "world/school_day.h"

namespace velmora {
namespace {

class Calendar : public testing::Test {
 protected:
  // Held as a member, so the calendar tables are in place before a test body runs and are released
  // after it.
  test::ScopedGameData tables_{test::calendar_game_data()};
};

TEST_F(Calendar, DefaultStartIsASundayMorningInUtcPlus8) {
  Cache& world = cache();
  // A full copy, because world refers to the shared cache. The text functions below take no world
  // argument, so this test cannot use a local Cache as the others do. The checks are EXPECT, not
  // ASSERT, so a failed one still reaches the restoring line at the end.
  const Cache before = world;
  world.sun_phase["1999/1/1"][0][0] = 3;  // left over from an earlier game
  world.moon_phase["1999/1/1"] = 2;
  init_time(world, default_normal_config());
  EXPECT_EQ(game_time(world), 1179007200);  // 2007-05-12 22:00 UTC
  EXPECT_EQ(get_date_text(), "时间:2007年5月13日6点0分");
  // Sunday is the last day of a week that starts with Monday as 0.
  EXPECT_EQ(to_civil_time(game_time(world)).week_day, 6);
  EXPECT_EQ(get_week_day_text(), "星期日");
  EXPECT_EQ(get_date_key(game_time(world)), "2007/5/13");
  EXPECT_TRUE(world.sun_phase.empty());
  EXPECT_TRUE(world.moon_phase.empty());
  world = before;
}

// A refused date or time must leave the clock untouched, and the message must name the settings
// file and the bad value.
TEST_F(Calendar, SettingsThatAreNoDateOrTimeAreRefusedNamingTheFile) {
  struct Case {
    const char* name;
    int year, month, day, hour, minute;
    const char* fault;  // "" when the settings are fine
  };
  const std::vector<Case> cases = {
      {"29 February of a leap year", 2008, 2, 29, 23, 59, ""},
      {"29 February of a common year", 2007, 2, 29, 6, 0, "the start date 2007/2/29 (year/month/day) does not exist"},
      {"month 13", 2007, 13, 1, 6, 0, "the start date 2007/13/1 (year/month/day) does not exist"},
      {"day 0", 2007, 5, 0, 6, 0, "the start date 2007/5/0 (year/month/day) does not exist"},
      {"negative month", 2007, -1, 1, 6, 0, "the start date 2007/-1/1 (year/month/day) does not exist"},
      {"hour 24", 2007, 5, 13, 24, 0, "hour 24 is not an hour of the day (0-23)"},
      {"negative minute", 2007, 5, 13, 6, -5, "minute -5 is not a minute of the hour (0-59)"},
  };
  for (const Case& c : cases) {
    NormalConfig config;
    config.year = c.year, config.month = c.month, config.day = c.day, config.hour = c.hour, config.minute = c.minute;
    Cache world;
    // A marker value: if init_time wrote the clock before it finished checking, 42 would be gone
    // after the throw.
    game_time(world) = 42;
    if (std::string(c.fault).empty()) {
      EXPECT_NO_THROW(init_time(world, config)) << c.name;
      EXPECT_EQ(game_time(world), from_civil_time(c.year, c.month, c.day, c.hour, c.minute)) << c.name;
      continue;
    }
    try {
      init_time(world, config);
      // Reached only when nothing was thrown. ADD_FAILURE records the failure and goes on, so the
      // remaining cases still run.
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const std::runtime_error& error) {
      // The whole message is compared, so the numbers must appear unpadded, as in 2007/2/29.
      EXPECT_EQ(std::string(error.what()), config_path().string() + ": " + c.fault) << c.name;
    }
    EXPECT_EQ(game_time(world), 42) << c.name << ": the clock must stay as it was";
  }
  // Waking up needs only a time of day; a broken start date does not stop it.
  NormalConfig config;
  // 30 February exists in no year, yet 7:15 is a valid time of day, so waking up on 14 May must
  // work.
  config.month = 2, config.day = 30, config.hour = 7, config.minute = 15;
  Cache world;
  game_time(world) = from_civil_time(2007, 5, 13, 22);
  to_next_day(world, config);
  EXPECT_EQ(game_time(world), from_civil_time(2007, 5, 14, 7, 15));
  // 60 is the first value past the 0-59 range.
  config.minute = 60;
  EXPECT_THROW(to_next_day(world, config), std::runtime_error);
}

TEST_F(Calendar, CivilReadingBeforeTheEpochAndAcrossMidnight) {
  // 1970-01-01 07:59:59 in UTC+8 is one second before the epoch.
  CivilTime before = to_civil_time(-1);
  EXPECT_EQ(before.year, 1970);
  EXPECT_EQ(before.hour, 7);
  EXPECT_EQ(before.second, 59);
  // In local time this moment is 1800 seconds before the start of 1970. Dividing -1800 by 86400
  // with truncation gives day 0, which is 1 January; only rounding down gives day -1, 31 December.
  CivilTime old = to_civil_time(from_civil_time(1969, 12, 31, 23, 30));
  EXPECT_EQ(old.year, 1969);
  EXPECT_EQ(old.day, 31);
  EXPECT_EQ(old.minute, 30);
  EXPECT_EQ(old.week_day, 2);  // a Wednesday
  // Adding the eight hours twice would turn 16:00 into midnight of the 14th.
  EXPECT_EQ(to_civil_time(from_civil_time(2007, 5, 13, 16)).day, 13);  // 08:00 UTC is still the 13th here
}

// Neighbouring cases jump between days, years and both sides of the epoch, so a result that leaned
// on the previous call would show up as a wrong date.
TEST_F(Calendar, ReadingsThatGoBackAndForthBetweenDaysEachGiveTheirOwnDate) {
  struct Case {
    int year, month, day, hour, minute, week_day;
  };
  const Case cases[] = {
      {2007, 5, 13, 23, 59, 6}, {2007, 5, 14, 0, 0, 0},  {2007, 5, 13, 6, 30, 6}, {1970, 1, 1, 8, 0, 3},
      {1970, 1, 1, 7, 59, 3},   {1969, 12, 31, 12, 0, 2}, {1970, 1, 1, 12, 0, 3}, {2008, 2, 29, 6, 30, 4},
      {2007, 5, 14, 23, 0, 0},
  };
  // The second round adds the jump from the last case back to the first and repeats each reading
  // after all the others have been made.
  for (int round = 0; round < 2; ++round)
    for (const Case& c : cases) {
      const CivilTime civil = to_civil_time(from_civil_time(c.year, c.month, c.day, c.hour, c.minute));
      // std::tie compares the six fields in one go without copying them; seconds are left out.
      EXPECT_EQ(std::tie(civil.year, civil.month, civil.day, civil.hour, civil.minute, civil.week_day),
                std::tie(c.year, c.month, c.day, c.hour, c.minute, c.week_day))
          << c.year << "/" << c.month << "/" << c.day << " " << c.hour << ":" << c.minute;
    }
}

// Months and years shift the date first and the day is cut to the length of the month reached;
// days, hours and minutes are then added as plain time. In "into the past", 31 March 1970 goes
// back 25 months to February 1968 and is cut to the 29th. Cutting after the month alone would give
// 28 February 1970 and end on the 28th. In "negative across a year", January 2007 less 13 months
// borrows two years and lands in December 2005.
TEST_F(Calendar, AddingMonthsClampsTheDayThenAddsTheRest) {
  struct Case {
    const char* name;
    long long from;
    // A double, so 1.5 minutes adds 90 seconds.
    double minutes;
    long long hours, days, months, years;
    long long expected;
  };
  const std::vector<Case> cases = {
      {"31 Mar + 1 month", from_civil_time(2007, 3, 31, 6), 0, 0, 0, 1, 0, from_civil_time(2007, 4, 30, 6)},
      {"29 Feb 2008 + 1 year", from_civil_time(2008, 2, 29), 0, 0, 0, 0, 1, from_civil_time(2009, 2, 28)},
      {"31 Jan + 1 month leap", from_civil_time(2008, 1, 31), 0, 0, 0, 1, 0, from_civil_time(2008, 2, 29)},
      {"months before days", from_civil_time(2007, 1, 31), 0, 0, 1, 1, 0, from_civil_time(2007, 3, 1)},
      {"negative month", from_civil_time(2007, 3, 31), 0, 0, 0, -1, 0, from_civil_time(2007, 2, 28)},
      {"negative across a year", from_civil_time(2007, 1, 15, 8), 0, 0, 0, -13, 0, from_civil_time(2005, 12, 15, 8)},
      {"negative minutes and hours", from_civil_time(2007, 5, 13), -30, -1, 0, 0, 0, from_civil_time(2007, 5, 12, 22, 30)},
      {"fractional minutes", from_civil_time(2007, 5, 13), 1.5, 0, 0, 0, 0, from_civil_time(2007, 5, 13, 0, 1, 30)},
      {"before 1970", from_civil_time(1969, 12, 31, 23), 90, 0, 0, 0, 0, from_civil_time(1970, 1, 1, 0, 30)},
      {"into the past", from_civil_time(1970, 3, 31), 0, 0, 0, -1, -2, from_civil_time(1968, 2, 29)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(add_to_date(c.from, c.minutes, c.hours, c.days, c.months, c.years), c.expected) << c.name;
}

TEST_F(Calendar, NextDayStartsAtTheWakeUpTime) {
  Cache world;
  NormalConfig config;
  config.hour = 6, config.minute = 30;
  // The next day starts 6 hours 30 minutes and 30 seconds later; the odd seconds do not carry
  // over.
  game_time(world) = from_civil_time(2007, 12, 31, 23, 59, 30);
  to_next_day(world, config);
  EXPECT_EQ(game_time(world), from_civil_time(2008, 1, 1, 6, 30));
  // At 0:10 the wake-up time of the 28th is still ahead, yet the clock moves on to the 29th.
  game_time(world) = from_civil_time(2008, 2, 28, 0, 10);
  to_next_day(world, config);
  EXPECT_EQ(game_time(world), from_civil_time(2008, 2, 29, 6, 30));
}

TEST_F(Calendar, RandomDayOfAYear) {
  // A fixed seed keeps the draws the same from run to run, which the checks for the first and last
  // day rely on. With even draws, 2000 tries miss a given day of 366 with a chance of about 0.4
  // percent.
  seed_rng(7);
  std::set<int> days_seen;
  for (int i = 0; i < 2000; ++i) {
    long long day = get_rand_day_for_year(2008);
    CivilTime civil = to_civil_time(day);
    ASSERT_EQ(civil.year, 2008);
    // None of the three parts can be negative, so a sum of 0 means that each is 0.
    ASSERT_EQ(civil.hour + civil.minute + civil.second, 0);  // a midnight
    days_seen.insert(static_cast<int>((day - from_civil_time(2008, 1, 1)) / 86400));
  }
  EXPECT_EQ(*days_seen.begin(), 0);
  EXPECT_EQ(*days_seen.rbegin(), 365);  // 31 December of a leap year can be drawn
  bool any_not_midnight = false;
  // For this year before 1970 the draw may fall on any second, so only the year is fixed. Looking
  // at the hour alone is enough: one draw in 50 outside the hour after midnight sets the flag.
  for (int i = 0; i < 50; ++i) {
    long long second = get_rand_day_for_year(1965);
    ASSERT_EQ(to_civil_time(second).year, 1965);
    any_not_midnight = any_not_midnight || to_civil_time(second).hour != 0;
  }
  EXPECT_TRUE(any_not_midnight);
}

TEST_F(Calendar, CompareDates) {
  // The result is a code: 2 for equal, 1 when the first is later, 0 when it is earlier.
  EXPECT_EQ(judge_date_big_or_small(5, 5), 2);
  EXPECT_EQ(judge_date_big_or_small(6, 5), 1);
  EXPECT_EQ(judge_date_big_or_small(-6, 5), 0);
}

using SchoolDay = Calendar;

// SchoolDay is an alias of Calendar, so these tests get the same tables while being reported as a
// suite of their own.
TEST_F(SchoolDay, DependsOnAgeWeekDayAndMonth) {
  // The pairs sit on the borders between schools: at 12 Saturday is free and at 13 it is not, at
  // 15 Sunday is free and at 16 it is not. The July and February cases fall on Mondays, so it is
  // the month that makes them free.
  struct Case {
    const char* name;
    int age;
    long long day;
    int expected;
  };
  // 2007-05-12 is a Saturday, 2007-05-13 a Sunday, 2007-05-14 a Monday.
  const std::vector<Case> cases = {
      {"15 on Saturday", 15, from_civil_time(2007, 5, 12, 9), 1},    {"15 on Sunday", 15, from_civil_time(2007, 5, 13, 9), 0},
      {"16 on Sunday", 16, from_civil_time(2007, 5, 13, 9), 1},      {"12 on Saturday", 12, from_civil_time(2007, 5, 12, 9), 0},
      {"12 on Friday", 12, from_civil_time(2007, 5, 11, 9), 1},      {"17 in July", 17, from_civil_time(2007, 7, 2, 9), 0},
      {"10 in February", 10, from_civil_time(2007, 2, 5, 9), 0},     {"10 in March", 10, from_civil_time(2007, 3, 5, 9), 1},
      // A 13-year-old is in the middle school, whose timetable has Saturday lessons.
      {"13 on Saturday", 13, from_civil_time(2007, 5, 12, 9), 1},    {"6, too young for school", 6, from_civil_time(2007, 5, 14, 9), 0},
      {"teacher on a teaching day", 30, from_civil_time(2007, 5, 14, 9), 1},
      {"teacher on another day", 30, from_civil_time(2007, 5, 15, 9), 0},
  };
  for (const Case& c : cases) {
    Cache world;
    character_data(world)[1].age = c.age;
    // Monday and Thursday. Pupils get the same entry, and it must not matter to them: the
    // 12-year-old has school on a Friday, which is not in the list.
    world.teacher_class_week_day_data[1] = {0, 3};
    // A start time other than 0 is the reference, so the clock is left unset for this first check.
    character_data(world)[1].behavior.start_time = c.day;
    EXPECT_EQ(judge_attend_class_today(world, 1), c.expected) << c.name;
    // Without a behaviour start the game time is the reference.
    character_data(world)[1].behavior.start_time = 0;
    game_time(world) = c.day;
    EXPECT_EQ(judge_attend_class_today(world, 1), c.expected) << c.name << " (game time)";
  }
  Cache world;
  // Character 2 has no entry in the teaching days; that must read as a free day even on a Monday.
  character_data(world)[2].age = 40;  // no teaching days at all
  game_time(world) = from_civil_time(2007, 5, 14, 9);
  EXPECT_EQ(judge_attend_class_today(world, 2), 0);
}

}  // namespace
}  // namespace velmora
