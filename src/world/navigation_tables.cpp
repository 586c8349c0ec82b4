/*
 * Fills two all-pairs tables in two passes: first the single next step for every ordered pair of
 * different scenes, asked from the map moves, then the total minutes, found by following those
 * steps and adding them up. Both tables number the scenes alike, since the second is reset with
 * the names of the first, so one index pair addresses the same walk in both. The init functions
 * work on the process-wide tables, so the step table has to be filled before the totals are built
 * from it.
 */
#include "world/navigation_tables.h"

#include <stdexcept>

#include "core/atomic_file.h"
#include "core/place_records.h"
#include "core/world_tables.h"
#include "world/map_move.h"
#include "world/map_path.h"

namespace velmora {

// Position in `scene_paths` becomes the scene's number. A name given twice keeps its first number
// in `ids_`, because emplace does not overwrite.
void SceneIndex::reset(std::vector<std::string> scene_paths) {
  names_ = std::move(scene_paths);
  paths_.clear();
  ids_.clear();
  paths_.reserve(names_.size());
  for (std::size_t i = 0; i < names_.size(); ++i) {
    paths_.push_back(get_map_system_path_for_str(names_[i]));
    ids_.emplace(names_[i], static_cast<int>(i));
  }
}

int SceneIndex::find(std::string_view path_str) const {
  const auto it = ids_.find(path_str);
  return it == ids_.end() ? -1 : it->second;
}

int SceneIndex::find(const ScenePath& path) const {
  const auto it = ids_.find(path);
  return it == ids_.end() ? -1 : it->second;
}

void ScenePathEdgeTable::reset(std::vector<std::string> scene_paths) {
  index_.reset(std::move(scene_paths));
  // Widened before multiplying, as the square of the scene count can pass the range of int. With 3
  // scenes there are 9 cells, and the pair (1, 2) lies in cell 1 * 3 + 2 = 5.
  std::size_t cells = static_cast<std::size_t>(index_.size()) * index_.size();
  next_.assign(cells, -1);
  minutes_.assign(cells, 0);
}

ScenePathEdgeTable::Step ScenePathEdgeTable::step_at(int from, int to) const {
  // Checked before any cell is computed: -1 cast to size_t would wrap to a huge offset.
  if (from < 0 || to < 0) return {};
  const int next = next_index(from, to);
  if (next < 0) return {};
  // The pointer leads into the index's own paths, so it holds only until the table is reset.
  return {&index_.path(next), minutes(from, to)};
}

std::optional<std::pair<ScenePath, int>> ScenePathEdgeTable::copied(Step step) {
  if (step.next == nullptr) return std::nullopt;
  return std::make_pair(*step.next, step.minutes);
}

std::optional<std::pair<ScenePath, int>> ScenePathEdgeTable::find(std::string_view from,
                                                                  std::string_view to) const {
  return copied(step_at(index_.find(from), index_.find(to)));
}

std::optional<std::pair<ScenePath, int>> ScenePathEdgeTable::find(const ScenePath& from,
                                                                  const ScenePath& to) const {
  return copied(step_toward(from, to));
}

ScenePathEdgeTable::Step ScenePathEdgeTable::step_toward(const ScenePath& from, const ScenePath& to) const {
  return step_at(index_.find(from), index_.find(to));
}

ScenePathEdgeTable::Step ScenePathEdgeTable::step_toward(const ScenePath& from, std::string_view to) const {
  return step_at(index_.find(from), index_.find(to));
}

void ScenePathEdgeTable::set(int from, int to, int next, int minutes) {
  next_[cell(from, to)] = next;
  minutes_[cell(from, to)] = minutes;
}

void SceneMoveTimeTable::reset(std::vector<std::string> scene_paths) {
  index_.reset(std::move(scene_paths));
  // The fill must be negative, since 0 minutes would read as a known total.
  total_.assign(static_cast<std::size_t>(index_.size()) * index_.size(), kUnknown);
}

std::optional<int> SceneMoveTimeTable::find(std::string_view from, std::string_view to) const {
  int from_index = index_.find(from);
  int to_index = index_.find(to);
  if (from_index < 0 || to_index < 0) return std::nullopt;
  std::int32_t total = get(from_index, to_index);
  // Covers unknown totals and pairs marked as having no walk alike.
  if (total < 0) return std::nullopt;
  return total;
}

ScenePathEdgeTable& scene_path_edge() {
  static ScenePathEdgeTable table;
  return table;
}

SceneMoveTimeTable& scene_move_time() {
  static SceneMoveTimeTable table;
  return table;
}

namespace {

std::vector<std::string> scene_keys(const Cache& cache) {
  std::vector<std::string> keys;
  keys.reserve(scene_data(cache).size());
  for (const auto& [path, scene] : scene_data(cache)) keys.push_back(path);
  return keys;
}

}  // namespace

void build_scene_path_edge(const Cache& cache, ScenePathEdgeTable& table) {
  table.reset(scene_keys(cache));
  const SceneIndex& index = table.index();
  for (int from = 0; from < index.size(); ++from) {
    const ScenePath& from_path = index.path(from);
    for (int to = 0; to < index.size(); ++to) {
      if (from == to) continue;
      const ScenePath& to_path = index.path(to);
      MoveStep step;
      if (judge_scene_affiliation(from_path, to_path) == "common") {
        // Siblings differ only in their last element, so one map answers: from "1/3/1" to "1/3/2"
        // is node "1" to node "2" of map "1/3". Pairs with different parents, or with one path
        // inside the other, take the other branch.
        ScenePath map_path(from_path.begin(), from_path.end() - 1);
        step = identical_map_move(cache, map_path, from_path.back(), to_path.back());
      } else {
        step = difference_map_move(cache, from_path, to_path);
      }
      if (step.next_scene.empty()) continue;  // no step: the walk checker reports it
      // A next scene missing from the index is stored as -1, which reads the same as no step.
      table.set(from, to, index.find(step.next_scene), step.minutes);
    }
  }
}

namespace {

// Marks a pair whose walk was found not to arrive, so later walks through it fail at once.
constexpr std::int32_t kNoWalk = -2;

// Follows the steps recursively towards a fixed `to` and records a result for each pair on the way
// back. If A leads to B in 2 minutes and B to C in 3, asking for A to C stores 2, 3 and 5, so
// later walks through B end at the first lookup.
std::optional<int> travel(const ScenePathEdgeTable& edges, int from, int to, SceneMoveTimeTable& table,
                          int depth) {
  std::int32_t known = table.get(from, to);
  if (known >= 0) return known;
  if (known == kNoWalk) return std::nullopt;
  int next = edges.next_index(from, to);
  // A walk longer than the number of scenes visits some scene twice: it never arrives.
  if (next < 0 || depth > edges.index().size()) {
    table.set(from, to, kNoWalk);
    return std::nullopt;
  }
  int minutes = edges.minutes(from, to);
  if (next == to) {
    table.set(from, to, minutes);
    return minutes;
  }
  // One step is already a whole walk to `next`, so its minutes serve as that pair's total. A known
  // total stays; a negative mark gives way.
  if (table.get(from, next) < 0) table.set(from, next, minutes);
  std::optional<int> rest = travel(edges, next, to, table, depth + 1);
  if (!rest) {
    // The failure spreads back to every pair on this chain, as they all depend on the same
    // remaining walk.
    table.set(from, to, kNoWalk);
    return std::nullopt;
  }
  table.set(from, to, minutes + *rest);
  return minutes + *rest;
}

}  // namespace

std::optional<int> calculate_total_travel_time(const ScenePathEdgeTable& edges, int from, int to,
                                               SceneMoveTimeTable& table) {
  return travel(edges, from, to, table, 0);
}

void build_scene_move_time(const ScenePathEdgeTable& edges, SceneMoveTimeTable& table) {
  table.reset(edges.index().names());
  const SceneIndex& index = edges.index();
  for (int from = 0; from < index.size(); ++from)
    for (int to = 0; to < index.size(); ++to) {
      // The diagonal has no step and stays unknown; following it would count as a failed walk.
      if (from == to) continue;
      if (!calculate_total_travel_time(edges, from, to, table))
        throw std::runtime_error("map data: no walk leads from \"" + index.name(from) + "\" to \"" +
                                 index.name(to) + "\"");
    }
}

void init_scene_edge_path_data(const Cache& cache, const std::filesystem::path& file) {
  build_scene_path_edge(cache, scene_path_edge());
  write_scene_path_edge(scene_path_edge(), file);
}

void init_move_time_data(const std::filesystem::path& file) {
  // Throws before the file is written when some walk never arrives.
  build_scene_move_time(scene_path_edge(), scene_move_time());
  write_scene_move_time(scene_move_time(), file);
}

}  // namespace velmora
