#pragma once
// The slow facts of the sky over the school: the solar term, the sun's phase (its compass
// direction in twelve steps) and the moon's phase.
#include <utility>
#include <vector>

#include "core/world_fwd.h"

namespace velmora {

// Julian day of a game time.
double julian_day(long long time);

// The sun's apparent ecliptic longitude of date, in radians.
double ecliptic_lon(long long time);
// Solar term 0-23: whole fifteen-degree steps of the sun from the March equinox.
int get_solar_period(long long time);
// Drops the calling thread's remembered sun phases and solar terms (the answers are pure, so
// this only frees their tables).
void forget_sky_memos();

// The season of the solar term of `time` (its SolarPeriod row), or -1 when the table has no
// row for that term.
int get_season(long long time);

// (1, term) when a solar term begins on the calendar day (UTC+8) of `time`, else (0, 0).
// A term begins on a day when the sun crosses its boundary between 00:00 of that day
// (included) and 00:00 of the next (excluded); at most one boundary fits in a day.
std::pair<int, int> judge_datetime_solar_period(long long time);

// Sun phase 0-11 of an azimuth in degrees measured from north through east.
int get_sun_phase_for_sun_az(double azimuth);
// The sun's azimuth in degrees from north through east, for an observer in degrees
// (longitude east positive).
double get_sun_azimuth(long long time, double longitude, double latitude);
// The sun phases of `minutes` instants a minute apart from `from`, for an observer as above:
// what each instant's azimuth gives, read for fewer instants where the sun cannot turn back.
std::vector<int> sun_phases_by_minute(long long from, int minutes, double longitude, double latitude);
// Places the school for a new game: longitude uniformly in [120.9, 122.12) degrees east,
// latitude in [30.7, 31.53) degrees north. Empties the sun-phase cache, whose phases were
// computed for the old place.
void init_school_location(Cache& cache);
// The sun phase at the school for `time`, from the cache of the world state. A miss fills
// 1,439 minutes from `time` on and then drops the earliest date key by text, unless it is
// the date of `time`.
int get_sun_time(Cache& cache, long long time);

// The moon's illuminated percentage (0-100) at an instant.
double get_moon_illuminated_percent(long long time);
// The Moon table id of the date of `time`, cached for at most three dates; -1 when the table
// has no row for the computed phase.
int get_moon_phase(Cache& cache, long long time);

}  // namespace velmora
