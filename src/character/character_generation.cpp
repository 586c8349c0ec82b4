/*
 * Builds the people of a new game from weight tables and configured proportions. Weighted maps
 * feed the random templates, the shuffled templates become numbered records, and init_attr then
 * gives a record its body, clothes, nature and classroom. The averages come last because they read
 * finished heights and body fat. The cache carries the state between the steps: names handed out,
 * templates, character records and classroom rosters.
 */
#include "character/character_generation.h"

#include <algorithm>
#include <stdexcept>

#include "character/body_model.h"
#include "character/clothing.h"
#include "core/cache.h"
#include "core/config.h"
#include "core/values.h"
#include "data/game_data.h"
#include "data/name_tables.h"
#include "world/class_time.h"
#include "world/map_loader.h"

namespace velmora {

namespace {

constexpr const char* kTeacher = "teacher";
constexpr const char* kStudent = "student";
constexpr double kMotherTongueExperience = 10000;

// Name draws start at 1, so a table whose largest cumulative key is below 1 leaves no valid range.
// Stopping here names the data files, where draw_cumulative would only report a range that does
// not fit.
const std::map<long long, std::string>& checked_names(const NameRegion& region, const char* what) {
  if (region.region_list.empty() || region.region_list.rbegin()->first < 1)
    throw std::runtime_error(std::string("the name files hold no ") + what +
                             " with a weight above 0 (data/NameIndex.json, data/FamilyIndex.json)");
  return region.region_list;
}

// The occupation's weights of an OccupationAgeRegion- or OccupationBMIRegion-like index.
int draw_occupation_row(const OrderedMap<std::string, OrderedMap<int, int>>& index,
                        const std::string& occupation, const char* table) {
  // The lookup uses find because the index is const and a missing occupation must be an error. An
  // occupation with an empty row set is refused as well, since there would be nothing to draw
  // from.
  auto rows = index.find(occupation);
  if (rows == index.end() || rows->second.empty())
    throw std::runtime_error(std::string("data/data.json: table ") + table + " has no rows for occupation \"" +
                             occupation + "\"");
  std::vector<std::pair<int, double>> weights;
  for (const auto& [id, weight] : rows->second) weights.emplace_back(id, static_cast<double>(weight));
  return get_random_for_weight(weights);
}

NpcTem create_random_npc(Cache& cache, const std::map<long long, std::string>& occupations,
                         long long occupation_total, const std::map<long long, int>& sexes,
                         long long sex_total) {
  const GameData& data = game_data();
  NpcTem tem;
  // The occupation is not kept in the template. It only selects the weight rows for the age and
  // BMI draws below, so later code sees its effect through those two ids alone.
  const std::string occupation = draw_cumulative(occupations, {-1, occupation_total - 1});
  tem.Sex = draw_cumulative(sexes, {0, sex_total - 1});
  tem.Name = get_random_name_for_sex(cache, tem.Sex);
  tem.Age = draw_occupation_row(data.config_occupation_age_region_data, occupation, "OccupationAgeRegion");
  tem.Weight = draw_occupation_row(data.config_occupation_bmi_region_data, occupation, "OccupationBMIRegion");
  // Body fat takes the id drawn for the weight instead of a draw of its own, which ties the two
  // together: weight template 3 always comes with body fat template 3.
  tem.BodyFat = tem.Weight;
  tem.Position = {"0"};
  tem.AdvNpc = 0;
  return tem;
}

}  // namespace

PopulationSettings population_settings_from_config() {
  const NormalConfig& config = config_normal();
  return {config.random_npc_max, config.proportion_teacher, config.proportion_student};
}

std::map<long long, std::string> occupation_region(const PopulationSettings& settings) {
  return get_region_list(std::vector<std::pair<std::string, long long>>{
      {kTeacher, settings.proportion_teacher}, {kStudent, settings.proportion_student}});
}

std::map<long long, int> sex_region() {
  std::vector<std::pair<int, long long>> weights;
  for (const auto& [sex, region] : game_data().config_random_npc_sex_region) weights.emplace_back(sex, region);
  return get_region_list(weights);
}

std::string get_random_name_for_sex(Cache& cache, int sex) {
  const auto& families = checked_names(family_region(), "family names");
  const auto& girls = checked_names(girls_region(), "girls' names");
  const auto& boys = checked_names(boys_region(), "boys' names");
  const auto& boy_keys = boys_region().region_int_list;
  // The boys' draw ends at the second largest key, so that key must exist. With keys 3, 7 and 12
  // the draw covers 1 to 7, and the name stored at 12 stays out of reach.
  if (boy_keys.size() < 2)
    throw std::runtime_error("data/NameIndex.json: \"Boys\" needs at least two names of different "
                             "cumulative weight: the heaviest boy's name is never drawn");
  // Any other sex code gets a given name from one of the two lists at random. Only the local copy
  // changes; the template keeps its own code.
  if (sex != 0 && sex != 1) sex = static_cast<int>(random_int(0, 1));
  for (int attempt = 0; attempt < kNameDrawLimit; ++attempt) {
    std::string name = draw_cumulative(families, {1, families.rbegin()->first});
    if (sex == 1)
      name += draw_cumulative(girls, {1, girls.rbegin()->first});
    else
      name += draw_cumulative(boys, {1, boy_keys[boy_keys.size() - 2]});
    // The insert tests and reserves the name in one step. On a clash both the family name and the
    // given name are drawn again. The set is not emptied in this code, so names recorded before
    // generation starts also count as taken.
    if (cache.npc_name_data.insert(name).second) return name;
  }
  throw std::runtime_error("no unused name after " + std::to_string(kNameDrawLimit) + " draws (" +
                           std::to_string(cache.npc_name_data.size()) +
                           " names handed out): data/NameIndex.json and data/FamilyIndex.json offer "
                           "too few combinations for the population");
}

void init_character_tem(Cache& cache, const PopulationSettings& settings) {
  // The first operand is widened before the addition, so two large int proportions cannot overflow
  // the sum.
  const long long occupation_total =
      static_cast<long long>(settings.proportion_teacher) + settings.proportion_student;
  // The weights are checked only when characters are wanted. A total of 0 would give the
  // occupation draw the range -1 to -1, which says nothing useful about the configuration.
  if (settings.random_npc_max > 0 && (settings.proportion_teacher < 0 || settings.proportion_student < 0 ||
                                      occupation_total < 1))
    throw std::runtime_error("config.ini: proportion_teacher and proportion_student must be 0 or more "
                             "and not both 0");
  const auto occupations = occupation_region(settings);
  const auto sexes = sex_region();
  long long sex_total = 0;
  for (const auto& [sex, region] : game_data().config_random_npc_sex_region) sex_total += region;
  // With a total of 0 the sex draw would run from 0 to -1, which draw_cumulative rejects with a
  // message that does not name the table.
  if (settings.random_npc_max > 0 && sex_total < 1)
    throw std::runtime_error("data/data.json: table SexTem gives every sex code the weight 0");
  cache.random_npc_list.clear();
  // A negative maximum counts as 0 here, because converting it to size_t directly would ask for an
  // enormous reservation. The loop below then simply does not run.
  cache.random_npc_list.reserve(static_cast<std::size_t>(std::max(0, settings.random_npc_max)));
  for (int i = 0; i < settings.random_npc_max; ++i)
    cache.random_npc_list.push_back(create_random_npc(cache, occupations, occupation_total, sexes, sex_total));
  // random_npc_list keeps the order of generation, while the shuffled copy decides which template
  // gets which character id.
  cache.npc_tem_data = cache.random_npc_list;
  std::shuffle(cache.npc_tem_data.begin(), cache.npc_tem_data.end(), rng());
}

void init_character_list(Cache& cache, const PopulationSettings& settings, const GenerationProgress& progress) {
  init_character_tem(cache, settings);
  const int total = static_cast<int>(cache.npc_tem_data.size());
  // Ids start at 1 because 0 belongs to the player, so character k is built from the template at
  // index k - 1. Progress is reported after the record is complete.
  for (int k = 1; k <= total; ++k) {
    init_character(cache, k, cache.npc_tem_data[static_cast<std::size_t>(k - 1)]);
    if (progress) progress(k, total);
  }
  // The sums and head counts must be rebuilt first, as the averages are computed from nothing
  // else.
  index_character_average_value(cache);
  calculate_the_average_value_of_each_attribute_of_each_age_group(cache);
}

void init_character(Cache& cache, int character_id, const NpcTem& tem) {
  Character character;
  character.cid = character_id;
  character.name = tem.Name;
  character.sex = tem.Sex;
  character.adv = tem.AdvNpc;
  character.target_character_id = character_id;
  // The mother tongue arrives either as a number or as text. Empty text leaves the default of
  // Character in place, and text that cannot be converted becomes an error naming the template.
  if (const auto* number = std::get_if<long long>(&tem.MotherTongue)) {
    character.mother_tongue = static_cast<int>(*number);
  } else if (const auto& text = std::get<std::string>(tem.MotherTongue); !text.empty()) {
    try {
      character.mother_tongue = std::stoi(text);
    } catch (const std::exception&) {
      throw std::runtime_error("character template \"" + tem.Name + "\": mother tongue \"" + text +
                               "\" is no language id");
    }
  }
  character.age = get_age(tem.Age);
  character.weight_tem = tem.Weight;
  character.bodyfat_tem = tem.BodyFat;
  // The record must be in the table before init_attr runs, since that function finds it by id. An
  // existing record with the same id is replaced.
  character_data(cache)[character_id] = std::move(character);
  init_attr(cache, character_id);
}

// Expects a stored record with sex, age, mother tongue and template ids already set; at() throws
// for an unknown id. Height has to be settled before weight, because the weight is derived from
// the BMI and the current height.
void init_attr(Cache& cache, int character_id) {
  Character& character = character_data(cache).at(character_id);
  character.language[character.mother_tongue] = kMotherTongueExperience;
  character.birthday = get_rand_npc_birthday(character.age, game_time(cache));
  character.end_age = get_end_age(character.sex);
  character.height = get_height(character.sex, character.age);
  const double bmi = get_bmi(character.weight_tem);
  character.weight = get_weight(bmi, character.height.now_height);
  character.bodyfat = get_body_fat(character.sex, character.bodyfat_tem);
  for (const auto& [slot, clothing] : creator_suit(character.clothing_tem, character.sex))
    add_clothing_to_character(character, clothing);
  character.hit_point_max = get_max_hit_point(character.hit_point_tem);
  // Current health and stamina are copied from the maxima just drawn, so a character starts with
  // both full.
  character.hit_point = character.hit_point_max;
  character.mana_point_max = get_max_mana_point(character.mana_point_tem);
  character.mana_point = character.mana_point_max;
  // Values set before (the player's answers) stay; the draw is made for every row anyway so
  // that the number of draws does not depend on them.
  for (const auto& [nature_id, value] : get_random_nature())
    if (!character.nature.count(nature_id)) character.nature[nature_id] = value;
  init_class(cache, character);
}

// Ages below 7 or above kOldestPupilAge return with no classroom set and no roster touched. For
// the others the record and the roster are written together and must stay in agreement.
void init_class(Cache& cache, Character& character) {
  if (character.age < 7 || character.age > kOldestPupilAge) return;
  // The school year is the age minus 6: age 7 looks for "Classroom_1" and age 12 for
  // "Classroom_6". When several scenes share the tag, one of them is picked at random.
  const std::string tag = "Classroom_" + std::to_string(character.age - 6);
  auto rooms = place_data().find(tag);
  if (rooms == place_data().end() || rooms->second.empty())
    throw std::runtime_error("data/map: no scene is tagged \"" + tag + "\", so a pupil of age " +
                             std::to_string(character.age) + " has no classroom");
  character.classroom = rooms->second[random_index(rooms->second.size())];
  classroom_students_data(cache)[character.classroom].insert(character.cid);
}

OrderedMap<int, double> get_random_nature() {
  OrderedMap<int, double> nature;
  for (const auto& [nature_id, row] : game_data().config_nature) {
    // The closed interval [0, 100]: a draw in [0, 100 + ulp) clipped, so 100 can occur.
    nature[nature_id] = std::min(100.0, random_real(0, std::nextafter(100.0, 101.0)));
  }
  return nature;
}

// Sorting frees callers from the iteration order of the character table, so random draws,
// floating-point sums and ties between equal ages follow the ids.
std::vector<int> sorted_character_ids(const Cache& cache) {
  std::vector<int> ids;
  ids.reserve(character_data(cache).size());
  for (const auto& entry : character_data(cache)) ids.push_back(entry.first);
  std::sort(ids.begin(), ids.end());
  return ids;
}

void index_character_average_value(Cache& cache) {
  // All three tables are emptied first, so a repeated call recounts everyone instead of adding to
  // the old sums.
  cache.total_height_by_age.clear();
  cache.total_bodyfat_by_age.clear();
  cache.total_number_of_people_of_all_ages.clear();
  for (int id : sorted_character_ids(cache)) {
    const Character& character = character_data(cache).at(id);
    // An age that matches no age group is counted under group 0 rather than dropped.
    const int group = judge_age_group(character.age);
    cache.total_height_by_age[group][character.sex] += character.height.now_height;
    cache.total_bodyfat_by_age[group][character.sex] += character.bodyfat;
    cache.total_number_of_people_of_all_ages[group][character.sex] += 1;
  }
}

// The count cannot be 0, because an entry exists only once a character has been added to it.
// Heights of 150 and 160 in one group and sex give a sum of 310, a count of 2 and an average of
// 155.
void calculate_the_average_value_of_each_attribute_of_each_age_group(Cache& cache) {
  cache.average_height_by_age.clear();
  cache.average_bodyfat_by_age.clear();
  for (const auto& [group, by_sex] : cache.total_number_of_people_of_all_ages) {
    for (const auto& [sex, count] : by_sex) {
      cache.average_height_by_age[group][sex] = cache.total_height_by_age[group][sex] / count;
      cache.average_bodyfat_by_age[group][sex] = cache.total_bodyfat_by_age[group][sex] / count;
    }
  }
}

}  // namespace velmora
