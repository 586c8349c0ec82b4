#include "world/sky.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include <libnova/lunar.h>
#include <libnova/solar.h>
#include <libnova/transform.h>

#include "core/rng.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "world/calendar.h"

namespace velmora {

namespace {

// 1,439, not 1,440: a fill started at 23:30 ends at 23:28 of the next day.
constexpr int kSunFillMinutes = 1439;

long long start_of_day(long long time) {
  CivilTime civil = to_civil_time(time);
  return from_civil_time(civil.year, civil.month, civil.day);
}

// Remembered answers of a costly pure function of an instant (a planetary series behind each
// one), in a table indexed by the instant's minute: the premises of a slice ask about the same
// few instants for thousands of characters, and the sun's day cache refills whole days when an
// older day is asked again. Per thread and made on first use, so threads that never ask
// carry no table.
template <class Value, std::size_t Size>
class InstantMemo {
 public:
  template <class Compute>
  Value get(long long time, double longitude, double latitude, Compute&& compute) {
    if (slots_.empty()) slots_.resize(Size);
    long long minute = time / 60;
    if (time < 0 && time % 60 != 0) --minute;
    Slot& slot = slots_[static_cast<std::size_t>(minute) % Size];
    if (!slot.filled || slot.time != time || slot.longitude != longitude || slot.latitude != latitude)
      slot = {true, time, longitude, latitude, compute()};
    return slot.value;
  }

 private:
  struct Slot {
    bool filled = false;
    long long time = 0;
    double longitude = 0;
    double latitude = 0;
    Value value{};
  };
  std::vector<Slot> slots_;
};

// Three days of minutes: a fill spans a day, and characters lag behind the clock by hours.
constexpr std::size_t kSunMemoMinutes = 3 * 1440;

// Instants from `from` to `to` known to be of one solar term.
struct KnownTerm {
  bool filled = false;
  long long from = 0;
  long long to = 0;
  int term = 0;
};

// The memos of one thread. They hold answers of pure functions, so a thread may keep them for
// as long as it likes; per thread, not per world, because the premises that ask take only the
// world, and a world copied for a save should not carry a table of answers.
struct SkyMemos {
  InstantMemo<int, kSunMemoMinutes> sun_phase;
  InstantMemo<int, 1024> solar_period;
  KnownTerm known_term;
};

SkyMemos& sky_memos() {
  static thread_local SkyMemos memos;
  return memos;
}

int sun_phase_at(long long time, double longitude, double latitude) {
  return sky_memos().sun_phase.get(time, longitude, latitude,
                  [&] { return get_sun_phase_for_sun_az(get_sun_azimuth(time, longitude, latitude)); });
}

}  // namespace

double julian_day(long long time) { return static_cast<double>(time) / kSecondsPerDay + 2440587.5; }

double ecliptic_lon(long long time) {
  double jd = julian_day(time);
  ln_equ_posn equatorial{};
  ln_get_solar_equ_coords(jd, &equatorial);
  ln_lnlat_posn ecliptic{};
  ln_get_ecl_from_equ(&equatorial, jd, &ecliptic);
  return ecliptic.lng * std::numbers::pi / 180.0;
}

namespace {

int solar_period_of(long long time) {
  double degrees = std::fmod(ecliptic_lon(time) * 180.0 / std::numbers::pi, 360.0);
  if (degrees < 0) degrees += 360.0;
  return static_cast<int>(degrees / 15.0) % 24;
}

}  // namespace

int get_solar_period(long long time) {
  // The sun's ecliptic longitude only grows, a degree a day: between two instants of the same
  // term every instant is of that term too, as long as the two are far less than a year
  // apart. The span of instants known to share a term answers most asks without the series.
  constexpr long long kLongestKnownSpan = 10 * kSecondsPerDay;
  KnownTerm& known = sky_memos().known_term;
  if (known.filled && time >= known.from && time <= known.to) return known.term;
  const int term = sky_memos().solar_period.get(time, 0, 0, [time] { return solar_period_of(time); });
  const long long span = std::max(time, known.to) - std::min(time, known.from);
  if (known.filled && term == known.term && span <= kLongestKnownSpan) {
    known.from = std::min(time, known.from);
    known.to = std::max(time, known.to);
  } else {
    known = {true, time, time, term};
  }
  return term;
}

void forget_sky_memos() { sky_memos() = SkyMemos(); }

int get_season(long long time) {
  const auto& terms = game_data().config_solar_period;
  auto term = terms.find(get_solar_period(time));
  return term == terms.end() ? -1 : term->second.season;
}

std::pair<int, int> judge_datetime_solar_period(long long time) {
  long long day_start = start_of_day(time);
  int before = get_solar_period(day_start - 1);
  int at_end = get_solar_period(day_start + kSecondsPerDay - 1);
  if (before != at_end) return {1, at_end};
  return {0, 0};
}

int get_sun_phase_for_sun_az(double azimuth) {
  double az = std::fmod(azimuth, 360.0);
  if (az < 0) az += 360.0;
  if (az >= 345.0 || az < 15.0) return 0;
  return static_cast<int>((az - 15.0) / 30.0) + 1;
}

double get_sun_azimuth(long long time, double longitude, double latitude) {
  double jd = julian_day(time);
  ln_equ_posn equatorial{};
  ln_get_solar_equ_coords(jd, &equatorial);
  ln_lnlat_posn observer{longitude, latitude};
  ln_hrz_posn horizontal{};
  ln_get_hrz_from_equ(&equatorial, &observer, jd, &horizontal);
  // libnova counts azimuth from south toward west; the game counts from north toward east.
  return std::fmod(horizontal.az + 180.0, 360.0);
}

std::vector<int> sun_phases_by_minute(long long from, int minutes, double longitude, double latitude) {
  std::vector<int> phases(static_cast<std::size_t>(std::max(minutes, 0)));
  if (phases.empty()) return phases;
  auto phase_at = [&](int minute) { return sun_phase_at(from + 60LL * minute, longitude, latitude); };
  const auto at = [&phases](int minute) -> int& { return phases[static_cast<std::size_t>(minute)]; };
  // Each minute costs a planetary series. Within the tropics the sun's azimuth may turn back,
  // and every minute is read.
  constexpr double kNoTurningBackBeyond = 28.0;  // degrees of latitude: the tropics, with room
  if (std::abs(latitude) < kNoTurningBackBeyond) {
    for (int minute = 0; minute < minutes; ++minute) at(minute) = phase_at(minute);
    return phases;
  }
  // Elsewhere the azimuth only grows, a full turn a day and at most about 110 degrees in an
  // hour at the town's latitudes: within a stretch far shorter than a day no phase comes
  // back, so a stretch whose two ends share a phase holds it throughout. The day is read in
  // blocks of an hour, and a block whose ends differ is halved until the dozen changes of a
  // day are found, a few readings each.
  constexpr int kBlock = 64;  // minutes
  const auto fill_between = [&](const auto& self, int low, int high) -> void {
    if (high - low < 2) return;
    if (at(low) == at(high)) {
      std::fill(phases.begin() + low + 1, phases.begin() + high, at(low));
      return;
    }
    const int middle = low + (high - low) / 2;
    at(middle) = phase_at(middle);
    self(self, low, middle);
    self(self, middle, high);
  };
  at(0) = phase_at(0);
  for (int last = 0; last + 1 < minutes;) {
    const int end = std::min(last + kBlock, minutes - 1);
    at(end) = phase_at(end);
    fill_between(fill_between, last, end);
    last = end;
  }
  return phases;
}

void init_school_location(Cache& cache) {
  school_longitude(cache) = random_real(120.9, 122.12);
  school_latitude(cache) = random_real(30.7, 31.53);
  // Phases cached so far were seen from elsewhere.
  sun_phase(cache).clear();
}

namespace {

// The text of get_date_key ("2007/5/16"), written into `buffer`: most look-ups find the day
// already filled, and need no string of their own.
std::string_view date_key_text(const CivilTime& civil, std::array<char, 48>& buffer) {
  char* end = buffer.data() + buffer.size();
  char* at = std::to_chars(buffer.data(), end, civil.year).ptr;
  *at++ = '/';
  at = std::to_chars(at, end, civil.month).ptr;
  *at++ = '/';
  at = std::to_chars(at, end, civil.day).ptr;
  return {buffer.data(), static_cast<std::size_t>(at - buffer.data())};
}

}  // namespace

int get_sun_time(Cache& cache, long long time) {
  CivilTime civil = to_civil_time(time);
  std::array<char, 48> buffer;
  const std::string_view asked = date_key_text(civil, buffer);
  auto& phases = sun_phase(cache);
  auto day = phases.find(asked);
  if (day != phases.end()) {
    auto hour = day->second.find(civil.hour);
    if (hour != day->second.end()) {
      auto minute = hour->second.find(civil.minute);
      if (minute != hour->second.end()) return minute->second;
    }
  }
  const std::string key(asked);
  const std::vector<int> filled =
      sun_phases_by_minute(time, kSunFillMinutes, school_longitude(cache), school_latitude(cache));
  for (int i = 0; i < kSunFillMinutes; ++i) {
    long long instant = time + 60LL * i;
    CivilTime at = to_civil_time(instant);
    phases[get_date_key(instant)][at.hour][at.minute] = filled[static_cast<std::size_t>(i)];
  }
  if (phases.size() > 1) {
    // Text order, not date order: "2007/10/1" comes before "2007/9/30".
    std::string first = phases.begin()->first;
    for (const auto& [date_key, hours] : phases) first = std::min(first, date_key);
    if (first != key) phases.erase(first);
  }
  return phases.at(key).at(civil.hour).at(civil.minute);
}

double get_moon_illuminated_percent(long long time) { return ln_get_lunar_disk(julian_day(time)) * 100.0; }

int get_moon_phase(Cache& cache, long long time) {
  std::string key = get_date_key(time);
  auto& phases = moon_phase(cache);
  if (auto it = phases.find(key); it != phases.end()) return it->second;
  long long midnight = start_of_day(time);
  double today = get_moon_illuminated_percent(midnight);
  double tomorrow = get_moon_illuminated_percent(midnight + kSecondsPerDay);
  int type = tomorrow > today ? 1 : 0;
  const GameData& data = game_data();
  auto of_type = data.config_moon_data.find(type);
  if (of_type == data.config_moon_data.end()) return -1;
  std::vector<int> ids(of_type->second.begin(), of_type->second.end());
  std::sort(ids.begin(), ids.end());
  for (int id : ids) {
    // The index keeps every row ever read, also one whose id a later row took over.
    auto row = data.config_moon.find(id);
    if (row == data.config_moon.end() || row->second.type != type) continue;
    if (!(row->second.min_phase < today && today <= row->second.max_phase)) continue;
    phases[key] = id;
    if (phases.size() > 3) phases.erase(phases.begin());
    return id;
  }
  return -1;
}

}  // namespace velmora
