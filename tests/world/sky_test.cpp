#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/cache.h"
#include "core/rng.h"
#include "data/game_data_fixture.h"
#include "support/scoped_game_data.h"
#include "world/calendar.h"
#include "world/calendar_fixture.h"
#include "world/sky.h"

namespace velmora {
namespace {

TEST(SolarTerms, Of2007BeginOnTheKnownDays) {
  // Dates in UTC+8 of terms of 2007 (equinoxes, solstices, the beginnings of spring and
  // winter), allowed to be off by a day.
  struct Case {
    int month, day, term;
  };
  const std::vector<Case> cases = {{2, 4, 21}, {3, 21, 0}, {6, 22, 6}, {9, 23, 12}, {11, 8, 15}, {12, 22, 18}};
  for (const Case& c : cases) {
    int found_on = 0;
    for (int offset = -1; offset <= 1; ++offset) {
      auto [flag, term] = judge_datetime_solar_period(from_civil_time(2007, c.month, c.day, 12) + offset * 86400LL);
      if (flag == 1) {
        EXPECT_EQ(term, c.term) << c.month << "/" << c.day;
        found_on = offset + 2;
      }
    }
    EXPECT_NE(found_on, 0) << "no term begins near " << c.month << "/" << c.day;
    EXPECT_EQ(get_solar_period(from_civil_time(2007, c.month, c.day) + 2 * 86400LL), c.term);
    EXPECT_EQ(get_solar_period(from_civil_time(2007, c.month, c.day) - 2 * 86400LL), (c.term + 23) % 24);
  }
  EXPECT_EQ(judge_datetime_solar_period(from_civil_time(2007, 5, 13, 6)), std::make_pair(0, 0));
}

// Asked in a run, as the premises ask, a term is what the sky gives for that instant alone:
// instants on both sides of the summer solstice's term boundary, in an order that goes back
// and forth across it, and one far off.
TEST(SolarTerms, AskedInARunEachInstantGetsItsOwnTerm) {
  const long long boundary_day = from_civil_time(2007, 6, 22);
  std::vector<long long> asked;
  for (int step : {0, 7, 3, 11, 1, 9, 5, 12, 2, 10, 4, 8, 6}) asked.push_back(boundary_day - 86400LL + step * 4 * 3600LL + 17);
  asked.push_back(from_civil_time(2007, 12, 25));
  asked.push_back(boundary_day + 3600);
  std::vector<int> alone;
  for (long long time : asked) {
    forget_sky_memos();
    alone.push_back(get_solar_period(time));
  }
  forget_sky_memos();
  for (std::size_t i = 0; i < asked.size(); ++i) EXPECT_EQ(get_solar_period(asked[i]), alone[i]) << i;
  EXPECT_NE(std::count(alone.begin(), alone.end(), alone.front()), static_cast<long>(alone.size()))
      << "the instants should straddle a term boundary";
}

TEST(SunPhase, AzimuthRangesIncludeTheirLowerBound) {
  const std::vector<std::pair<double, int>> cases = {
      {0, 0}, {14.99, 0}, {15, 1}, {44.9, 1}, {45, 2}, {180, 6}, {195, 7}, {314.9, 10}, {315, 11}, {344.99, 11},
      {345, 0}, {359.9, 0}, {360, 0}, {-10, 0}};
  for (const auto& [azimuth, phase] : cases) EXPECT_EQ(get_sun_phase_for_sun_az(azimuth), phase) << azimuth;
}

// The fill reads the sky for fewer minutes where the sun cannot turn back; it must give what
// every minute's own azimuth gives. A day of each month (the solstices among them, when the
// phases near noon are shortest) at the corners of the town's box, and fills that start at
// odd seconds and times of day.
TEST(SunPhase, AFillGivesEachMinutesOwnPhase) {
  struct Place {
    double longitude, latitude;
  };
  const std::vector<Place> places = {{120.9, 30.7}, {122.12, 31.53}};
  for (const Place& place : places) {
    for (int month = 1; month <= 12; ++month) {
      const long long from = from_civil_time(2007, month, month == 6 || month == 12 ? 22 : 5, month % 24, 7, month * 3);
      const std::vector<int> filled = sun_phases_by_minute(from, 1439, place.longitude, place.latitude);
      ASSERT_EQ(filled.size(), 1439u);
      for (int minute = 0; minute < 1439; ++minute) {
        const long long instant = from + 60LL * minute;
        ASSERT_EQ(filled[static_cast<std::size_t>(minute)],
                  get_sun_phase_for_sun_az(get_sun_azimuth(instant, place.longitude, place.latitude)))
            << "month " << month << ", minute " << minute << ", latitude " << place.latitude;
      }
    }
  }
  EXPECT_TRUE(sun_phases_by_minute(0, 0, 121.5, 31.2).empty());
  EXPECT_EQ(sun_phases_by_minute(from_civil_time(2007, 9, 23, 12), 1, 121.5, 31.2), std::vector<int>{6});
}

TEST(SunPhase, FollowsTheSunFromNorthThroughEastSouthAndWest) {
  Cache world;
  world.school_longitude = 121.5;
  world.school_latitude = 31.2;
  long long day = from_civil_time(2007, 9, 23);
  EXPECT_EQ(get_sun_time(world, day + 0 * 3600), 0);   // midnight: below the northern horizon
  EXPECT_EQ(get_sun_time(world, day + 6 * 3600), 3);   // sunrise near the equinox: due east
  EXPECT_EQ(get_sun_time(world, day + 12 * 3600), 6);  // midday: south
  EXPECT_EQ(get_sun_time(world, day + 18 * 3600), 9);  // sunset: due west
  int last = 0;
  for (int hour = 1; hour < 24; ++hour) {
    int phase = get_sun_time(world, day + hour * 3600);
    EXPECT_GE(phase, last) << hour;
    last = phase;
  }
}

TEST(SunPhase, CacheFillsADayOfMinutesAndDropsTheFirstKeyByText) {
  Cache world;
  world.school_longitude = 121.5;
  world.school_latitude = 31.2;
  get_sun_time(world, from_civil_time(2007, 5, 13, 23, 30));
  ASSERT_EQ(world.sun_phase.size(), 2u);
  EXPECT_EQ(world.sun_phase.at("2007/5/13").size(), 1u);  // hour 23 only
  EXPECT_EQ(world.sun_phase.at("2007/5/14").at(23).size(), 29u);  // up to 23:28
  // 23:28 of the next day is cached; 23:29 fills again and drops 2007/5/13.
  get_sun_time(world, from_civil_time(2007, 5, 14, 23, 28));
  EXPECT_EQ(world.sun_phase.size(), 2u);
  get_sun_time(world, from_civil_time(2007, 5, 14, 23, 29));
  EXPECT_EQ(world.sun_phase.count("2007/5/13"), 0u);
  EXPECT_EQ(world.sun_phase.count("2007/5/15"), 1u);

  // Text order: "2007/10/1" sorts before "2007/9/30" and goes, although it is newer.
  Cache autumn;
  get_sun_time(autumn, from_civil_time(2007, 9, 30, 23, 30));
  EXPECT_EQ(autumn.sun_phase.count("2007/10/1"), 0u);
  EXPECT_EQ(autumn.sun_phase.count("2007/9/30"), 1u);
}

class MoonPhase : public ::testing::Test {
 protected:
  // Full from 97 %, both waxing (ids 4-7) and waning (ids 0-3).
  test::ScopedGameData tables_{test::calendar_game_data()};
};

TEST_F(MoonPhase, FullMoonsOf2007AreFoundWithinADay) {
  // Full moons of 2007 by the calendar day in UTC+8.
  const std::vector<std::pair<int, int>> full_moons = {{3, 4}, {5, 2}, {8, 28}, {10, 26}, {12, 24}};
  for (const auto& [month, day] : full_moons) {
    Cache world;
    int full_days = 0;
    for (int offset = -1; offset <= 1; ++offset) {
      int id = get_moon_phase(world, from_civil_time(2007, month, day, 20) + offset * 86400LL);
      full_days += (id == 3 || id == 7);
    }
    EXPECT_GE(full_days, 1) << month << "/" << day;
    Cache far;
    int before = get_moon_phase(far, from_civil_time(2007, month, day, 20) - 5 * 86400LL);
    int after = get_moon_phase(far, from_civil_time(2007, month, day, 20) + 5 * 86400LL);
    EXPECT_EQ(before, 6) << month << "/" << day;  // waxing gibbous five days before
    EXPECT_EQ(after, 2) << month << "/" << day;   // waning gibbous five days after
  }
}

TEST_F(MoonPhase, CachesAtMostThreeDatesDroppingTheFirstStored) {
  Cache world;
  for (int day = 10; day <= 13; ++day) get_moon_phase(world, from_civil_time(2007, 5, day, 8));
  ASSERT_EQ(world.moon_phase.size(), 3u);
  EXPECT_EQ(world.moon_phase.begin()->first, "2007/5/11");
  // A cached date is answered from the cache, whatever the table says now.
  world.moon_phase["2007/5/13"] = 42;
  EXPECT_EQ(get_moon_phase(world, from_civil_time(2007, 5, 13, 23)), 42);
}

TEST_F(MoonPhase, NoRowForThePhaseStoresNothing) {
  // Five days after the full moon of 2 May 2007 the moon is waning gibbous (id 2).
  const long long waning_gibbous = from_civil_time(2007, 5, 7, 20);
  struct Case {
    const char* name;
    Json moon_rows;
  };
  const std::vector<Case> cases = {
      {"an empty table", Json::array()},
      // Row 2 read again as a waxing row: the waning index still lists id 2, which must not
      // answer for a waning moon any more.
      {"a row taken over by a waxing one",
       Json::array({{{"cid", 2}, {"name", "亏凸月"}, {"type", 0}, {"min_phase", 50.0}, {"max_phase", 97.0}},
                    {{"cid", 2}, {"name", "盈凸月"}, {"type", 1}, {"min_phase", 50.0}, {"max_phase", 97.0}}})},
  };
  for (const Case& c : cases) {
    Json root = test::calendar_data_json();
    test::rows_of(root, "Moon") = c.moon_rows;
    test::ScopedGameData tables(load_game_data(root, GameDataSource{}));
    Cache world;
    EXPECT_EQ(get_moon_phase(world, waning_gibbous), -1) << c.name;
    EXPECT_TRUE(world.moon_phase.empty()) << c.name;
  }
}

using Season = MoonPhase;

TEST_F(Season, IsTheSeasonOfTheSolarTerm) {
  EXPECT_EQ(get_season(from_civil_time(2007, 5, 13)), 1);   // after the beginning of summer
  EXPECT_EQ(get_season(from_civil_time(2007, 2, 10)), 0);   // after the beginning of spring, before the equinox
  EXPECT_EQ(get_season(from_civil_time(2007, 12, 1)), 3);
  Json root = test::calendar_data_json();
  test::rows_of(root, "SolarPeriod").erase(3);  // no row for the beginning of summer
  test::ScopedGameData tables(load_game_data(root, GameDataSource{}));
  EXPECT_EQ(get_season(from_civil_time(2007, 5, 13)), -1);
}

TEST(SchoolLocation, IsDrawnInTheTownsBoxAndForgetsPhasesSeenFromElsewhere) {
  seed_rng(11);
  Cache world;
  get_sun_time(world, from_civil_time(2007, 5, 13, 6));  // seen from 0, 0 before the school has a place
  ASSERT_FALSE(world.sun_phase.empty());
  for (int i = 0; i < 200; ++i) {
    init_school_location(world);
    ASSERT_GE(world.school_longitude, 120.9);
    ASSERT_LT(world.school_longitude, 122.12);
    ASSERT_GE(world.school_latitude, 30.7);
    ASSERT_LT(world.school_latitude, 31.53);
  }
  EXPECT_TRUE(world.sun_phase.empty());
}

}  // namespace
}  // namespace velmora
