#pragma once
// The two all-pairs tables every walk reads: the next step from any scene toward any other
// (`scene_path_edge`) and the total minutes of the whole walk (`scene_move_time`).
//
// They grow with the square of the number of scenes, so they are held as dense matrices
// over a scene index rather than as maps of maps of strings: a lookup is two hash look-ups
// of the paths (no string is built) and one array read, and the whole town costs a few
// megabytes. Hot loops resolve a scene to its index once and then read by index.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/text_key.h"
#include "core/world_fwd.h"

namespace velmora {

// Scene path strings numbered in the order they were given. A scene is found by its string
// or by its list of folder names alike, without joining the list into a string
// (core/text_key.h).
class SceneIndex {
 public:
  void reset(std::vector<std::string> scene_paths);
  int size() const { return static_cast<int>(names_.size()); }
  // -1 when the path is not a scene of the index.
  int find(std::string_view path_str) const;
  int find(const ScenePath& path) const;
  const std::string& name(int index) const { return names_[index]; }
  const ScenePath& path(int index) const { return paths_[index]; }
  const std::vector<std::string>& names() const { return names_; }

 private:
  std::vector<std::string> names_;
  std::vector<ScenePath> paths_;
  std::unordered_map<std::string, int, TextHash, TextEqual> ids_;
};

// from-scene -> to-scene -> (next scene path, minutes of that step).
class ScenePathEdgeTable {
 public:
  void reset(std::vector<std::string> scene_paths);
  const SceneIndex& index() const { return index_; }
  std::optional<std::pair<ScenePath, int>> find(std::string_view from, std::string_view to) const;
  std::optional<std::pair<ScenePath, int>> find(const ScenePath& from, const ScenePath& to) const;
  // The same step read in place: the next scene's path in the table (null when either scene is
  // unknown or no way is known) and the minutes. Walks start at nearly every other step of a
  // character, and this copies no path.
  struct Step {
    const ScenePath* next = nullptr;
    int minutes = 0;
  };
  Step step_toward(const ScenePath& from, const ScenePath& to) const;
  // The same towards a scene named by its text, which walkers mostly have: no path is built.
  Step step_toward(const ScenePath& from, std::string_view to) const;
  // By index: the next scene's index (-1 when there is no entry) and the minutes.
  int next_index(int from, int to) const { return next_[cell(from, to)]; }
  int minutes(int from, int to) const { return minutes_[cell(from, to)]; }
  void set(int from, int to, int next, int minutes);
  bool empty() const { return index_.size() == 0; }

 private:
  std::size_t cell(int from, int to) const { return static_cast<std::size_t>(from) * index_.size() + to; }
  // The step between two scene indexes, either of them -1 when its scene is unknown.
  Step step_at(int from, int to) const;
  static std::optional<std::pair<ScenePath, int>> copied(Step step);
  SceneIndex index_;
  std::vector<std::int32_t> next_;
  std::vector<std::int32_t> minutes_;
};

// from-scene -> to-scene -> total minutes of the walk.
class SceneMoveTimeTable {
 public:
  static constexpr std::int32_t kUnknown = -1;
  void reset(std::vector<std::string> scene_paths);
  const SceneIndex& index() const { return index_; }
  std::optional<int> find(std::string_view from, std::string_view to) const;
  std::int32_t get(int from, int to) const { return total_[cell(from, to)]; }
  void set(int from, int to, int minutes) { total_[cell(from, to)] = minutes; }
  bool empty() const { return index_.size() == 0; }

 private:
  std::size_t cell(int from, int to) const { return static_cast<std::size_t>(from) * index_.size() + to; }
  SceneIndex index_;
  std::vector<std::int32_t> total_;
};

// The process-wide tables, filled by init_map_data and read-only afterwards.
ScenePathEdgeTable& scene_path_edge();
SceneMoveTimeTable& scene_move_time();

// The next step for every ordered pair of different scenes of `scene_data(cache)`.
void build_scene_path_edge(const Cache& cache, ScenePathEdgeTable& table);
// Total minutes from `from` to `to`, filling `table` with every total met on the way.
// Returns nullopt when the next steps do not lead there (a missing step or a loop).
std::optional<int> calculate_total_travel_time(const ScenePathEdgeTable& edges, int from, int to,
                                               SceneMoveTimeTable& table);
// Every pair's total. Throws naming the first pair whose walk never arrives.
void build_scene_move_time(const ScenePathEdgeTable& edges, SceneMoveTimeTable& table);

// Build a table and write it to `file` as JSON (written to a temporary file, then renamed).
void init_scene_edge_path_data(const Cache& cache, const std::filesystem::path& file);
void init_move_time_data(const std::filesystem::path& file);

// The JSON files: ScenePath is {from: {to: [[next folders...], minutes]}}, MoveTime is
// {from: {to: minutes}}. Reading streams the file; an unknown scene or a malformed entry
// throws naming the file.
void write_scene_path_edge(const ScenePathEdgeTable& table, const std::filesystem::path& file);
void write_scene_move_time(const SceneMoveTimeTable& table, const std::filesystem::path& file);
void read_scene_path_edge(const std::filesystem::path& file, const std::vector<std::string>& scene_paths,
                          ScenePathEdgeTable& table);
void read_scene_move_time(const std::filesystem::path& file, const std::vector<std::string>& scene_paths,
                          SceneMoveTimeTable& table);

}  // namespace velmora
