#pragma once
// The game clock: seconds since the Unix epoch, every calendar reading in the game's fixed
// zone UTC+8 (no daylight-saving time), so no time-zone database is involved.
#include <limits>
#include <string>

#include "core/world_fwd.h"
#include "core/config.h"

namespace velmora {

inline constexpr long long kGameZoneOffset = 8 * 3600;
inline constexpr long long kSecondsPerDay = 86400;

struct CivilTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int week_day = 0;  // 0 Monday ... 6 Sunday
};

// The steps of a slice ask about a few instants thousands of times, and a character's
// premises ask about its own instant again and again: the latest instant read and its reading
// are kept (per thread, as several worlds may run at once), and asking again is inline.
struct LatestCivilTime {
  long long time = std::numeric_limits<long long>::min();  // no instant read yet
  CivilTime civil;
};
inline thread_local LatestCivilTime latest_civil_time;
// The reading of an instant other than the latest, kept as the latest.
CivilTime read_civil_time(long long time);
inline CivilTime to_civil_time(long long time) {
  if (time == latest_civil_time.time) return latest_civil_time.civil;
  return read_civil_time(time);
}
// The moment a character's current behaviour is at: its start, or the game clock when the
// behaviour has no start time.
long long behaviour_moment_or_clock(const Cache& world, const Character& character);

// A time of day as lesson periods and timetables write it: hour x 100 + minute (8:30 is 830).
inline int clock_face(const CivilTime& time) { return time.hour * 100 + time.minute; }
// Minutes since midnight of a clock-face time (830 is 510).
inline int minutes_of_day(int hhmm) { return hhmm / 100 * 60 + hhmm % 100; }

long long from_civil_time(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
// "2007/5/13": the key of the sun and moon caches.
std::string get_date_key(long long time);

// What is wrong with the settings' wake-up time (`hour`, `minute`), or "" when nothing.
std::string wake_up_time_problem(const NormalConfig& config);
// The same, and whether `year`/`month`/`day` is a real date.
std::string clock_settings_problem(const NormalConfig& config);

// Starts the clock of a new game at the start date and time of the settings (UTC+8) and
// empties the sun and moon caches of any earlier game. Throws std::runtime_error naming
// config.ini when the settings hold no real date and time.
void init_time(Cache& cache, const NormalConfig& config);
void init_time();

// "时间:{year}年{month}月{day}日{hour}点{minute}分" of `time` (the game time when 0).
// A translation may use "{minute_2}", the minute in two digits, in place of "{minute}".
std::string get_date_text(long long time = 0);
// The same text for exactly `time`, 0 included.
std::string format_date_text(long long time);
// The WeekDay name of the current game time's week day ("" when the table lacks it).
std::string get_week_day_text();
std::string get_week_day_text(long long time);

// `old_date` moved by the amounts: years and months first, the day lowered to the last day
// of a shorter month, then days, hours and minutes as a plain duration. Any amount may be
// negative; fractional minutes are rounded to the second.
long long add_to_date(long long old_date, double minute = 0, long long hour = 0, long long day = 0,
                      long long month = 0, long long year = 0);
// The same from the current game time when `old_date` is 0.
long long get_sub_date(double minute = 0, long long hour = 0, long long day = 0, long long month = 0,
                       long long year = 0, long long old_date = 0);
// Moves the game time forward by the amounts.
void sub_time_now(double minute = 0, long long hour = 0, long long day = 0, long long month = 0,
                  long long year = 0);

// The next calendar day at the settings' hour and minute; throws like init_time when they
// are no time of day.
void to_next_day(Cache& cache, const NormalConfig& config);
void to_next_day();

// A random midnight of `year` (after 1970), or a random second of it (1970 and earlier).
long long get_rand_day_for_year(int year);

// 2 when a equals b, 1 when a is later, 0 when a is earlier.
int judge_date_big_or_small(double a, double b);

}  // namespace velmora
