/*
 * Reads the weighted name lists and keeps them as three process-wide regions: family names, boys'
 * and girls' names. Each list is checked entry by entry, then turned into a cumulative map and a
 * vector of its keys. The accessors hand out mutable references, and init_name_data assigns
 * through them, so the regions are empty until it has run.
 */
#include "data/name_tables.h"

#include <stdexcept>

#include "core/json_file.h"
#include "core/values.h"

namespace velmora {

namespace {

std::vector<std::pair<std::string, long long>> read_list(const std::filesystem::path& file,
                                                          const nlohmann::ordered_json& root,
                                                          const char* list) {
  const auto found = root.is_object() ? root.find(list) : root.end();
  // The object test comes first, so `found` is dereferenced only when the list exists.
  if (!root.is_object() || found == root.end() || !found->is_object())
    throw std::runtime_error(file.generic_string() + ": \"" + list +
                             "\" should be an object of name -> weight");
  std::vector<std::pair<std::string, long long>> weights;
  for (const auto& item : found->items()) {
    // A weight of 0 passes; -1 fails, and so does 2.0, which JSON parsing stores as a
    // floating-point number.
    if (!item.value().is_number_integer() || item.value().get<long long>() < 0)
      throw std::runtime_error(file.generic_string() + ": " + list + ": the weight of \"" +
                               item.key() + "\" is not a whole number of 0 or more");
    weights.emplace_back(item.key(), item.value().get<long long>());
  }
  // An empty list is refused here, so a region is never built from no names.
  if (weights.empty())
    throw std::runtime_error(file.generic_string() + ": \"" + list + "\" holds no names");
  return weights;
}

}  // namespace

NameRegion& family_region() {
  static NameRegion region;
  return region;
}

NameRegion& boys_region() {
  static NameRegion region;
  return region;
}

NameRegion& girls_region() {
  static NameRegion region;
  return region;
}

NameRegion make_name_region(const std::vector<std::pair<std::string, long long>>& weights) {
  NameRegion region;
  region.region_list = get_region_list(weights);
  // A std::map iterates in key order, which gives the vector the ascending order its range look-up
  // needs.
  for (const auto& entry : region.region_list) region.region_int_list.push_back(entry.first);
  return region;
}

void init_name_data(const std::filesystem::path& data_folder) {
  const auto given_file = data_folder / "NameIndex.json";
  const auto family_file = data_folder / "FamilyIndex.json";
  // Both files are checked before any region is assigned, so a missing one leaves all three
  // unchanged.
  for (const auto& file : {given_file, family_file})
    if (!std::filesystem::is_regular_file(file))
      throw std::runtime_error(file.generic_string() + ": file is missing");
  const auto given = load_json(given_file);
  const auto family = load_json(family_file);
  boys_region() = make_name_region(read_list(given_file, given, "Boys"));
  girls_region() = make_name_region(read_list(given_file, given, "Girls"));
  family_region() = make_name_region(read_list(family_file, family, "FamilyNameList"));
}

}  // namespace velmora
