#pragma once
// Body and ability models: the numbers a character's templates and sex code turn into (age,
// birthday, life expectancy, the height growth curve, BMI and weight, body fat, health and
// stamina), and the two small classifiers the rest of the game leans on: the age group of
// an age and the level of an experience value. Pure apart from the random draws; the game
// tables are read from game_data().
#include <utility>

#include "core/world_fwd.h"

namespace velmora {

// Sex codes 0 and 3 share one set of body constants, codes 1 and 2 the other.
bool is_first_sex_group(int sex);

// A uniform whole age from the template's min_age to max_age, both included.
int get_age(int age_tem_id);
// The first AgeTem row in table order with min_age <= age < max_age; 0 when none matches.
int judge_age_group(int age);
// A birthday such that on the game date `now` the character has completed exactly `age` years.
long long get_rand_npc_birthday(int age, long long now);
// A bounded normal draw around the sex code's average life expectancy (half to one and a half).
double get_end_age(int sex);

double logistic_growth(double t, double k, double r, double t0);
double segmented_growth(double age, double birth_height, double k, double r1, double t1, double r2,
                        double t2, double r3, double t3);
// (current height, growth per day) for a birth height, final height, age, age at which
// growth ends and sex code.
std::pair<double, double> predict_height(double birth_height, double expect_height, double age,
                                         double expect_age, int sex);
Height get_height(int sex, int age);

double get_bmi(int weight_tem_id);
double get_weight(double bmi, double height_cm);
double get_body_fat(int sex, int bodyfat_tem_id);
double get_max_hit_point(int hit_point_tem_id);
double get_max_mana_point(int mana_point_tem_id);

// 0 below 100 experience ... 8 from 20000 on.
int get_experience_level_weight(double experience);

}  // namespace velmora
