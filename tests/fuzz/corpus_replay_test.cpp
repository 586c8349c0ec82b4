// The seed corpora of the fuzz targets, replayed through the parsers as plain unit tests, so
// that every finding of a fuzzing run stays fixed: its input is kept in the corpus.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "support/build_paths.h"
#include "targets.h"

namespace velmora {

namespace fuzz {
// The test log names a target instead of dumping its bytes.
void PrintTo(const TargetEntry& entry, std::ostream* out) { *out << entry.name; }
}  // namespace fuzz

namespace {

namespace fs = std::filesystem;

const fs::path corpus_root = fs::path(VELMORA_SOURCE_DIR) / "fuzz" / "corpus";

// Reproducers of faults in the map cache readers that the rewrite of those readers fixes;
// until it is merged they are kept here but not replayed (see MapCacheReaderReproducers).
constexpr const char* awaiting_reader_fix = "awaiting-reader-fix";

std::vector<fs::path> corpus_files(const fs::path& folder, bool include_awaiting) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    const bool awaiting = entry.path().parent_path().filename() == awaiting_reader_fix;
    if (awaiting == include_awaiting) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string bytes_of(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void replay(fuzz::Target target, const fs::path& file) {
  const std::string bytes = bytes_of(file);
  try {
    target(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  } catch (const fuzz::Finding& finding) {
    ADD_FAILURE() << file.string() << ": " << finding.what;
  } catch (const std::exception& error) {
    ADD_FAILURE() << file.string() << ": escaped the reader: " << error.what();
  }
}

class SeedCorpus : public ::testing::TestWithParam<fuzz::TargetEntry> {};

TEST_P(SeedCorpus, EveryInputIsReadOrRefusedNamingTheFile) {
  const fuzz::TargetEntry& target = GetParam();
  const fs::path folder = corpus_root / target.name;
  ASSERT_TRUE(fs::is_directory(folder)) << folder;
  const std::vector<fs::path> files = corpus_files(folder, false);
  ASSERT_FALSE(files.empty()) << "no seeds in " << folder;
  // Broken JSON files are named on standard output; keep the test log readable.
  std::streambuf* console = std::cout.rdbuf(nullptr);
  for (const fs::path& file : files) replay(target.run, file);
  std::cout.rdbuf(console);
}

INSTANTIATE_TEST_SUITE_P(Parsers, SeedCorpus, ::testing::ValuesIn(fuzz::all_targets()),
                         [](const auto& info) { return std::string(info.param.name); });

// Inputs that once broke the map cache readers (numbers read without a type check); the
// readers now refuse each of them naming the file.
TEST(MapCacheReaderReproducers, AreRefusedNamingTheFile) {
  const fs::path folder = corpus_root / "map_cache" / awaiting_reader_fix;
  ASSERT_TRUE(fs::is_directory(folder)) << folder;
  std::streambuf* console = std::cout.rdbuf(nullptr);
  for (const fs::path& file : corpus_files(folder, true)) replay(fuzz::map_cache, file);
  std::cout.rdbuf(console);
}

}  // namespace

}  // namespace velmora
