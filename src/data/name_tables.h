#pragma once
// The name weight tables that character generation draws full names from: cumulative
// weight -> name, and the cumulative weights in ascending order for the range look-up.
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

struct NameRegion {
  std::map<long long, std::string> region_list;  // cumulative weight -> name
  std::vector<long long> region_int_list;        // its keys, ascending
};

NameRegion& family_region();
NameRegion& boys_region();
NameRegion& girls_region();

// Builds a table from name -> weight entries in file order (see get_region_list).
NameRegion make_name_region(const std::vector<std::pair<std::string, long long>>& weights);

// Reads data/NameIndex.json ("Boys", "Girls") and data/FamilyIndex.json ("FamilyNameList").
// Throws std::runtime_error naming the file for a missing file, a missing list or a weight
// that is not a whole number of 0 or more.
void init_name_data(const std::filesystem::path& data_folder = "data");

}  // namespace velmora
