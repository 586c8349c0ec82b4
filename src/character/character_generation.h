#pragma once
// The population of a new game: name draws, the random templates, one character from a
// template, the attribute initialisation (also run for the player once the creation
// questions are answered), classrooms and the age-group averages.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/character_record.h"
#include "core/rng.h"
#include "core/town_records.h"
#include "core/world_tables.h"

namespace velmora {

// How many characters to generate and in what proportion (config.ini's [game] keys).
struct PopulationSettings {
  int random_npc_max = 2800;
  int proportion_teacher = 1;
  int proportion_student = 23;
};
PopulationSettings population_settings_from_config();

// Called after each generated character with (done, total); may be empty.
using GenerationProgress = std::function<void(int done, int total)>;

// Draw ranges of the cumulative look-ups. They shape the population on purpose: the
// occupation draw starts at -1, so with the weights 1 : 23 three draws in 25 give a teacher;
// the sex draw starts at 0, giving the first entry one extra chance; the boys' given name is
// drawn below the largest key, so the heaviest boy's name never comes up.
struct CumulativeDraw {
  long long low = 1;
  long long high = 0;
};
// The entry at the first key not less than a value drawn uniformly in [draw.low, draw.high]
// (the look-up of get_next_value_for_list).
template <class Key>
const Key& draw_cumulative(const std::map<long long, Key>& region, CumulativeDraw draw) {
  if (region.empty() || draw.low > draw.high || draw.high > region.rbegin()->first)
    throw std::invalid_argument("draw_cumulative: the draw range does not fit the weight table");
  return region.lower_bound(random_int(draw.low, draw.high))->second;
}

// Occupation map {cumulative weight: "teacher"/"student"} and the sex map from SexTem.
std::map<long long, std::string> occupation_region(const PopulationSettings& settings);
std::map<long long, int> sex_region();

// A full name unique in cache.npc_name_data, recorded there. Gives up with a clear error
// after a bounded number of draws that only meet names already handed out.
std::string get_random_name_for_sex(Cache& cache, int sex);
inline constexpr int kNameDrawLimit = 100000;

// Builds `random_npc_max` templates into cache.random_npc_list and their shuffle into
// cache.npc_tem_data.
void init_character_tem(Cache& cache, const PopulationSettings& settings);
// Templates, characters 1..N (the player's record 0 must already be in character_data) and
// the age-group averages.
void init_character_list(Cache& cache, const PopulationSettings& settings,
                         const GenerationProgress& progress = {});
void init_character(Cache& cache, int character_id, const NpcTem& tem);
void init_attr(Cache& cache, int character_id);
void init_class(Cache& cache, Character& character);
// One uniform real in [0, 100] per row of the Nature table.
OrderedMap<int, double> get_random_nature();

// Sums, head counts and averages of height and body fat per age group and sex code, over
// every record (the player's too, blank or not).
void index_character_average_value(Cache& cache);
void calculate_the_average_value_of_each_attribute_of_each_age_group(Cache& cache);

// Character ids of character_data, ascending.
std::vector<int> sorted_character_ids(const Cache& cache);

}  // namespace velmora
