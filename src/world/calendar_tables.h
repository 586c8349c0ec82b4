#pragma once
// The few game-table values the calendar and the sky read: week-day, season, solar-term,
// sun-phase and moon-phase names. Filled from the game data once it is loaded (and by tests
// with their own fixtures), read-only afterwards.
#include <string>
#include <vector>

#include "core/ordered.h"

namespace velmora {

struct MoonPhaseRow {
  int cid = 0;
  std::string name;
  int type = 0;            // 1 when the moon is waxing, 0 when waning
  double min_phase = 0;    // illuminated percentage: min_phase < p <= max_phase
  double max_phase = 0;
};

struct SolarPeriodRow {
  std::string name;
  int season = 0;
};

struct CalendarTables {
  OrderedMap<int, std::string> week_day;         // 0 Monday ... 6 Sunday
  OrderedMap<int, std::string> season;
  OrderedMap<int, SolarPeriodRow> solar_period;  // 0 (March equinox) ... 23
  OrderedMap<int, std::string> sun_time;         // sun phase 0 ... 11
  std::vector<MoonPhaseRow> moon;                // any order; looked up by ascending id
};

CalendarTables& calendar_tables();

}  // namespace velmora
