/*
 * Converts between instants, counted in seconds, and calendar dates, and moves the game clock.
 * Instants count from the 1970 epoch; kGameZoneOffset is added on the way to a date and taken off
 * on the way back, so both directions must use the same offset. Date arithmetic goes through a
 * civil date and back, since months and years have no fixed length in seconds. Settings are
 * checked before they reach the clock, and a failed check throws with the clock unchanged.
 */
#include "world/calendar.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>

#include "core/catalogue.h"
#include "core/character_record.h"
#include "core/paths.h"
#include "core/rng.h"
#include "core/world_tables.h"
#include "data/game_data.h"

namespace velmora {

namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;


// Rounds down where plain division rounds towards zero: -1 / 86400 gives 0, this gives -1, so an
// instant before the epoch lands on the previous day.
long long floor_div(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

void replace_all(std::string& text, const std::string& from, const std::string& to) {
  // The search resumes behind the inserted text, so a replacement is not itself searched. The text
  // to find must not be empty.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

namespace {

// The date and week day of a day number since the epoch; the time of day is left at 0.
CivilTime civil_date(long long day_number) {
  sys_days day{days{day_number}};
  year_month_day date{day};
  CivilTime civil;
  civil.year = static_cast<int>(date.year());
  civil.month = static_cast<int>(static_cast<unsigned>(date.month()));
  civil.day = static_cast<int>(static_cast<unsigned>(date.day()));
  // c_encoding has Sunday as 0; the shift makes Monday 0 and Sunday 6. Day 0 was a Thursday: (4 +
  // 6) % 7 = 3.
  civil.week_day = static_cast<int>((std::chrono::weekday{day}.c_encoding() + 6) % 7);
  return civil;
}

}  // namespace

CivilTime read_civil_time(long long time) {
  // The latest day's date is kept beside the latest instant: most instants asked are of one
  // or two days.
  struct Kept {
    long long day_number = 0;
    // Starts as the true date of day 0, so the comparison with day_number holds from the first
    // call on.
    CivilTime date = civil_date(0);
  };
  thread_local Kept kept;
  long long local = time + kGameZoneOffset;
  long long day_number = floor_div(local, kSecondsPerDay);
  // Never negative, even before the epoch, because the day was rounded down.
  long long second_of_day = local - day_number * kSecondsPerDay;
  if (day_number != kept.day_number) {
    kept.day_number = day_number;
    kept.date = civil_date(day_number);
  }
  CivilTime civil = kept.date;
  civil.hour = static_cast<int>(second_of_day / 3600);
  civil.minute = static_cast<int>(second_of_day % 3600 / 60);
  civil.second = static_cast<int>(second_of_day % 60);
  latest_civil_time = {time, civil};
  return civil;
}

// A start time of 0 counts as unset and falls back to the clock.
long long behaviour_moment_or_clock(const Cache& world, const Character& character) {
  return character.behavior.start_time != 0 ? character.behavior.start_time : game_time(world);
}

long long from_civil_time(int year, int month, int day, int hour, int minute, int second) {
  year_month_day civil{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                       std::chrono::day{static_cast<unsigned>(day)}};
  // Values below 1 are tested on the original ints, since the unsigned cast could turn a negative
  // number into a valid one. The time of day is not tested here: hour 25 becomes 1 o'clock on the
  // next day.
  if (month < 1 || day < 1 || !civil.ok())
    throw std::invalid_argument("no such date: " + std::to_string(year) + "/" + std::to_string(month) + "/" +
                                std::to_string(day));
  sys_days date{civil};
  return static_cast<long long>(date.time_since_epoch().count()) * kSecondsPerDay + hour * 3600LL + minute * 60LL +
         second - kGameZoneOffset;
}

// The numbers are not padded, as in 2024/3/5, so the keys do not sort by date as text.
std::string get_date_key(long long time) {
  CivilTime civil = to_civil_time(time);
  return std::to_string(civil.year) + "/" + std::to_string(civil.month) + "/" + std::to_string(civil.day);
}

std::string wake_up_time_problem(const NormalConfig& config) {
  if (config.hour < 0 || config.hour > 23) return "hour " + std::to_string(config.hour) + " is not an hour of the day (0-23)";
  if (config.minute < 0 || config.minute > 59)
    return "minute " + std::to_string(config.minute) + " is not a minute of the hour (0-59)";
  return {};
}

// An empty result means usable settings; otherwise the first problem found is returned.
std::string clock_settings_problem(const NormalConfig& config) {
  if (std::string problem = wake_up_time_problem(config); !problem.empty()) return problem;
  const year_month_day start{std::chrono::year{config.year}, std::chrono::month{static_cast<unsigned>(config.month)},
                             std::chrono::day{static_cast<unsigned>(config.day)}};
  if (config.month < 1 || config.day < 1 || !start.ok())
    return "the start date " + std::to_string(config.year) + "/" + std::to_string(config.month) + "/" +
           std::to_string(config.day) + " (year/month/day) does not exist";
  return {};
}

namespace {

// Settings are typed by hand into config.ini; a slip there must not become a silently wrong
// clock (hour 25 rolling into the next day) or an error that does not say where to look.
void require(const std::string& problem) {
  if (!problem.empty()) throw std::runtime_error(config_path().string() + ": " + problem);
}

}  // namespace

void init_time(Cache& cache, const NormalConfig& config) {
  require(clock_settings_problem(config));
  game_time(cache) = from_civil_time(config.year, config.month, config.day, config.hour, config.minute);
  // The sun and moon caches describe the clock of whatever game ran before.
  sun_phase(cache).clear();
  moon_phase(cache).clear();
}

void init_time() { init_time(cache(), config_normal()); }

std::string get_date_text(long long time) {
  // 0 stands for the current clock; the instant 0 itself needs format_date_text.
  if (time == 0) time = game_time(cache());
  return format_date_text(time);
}

std::string format_date_text(long long time) {
  CivilTime civil = to_civil_time(time);
  std::string text = _("时间:{year}年{month}月{day}日{hour}点{minute}分");
  replace_all(text, "{year}", std::to_string(civil.year));
  replace_all(text, "{month}", std::to_string(civil.month));
  replace_all(text, "{day}", std::to_string(civil.day));
  replace_all(text, "{hour}", std::to_string(civil.hour));
  // The closing brace is part of the match, so {minute_2} is left for its own step.
  replace_all(text, "{minute}", std::to_string(civil.minute));
  // A catalogue that writes the time as a clock reading ("6:05") takes the padded minute.
  replace_all(text, "{minute_2}", (civil.minute < 10 ? "0" : "") + std::to_string(civil.minute));
  return text;
}

std::string get_week_day_text() { return get_week_day_text(game_time(cache())); }

std::string get_week_day_text(long long time) {
  const auto& names = game_data().config_week_day;
  auto it = names.find(to_civil_time(time).week_day);
  return it == names.end() ? std::string() : it->second.name;
}

long long add_to_date(long long old_date, double minute, long long hour, long long day, long long month,
                      long long year) {
  CivilTime civil = to_civil_time(old_date);
  // Months are counted from year 0 so that carrying works in both directions: January 2024 is
  // 24288; one month earlier is 24287, which splits into year 2023 and remainder 11, December.
  long long months = civil.year * 12LL + (civil.month - 1) + year * 12 + month;
  int new_year = static_cast<int>(floor_div(months, 12));
  int new_month = static_cast<int>(months - new_year * 12LL) + 1;
  std::chrono::year_month_day_last last{std::chrono::year{new_year} / std::chrono::month{static_cast<unsigned>(new_month)} /
                                        std::chrono::last};
  // A day the new month lacks becomes its last one: January 31 plus a month is February 29 in
  // 2024. Going back a month then gives January 29, not 31.
  int new_day = std::min(civil.day, static_cast<int>(static_cast<unsigned>(last.day())));
  long long moved = from_civil_time(new_year, new_month, new_day, civil.hour, civil.minute, civil.second);
  // Days and smaller units are added after the month step, as plain seconds; 0.5 minutes adds 30.
  return moved + day * kSecondsPerDay + hour * 3600 + std::llround(minute * 60);
}

// Adds the amounts despite the name; negative ones go back. An old_date of 0 means the current
// clock.
long long get_sub_date(double minute, long long hour, long long day, long long month, long long year,
                       long long old_date) {
  if (old_date == 0) old_date = game_time(cache());
  return add_to_date(old_date, minute, hour, day, month, year);
}

void sub_time_now(double minute, long long hour, long long day, long long month, long long year) {
  game_time(cache()) = add_to_date(game_time(cache()), minute, hour, day, month, year);
}

void to_next_day(Cache& cache, const NormalConfig& config) {
  require(wake_up_time_problem(config));
  // The calendar date after the current one, even shortly after midnight: 1:00 on the 5th leads to
  // the configured time on the 6th.
  CivilTime next = to_civil_time(add_to_date(game_time(cache), 0, 0, 1));
  game_time(cache) = from_civil_time(next.year, next.month, next.day, config.hour, config.minute);
}

void to_next_day() { to_next_day(cache(), config_normal()); }

long long get_rand_day_for_year(int year) {
  long long first = from_civil_time(year, 1, 1);
  long long last = from_civil_time(year, 12, 31, 23, 59, 59);
  // The largest offset is 364 days, or 365 in a leap year, and the result stays at midnight. Years
  // up to 1970 draw from seconds instead, so the time of day varies.
  if (year > 1970) return first + random_int(0, (last - first) / kSecondsPerDay) * kSecondsPerDay;
  return random_int(first, last);
}

// Gives 0 when a is smaller, 1 when it is greater and 2 when both are exactly equal.
int judge_date_big_or_small(double a, double b) {
  if (a == b) return 2;
  return a > b ? 1 : 0;
}

}  // namespace velmora
