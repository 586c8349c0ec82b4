/*
 * Writes small JSON files into a temporary folder and checks what load_json makes of them. Sound
 * text comes back as an ordered value, broken text as an empty array with one console line, and a
 * missing file as an exception.
 */
#include "core/json_file.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace velmora {
namespace {

using velmora::test::TempFolder;

TEST(LoadJson, SkipsAByteOrderMarkAndKeepsMemberOrder) {
  TempFolder folder;
  const std::string text = R"({"z": 1, "a": ["中文", 2.5], "m": {"k": null}})";
  auto plain = load_json(folder.write("plain.json", text));
  auto marked = load_json(folder.write("marked.json", "\xEF\xBB\xBF" + text));
  EXPECT_EQ(plain, marked);
  // The dump puts "z" before "a", which a value with sorted members could not do.
  EXPECT_EQ(plain.dump(), R"({"z":1,"a":["中文",2.5],"m":{"k":null}})");
}

TEST(LoadJson, BrokenFileLoadsEmptyWithOneConsoleLine) {
  TempFolder folder;
  const std::vector<std::pair<const char*, std::string>> broken = {
      {"truncated", R"({"a": [1, 2)"},
      {"empty file", ""},
      {"only a byte-order mark", "\xEF\xBB\xBF"},
      {"invalid UTF-8 in a string", "[\"\xff\"]"},
      {"trailing garbage", "[1] x"},
      // Valid JSON text, but no double holds it: the parser's own range error must not
      // escape without the file's name.
      {"number beyond a double", R"({"a": 1e400})"},
      {"negative number beyond a double", "[-1e400]"},
  };
  for (const auto& [name, bytes] : broken) {
    auto file = folder.write("broken.json", bytes);
    ::testing::internal::CaptureStdout();
    auto value = load_json(file);
    // The capture ends before the checks, since a failed check prints to stdout too and its
    // message would otherwise be swallowed.
    std::string console = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(value, nlohmann::ordered_json::array()) << name;
    EXPECT_EQ(console, file.string() + "  无法读取，文件可能不符合json格式\n") << name;
  }
}

TEST(LoadJson, MissingFileIsAnErrorNamingIt) {
  TempFolder folder;
  auto missing = folder.path() / "absent.json";
  try {
    load_json(missing);
    FAIL() << "no error for a missing file";
  } catch (const std::runtime_error& error) {
    // An exception of a type not derived from std::runtime_error would pass this handler and fail
    // the test.
    EXPECT_NE(std::string(error.what()).find(missing.string()), std::string::npos);
  }
}

}  // namespace
}  // namespace velmora
