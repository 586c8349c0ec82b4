/*
 * Draws a character's age, birthday, life span, height, weight, body fat and point maxima from the
 * tables in game_data() and random numbers. Most functions look up one row and draw from its
 * range, and they throw std::runtime_error when the row is missing. Height takes several steps:
 * get_height draws a birth height and a growth end age, predict_height turns them into curve
 * parameters, and segmented_growth adds up logistic_growth pieces. Nothing is stored here, so
 * callers must keep the results.
 */
#include "character/body_model.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "core/character_record.h"
#include "core/rng.h"
#include "core/values.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "world/calendar.h"

namespace velmora {

namespace {

// The result refers into `table`, so it must not be called with a temporary map.
template <class Row>
const Row& row_of(const OrderedMap<int, Row>& table, int id, const char* table_name) {
  auto found = table.find(id);
  if (found == table.end())
    throw std::runtime_error(std::string("data/data.json: table ") + table_name + " has no row " +
                             std::to_string(id));
  return found->second;
}

}  // namespace

// Any value other than 0 and 3, even an unknown one, falls in the second group.
bool is_first_sex_group(int sex) { return sex == 0 || sex == 3; }

int get_age(int age_tem_id) {
  const auto& row = row_of(game_data().config_age_tem, age_tem_id, "AgeTem");
  // The std::max keeps the range valid when a row's max_age lies below its min_age: 18 and 10 draw
  // from 18 to 18.
  return static_cast<int>(random_int(row.min_age, std::max(row.min_age, row.max_age)));
}

// Ranges are half-open and the first match in table order wins. An age outside them all gives 0.
int judge_age_group(int age) {
  for (const auto& [cid, row] : game_data().config_age_tem)
    if (row.min_age <= age && age < row.max_age) return cid;
  return 0;
}

long long get_rand_npc_birthday(int age, long long now) {
  const CivilTime today = to_civil_time(now);
  long long birthday = get_rand_day_for_year(today.year - age);
  // Read on the game's clock like every other date, also before 1970: the information page
  // shows the birthday that way, so the age must come round on that very day.
  const CivilTime born = to_civil_time(birthday);
  // A birthday still to come this year would leave the character a year too young. On 10 May 2000
  // with age 20, a draw of 3 August 1980 moves to 1979, while 10 May 1980 stays.
  if (today.month < born.month || (today.month == born.month && today.day < born.day))
    birthday = add_to_date(birthday, 0, 0, 0, 0, -1);
  return birthday;
}

double get_end_age(int sex) {
  const auto& ages = game_data().config_end_age_tem_sex_data;
  auto found = ages.find(sex);
  if (found == ages.end())
    throw std::runtime_error("data/data.json: table EndAgeTem has no row for sex " + std::to_string(sex));
  const double average = found->second;
  // An average of 75 gives the bounds 37 and 112.
  return get_gauss_rand(std::trunc(average * 0.5), std::trunc(average * 1.5));
}

// Gives exactly k / 2 at t == t0 and approaches k without a formal end.
double logistic_growth(double t, double k, double r, double t0) {
  return k / (1 + std::exp(-r * (t - t0)));
}

double segmented_growth(double age, double birth_height, double k, double r1, double t1, double r2,
                        double t2, double r3, double t3) {
  // The pieces' ceilings add up to k (k / 2 with the birth height, then k / 4 twice), but each
  // logistic stops short of its own, so the adult height is returned directly.
  if (age >= t3) return k;
  const double infancy_k = k / 2 - birth_height;
  if (age < t1) return birth_height + logistic_growth(age, infancy_k, r1, t1 / 2);
  const double infancy = logistic_growth(t1, infancy_k, r1, t1 / 2);
  if (age < t2) return birth_height + infancy + logistic_growth(age - t1, k / 4, r2, (t2 - t1) / 2);
  return birth_height + infancy + logistic_growth(t2 - t1, k / 4, r2, (t2 - t1) / 2) +
         logistic_growth(age - t2, k / 4, r3, (t3 - t2) / 2);
}

std::pair<double, double> predict_height(double birth_height, double expect_height, double age,
                                         double expect_age, int sex) {
  const bool first = is_first_sex_group(sex);
  const double r1 = first ? 0.8 : 0.9;
  const double t1 = 2;
  const double puberty_start = first ? 12 : 10;
  const double puberty_end = first ? expect_age : expect_age - 1;
  const double r2 = 0.4;
  const double t2 = (puberty_start + puberty_end) / 2;
  // Growth that ends before puberty starts never reaches the third piece; keep r3 finite.
  const double r3 = puberty_end > puberty_start ? 1.2 / (puberty_end - puberty_start) : 0;
  const double t3 = puberty_end;
  auto curve = [&](double at) {
    return segmented_growth(at, birth_height, expect_height, r1, t1, r2, t2, r3, t3);
  };
  const double now = curve(age);
  // Slope over a thousandth of a year, converted to growth per day; it is 0 once growth has ended.
  const double daily = (curve(age + 0.001) - now) / 0.001 / 365.25;
  return {now, daily};
}

Height get_height(int sex, int age) {
  const auto& rows = game_data().config_height_tem_sex_data;
  auto found = rows.find(sex);
  if (found == rows.end())
    throw std::runtime_error("data/data.json: table HeightTem has no row for sex " + std::to_string(sex));
  Height height;
  height.birth_height = get_gauss_rand(found->second.min_value, found->second.max_value);
  if (is_first_sex_group(sex)) {
    height.expect_age = static_cast<double>(random_int(16, 20));
    // The adult height follows from the birth height alone: 50 gives about 169.5 here and about
    // 160.8 in the other branch.
    height.expect_height = height.birth_height / 0.2949;
  } else {
    height.expect_age = static_cast<double>(random_int(13, 17));
    height.expect_height = height.birth_height / 0.3109;
  }
  auto [now, daily] = predict_height(height.birth_height, height.expect_height, age, height.expect_age, sex);
  height.now_height = now;
  height.growth_height = daily;
  return height;
}

double get_bmi(int weight_tem_id) {
  const auto& row = row_of(game_data().config_weight_tem, weight_tem_id, "WeightTem");
  return get_gauss_rand(row.min_value, row.max_value);
}

// A bmi of 22 at 170 cm gives 63.58.
double get_weight(double bmi, double height_cm) { return bmi * (height_cm / 100) * (height_cm / 100); }

double get_body_fat(int sex, int bodyfat_tem_id) {
  // The table's sex_type is 1 for the first group, the reverse of what sex 0 suggests.
  const int sex_type = is_first_sex_group(sex) ? 1 : 0;
  const auto& index = game_data().config_body_fat_tem_data;
  auto by_sex = index.find(sex_type);
  if (by_sex == index.end() || !by_sex->second.count(bodyfat_tem_id))
    throw std::runtime_error("data/data.json: table BodyFatTem has no row of sex_type " +
                             std::to_string(sex_type) + " and sub_type " + std::to_string(bodyfat_tem_id));
  const auto& row = row_of(game_data().config_body_fat_tem, by_sex->second.at(bodyfat_tem_id), "BodyFatTem");
  return get_gauss_rand(row.min_value, row.max_value);
}

double get_max_hit_point(int hit_point_tem_id) {
  const auto& row = row_of(game_data().config_hitpoint_tem, hit_point_tem_id, "HitPointTem");
  // Subtracting two like draws scatters the result around max_value, which is therefore a centre
  // and not a cap.
  return row.max_value + get_gauss_rand(0, 500) - get_gauss_rand(0, 500);
}

double get_max_mana_point(int mana_point_tem_id) {
  const auto& row = row_of(game_data().config_manapoint_tem, mana_point_tem_id, "ManaPointTem");
  return row.max_value + get_gauss_rand(0, 500) - get_gauss_rand(0, 500);
}

// Counts the thresholds reached, from 0 to 8; a threshold itself counts, so 999 gives 2 and 1000
// gives 3.
int get_experience_level_weight(double experience) {
  static constexpr double kThresholds[] = {100, 500, 1000, 2000, 3000, 5000, 10000, 20000};
  int level = 0;
  for (double threshold : kThresholds)
    if (experience >= threshold) ++level;
  return level;
}

}  // namespace velmora
