// The name files: data/NameIndex.json ("Boys", "Girls": given name -> weight) and
// data/FamilyIndex.json ("FamilyNameList": family name -> weight), whole-number weights,
// and enough different full names for the generated population.
#include <algorithm>
#include <unordered_set>

#include "core/json_file.h"
#include "data/check_families.h"
#include "data/check_rows.h"

namespace velmora::check {

namespace {

using Weights = std::vector<std::pair<std::string, long long>>;

struct NameFile {
  std::string file;
  Json root;
  bool readable = false;
};

NameFile open_name_file(const DataCheckInput& input, const char* name, DataProblems& out) {
  const std::filesystem::path path = input.data_folder / name;
  NameFile result{path.generic_string(), Json(), false};
  if (!std::filesystem::is_regular_file(path)) {
    out.push_back({result.file, "", std::nullopt, "", "file is missing"});
    return result;
  }
  result.root = load_json(path);
  result.readable = result.root.is_object();
  if (!result.readable) {
    out.push_back({result.file, "", std::nullopt, "", "the top level is not an object (is the file valid JSON?)"});
  }
  return result;
}

// The names of one list with their weights; a name with a bad weight is reported and left out.
Weights read_weights(const NameFile& names, const char* list, DataProblems& out) {
  Weights weights;
  if (!names.readable) return weights;
  const auto found = names.root.find(list);
  if (found == names.root.end() || !found->is_object()) {
    out.push_back({names.file, list, std::nullopt, "",
                   found == names.root.end() ? "list is missing"
                                             : "should be an object of name -> weight"});
    return weights;
  }
  for (const auto& item : found->items()) {
    const Json& weight = item.value();
    if (!weight.is_number_integer() || weight.get<long long>() < 0) {
      out.push_back({names.file, list, std::nullopt, "",
                     "weight of \"" + item.key() + "\" should be a whole number 0 or more, not " +
                         detail::describe_json(weight)});
      continue;
    }
    weights.emplace_back(item.key(), weight.get<long long>());
  }
  return weights;
}

// The names a cumulative draw can reach: a weight of 0 is never drawn, and the boys' draw
// stops below the largest running sum, so the heaviest boy's name never comes up.
std::vector<std::string> drawable(Weights weights, bool drop_heaviest) {
  std::stable_sort(weights.begin(), weights.end(),
                   [](const auto& a, const auto& b) { return a.second < b.second; });
  std::vector<std::string> names;
  for (const auto& [name, weight] : weights) {
    if (weight > 0) names.push_back(name);
  }
  if (drop_heaviest && !names.empty()) names.pop_back();
  return names;
}

std::size_t full_names(const std::vector<std::string>& families,
                       const std::vector<std::string>& given, std::size_t enough) {
  std::unordered_set<std::string> seen;
  for (const std::string& family : families) {
    for (const std::string& name : given) {
      seen.insert(family + name);
      if (seen.size() >= enough) return seen.size();
    }
  }
  return seen.size();
}

}  // namespace

void name_files(const DataCheckInput& input, DataProblems& out) {
  const NameFile given = open_name_file(input, "NameIndex.json", out);
  const NameFile family = open_name_file(input, "FamilyIndex.json", out);
  const Weights boys = read_weights(given, "Boys", out);
  const Weights girls = read_weights(given, "Girls", out);
  const Weights families = read_weights(family, "FamilyNameList", out);
  if (!given.readable || !family.readable) return;

  // Generation may draw every character with one sex, so each list alone must give every
  // character its own name, or drawing names would never end.
  const std::size_t needed = static_cast<std::size_t>(std::max(input.random_npc_max, 0));
  const std::vector<std::string> family_names = drawable(families, false);
  const struct {
    const char* list;
    const char* who;
    std::vector<std::string> names;
  } sexes[] = {{"Boys", "boys", drawable(boys, true)}, {"Girls", "girls", drawable(girls, false)}};
  for (const auto& sex : sexes) {
    const std::size_t count = full_names(family_names, sex.names, needed);
    if (count >= needed) continue;
    out.push_back({given.file, sex.list, std::nullopt, "",
                   "only " + std::to_string(count) + " different full names can be drawn for " +
                       sex.who + ", " + std::to_string(needed) +
                       " characters need names of their own (random_npc_max)"});
  }
}

}  // namespace velmora::check
