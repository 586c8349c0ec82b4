// Reading and writing the two navigation tables as JSON. The files hold one entry per ordered
// pair of scenes, hundreds of thousands for the whole town, so they are written as a stream
// and read with an event parser straight into the matrices, never as a document tree.
//
// The readers trust nothing: the matrices are only sized once the file is long enough to hold
// an entry for every pair of the scenes it is read against (so a damaged scene list cannot ask
// for gigabytes), every number must be a whole number of minutes that fits, and every ordered
// pair of different scenes must appear exactly once. Any fault throws naming the file, and the
// start-up rebuilds the caches.
#include <climits>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/atomic_file.h"
#include "world/navigation_tables.h"

namespace velmora {

namespace {

std::string quoted(const std::string& text) { return nlohmann::json(text).dump(); }

std::vector<std::string> quoted_names(const SceneIndex& index) {
  std::vector<std::string> names;
  names.reserve(index.size());
  for (int i = 0; i < index.size(); ++i) names.push_back(quoted(index.name(i)));
  return names;
}

// Event handler base: every event it does not expect is a format error of the file.
class TableReader : public nlohmann::json_sax<nlohmann::json> {
 public:
  TableReader(const std::filesystem::path& file, const std::vector<std::string>& scene_paths)
      : file_(file.string()) {
    index_.reset(scene_paths);
  }

  bool null() override { return fail("unexpected null"); }
  bool boolean(bool) override { return fail("unexpected true/false"); }
  bool number_integer(number_integer_t value) override { return number(static_cast<long long>(value)); }
  bool number_unsigned(number_unsigned_t value) override {
    if (value > static_cast<number_unsigned_t>(LLONG_MAX)) return fail("minutes out of range");
    return number(static_cast<long long>(value));
  }
  bool number_float(number_float_t, const string_t&) override { return fail("minutes must be whole numbers"); }
  bool binary(binary_t&) override { return fail("unexpected binary value"); }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
    throw std::runtime_error(file_ + ": not valid JSON (at byte " + std::to_string(position) + ")");
  }
  bool start_object(std::size_t) override {
    ++depth_;
    if (depth_ > 2) return fail("unexpected object");
    return true;
  }
  bool end_object() override {
    --depth_;
    return true;
  }
  bool key(string_t& key) override {
    int scene = index_.find(key);
    if (scene < 0) return fail("unknown scene \"" + key + "\"");
    (depth_ == 1 ? from_ : to_) = scene;
    if (depth_ == 2 && from_ == to_) return fail("a walk from \"" + key + "\" to itself");
    return true;
  }

  // After the whole file: every ordered pair of different scenes was there once.
  void expect_complete() const {
    const std::uint64_t scenes = static_cast<std::uint64_t>(index_.size());
    const std::uint64_t pairs = scenes * (scenes > 0 ? scenes - 1 : 0);
    if (entries_ != pairs)
      throw std::runtime_error(file_ + ": " + std::to_string(entries_) + " entries for " +
                               std::to_string(pairs) + " pairs of scenes");
  }

 protected:
  virtual bool number(long long value) = 0;
  bool fail(const std::string& problem) { throw std::runtime_error(file_ + ": " + problem); }
  bool minutes_fit(long long value) const { return value >= 0 && value <= INT_MAX; }

  std::string file_;
  SceneIndex index_;
  int depth_ = 0;
  int from_ = -1;
  int to_ = -1;
  std::uint64_t entries_ = 0;
};

class ScenePathReader : public TableReader {
 public:
  ScenePathReader(const std::filesystem::path& file, const std::vector<std::string>& scene_paths,
                  ScenePathEdgeTable& table)
      : TableReader(file, scene_paths), table_(table) {}

  bool start_array(std::size_t) override {
    ++depth_;
    if (depth_ == 3) {
      next_.clear();
      minutes_ = -1;
    } else if (depth_ != 4) {
      return fail("unexpected array");
    }
    return true;
  }
  bool end_array() override {
    if (depth_ == 3) {
      int next = table_.index().find(next_);
      if (next < 0) return fail("unknown next scene \"" + next_ + "\"");
      if (minutes_ < 0) return fail("entry without minutes");
      if (table_.next_index(from_, to_) >= 0) return fail("a pair of scenes given twice");
      table_.set(from_, to_, next, static_cast<int>(minutes_));
      ++entries_;
    }
    --depth_;
    return true;
  }
  bool string(string_t& text) override {
    if (depth_ != 4) return fail("unexpected text \"" + text + "\"");
    if (!next_.empty()) next_ += '/';
    next_ += text;
    return true;
  }

 protected:
  bool number(long long value) override {
    if (depth_ != 3 || minutes_ >= 0) return fail("malformed entry");
    if (!minutes_fit(value)) return fail("minutes out of range");
    minutes_ = value;
    return true;
  }

 private:
  ScenePathEdgeTable& table_;
  std::string next_;
  long long minutes_ = -1;
};

class MoveTimeReader : public TableReader {
 public:
  MoveTimeReader(const std::filesystem::path& file, const std::vector<std::string>& scene_paths,
                 SceneMoveTimeTable& table)
      : TableReader(file, scene_paths), table_(table) {}

  bool start_array(std::size_t) override { return fail("unexpected array"); }
  bool end_array() override { return fail("unexpected array"); }
  bool string(string_t& text) override { return fail("unexpected text \"" + text + "\""); }

 protected:
  bool number(long long value) override {
    if (depth_ != 2) return fail("malformed entry");
    if (!minutes_fit(value)) return fail("minutes out of range");
    if (table_.get(from_, to_) >= 0) return fail("a pair of scenes given twice");
    table_.set(from_, to_, static_cast<int>(value));
    ++entries_;
    return true;
  }

 private:
  SceneMoveTimeTable& table_;
};

template <class Reader>
void parse_table(const std::filesystem::path& file, Reader& reader) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  nlohmann::json::sax_parse(in, &reader);
  reader.expect_complete();
}

// Refuses, before any table is sized, a file too short to hold one entry of at least
// `entry_bytes` for every ordered pair of `scenes`: the table costs eight bytes a pair, so
// its size stays within a small multiple of the file that claims to fill it.
void expect_room_for_pairs(const std::filesystem::path& file, std::size_t scenes, std::uintmax_t entry_bytes) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) throw std::runtime_error(file.string() + ": cannot be read");
  const std::uintmax_t pairs = static_cast<std::uintmax_t>(scenes) * (scenes > 0 ? scenes - 1 : 0);
  if (pairs > 0 && size / pairs < entry_bytes)
    throw std::runtime_error(file.string() + ": too short for " + std::to_string(scenes) + " scenes");
}

// The shortest entries the writer can make: "0":[["0"],0], and "0":0, with their commas.
constexpr std::uintmax_t kShortestStepEntry = 14;
constexpr std::uintmax_t kShortestTimeEntry = 6;

}  // namespace

// Writes {"from": {"to": <cell>, ...}, ...} for every scene pair that has a cell;
// `write_cell(from, to, out)` returns false for a pair without one.
template <class CellWriter>
void write_pair_table(const SceneIndex& index, const std::filesystem::path& file,
                      CellWriter write_cell) {
  const std::vector<std::string> names = quoted_names(index);
  AtomicFileWriter writer(file);
  // One scene's row at a time: the whole table would be tens of megabytes in memory.
  std::string row;
  std::ostringstream cell;
  writer.write("{");
  for (int from = 0; from < index.size(); ++from) {
    row.clear();
    if (from > 0) row += ',';
    row += names[from];
    row += ":{";
    bool first = true;
    for (int to = 0; to < index.size(); ++to) {
      cell.str({});
      if (!write_cell(from, to, cell)) continue;
      if (!first) row += ',';
      first = false;
      row += names[to];
      row += ':';
      row += cell.view();
    }
    row += '}';
    writer.write(row);
  }
  writer.write("}\n");
  writer.commit();
}

void write_scene_path_edge(const ScenePathEdgeTable& table, const std::filesystem::path& file) {
  const SceneIndex& index = table.index();
  // The next scene as a JSON array of folder names, once per scene.
  std::vector<std::string> lists;
  lists.reserve(index.size());
  for (int i = 0; i < index.size(); ++i) lists.push_back(nlohmann::json(index.path(i)).dump());
  write_pair_table(index, file, [&](int from, int to, std::ostream& out) {
    const int next = table.next_index(from, to);
    if (next < 0) return false;
    out << '[' << lists[next] << ',' << table.minutes(from, to) << ']';
    return true;
  });
}

void write_scene_move_time(const SceneMoveTimeTable& table, const std::filesystem::path& file) {
  write_pair_table(table.index(), file, [&](int from, int to, std::ostream& out) {
    const std::int32_t total = table.get(from, to);
    if (total < 0) return false;
    out << total;
    return true;
  });
}

void read_scene_path_edge(const std::filesystem::path& file, const std::vector<std::string>& scene_paths,
                          ScenePathEdgeTable& table) {
  expect_room_for_pairs(file, scene_paths.size(), kShortestStepEntry - 1);
  table.reset(scene_paths);
  ScenePathReader reader(file, scene_paths, table);
  parse_table(file, reader);
}

void read_scene_move_time(const std::filesystem::path& file, const std::vector<std::string>& scene_paths,
                          SceneMoveTimeTable& table) {
  expect_room_for_pairs(file, scene_paths.size(), kShortestTimeEntry - 1);
  table.reset(scene_paths);
  MoveTimeReader reader(file, scene_paths, table);
  parse_table(file, reader);
}

}  // namespace velmora
