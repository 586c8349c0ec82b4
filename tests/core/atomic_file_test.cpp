// The game's one file writer: a file is replaced whole or not at all, and a fault names it.
#include "core/atomic_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace velmora {
namespace {

using velmora::test::TempFolder;

// Binary mode keeps the bytes unchanged for an exact comparison. A file that cannot be opened
// reads as an empty string.
std::string read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// What the folder holds, so that a temporary file left beside the target shows.
std::vector<std::string> names_in(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(AtomicFile, ReplacesTheFileOnlyOnCommit) {
  TempFolder folder;
  const std::filesystem::path file = folder.write("config.ini", "old");
  {
    // The inner block destroys the writer without a commit. The old content must survive, and the
    // unfinished bytes must not stay behind in the folder.
    AtomicFileWriter abandoned(file);
    abandoned.write("half a file");
  }
  EXPECT_EQ(read(file), "old");
  EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"config.ini"});

  // Large enough that the content will not pass through in one small buffer; the two pieces must
  // still arrive complete and in order.
  const std::string big(300000, 'x');
  AtomicFileWriter writer(file);
  writer.write("new ");
  writer.write(big);
  writer.commit();
  EXPECT_EQ(read(file), "new " + big);
  EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"config.ini"});
}

TEST(AtomicFile, AFaultNamesTheFileAndLeavesNothingBehind) {
  TempFolder folder;
  std::filesystem::create_directories(folder.path() / "a folder");
  struct Case {
    const char* what;
    std::filesystem::path file;
    const char* says;
  };
  // The two faults strike at different stages. Without the parent folder nothing can be written at
  // all, whereas a folder in the target's place is noticed only when the finished bytes are to
  // replace it.
  const Case cases[] = {
      {"no such folder", folder.path() / "missing" / "config.ini", "cannot be written"},
      {"a folder where the file should be", folder.path() / "a folder", "cannot be replaced"},
  };
  for (const Case& c : cases) {
    try {
      write_file_atomically(c.file, "bytes");
      ADD_FAILURE() << c.what << ": written";
    } catch (const FileWriteError& error) {
      const std::string message = error.what();
      // rfind() with position 0 tests for a prefix. The reason that follows the last colon is left
      // open.
      EXPECT_EQ(message.rfind(c.file.string() + ": " + c.says + ": ", 0), 0u) << c.what << ": " << message;
    }
  }
  EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"a folder"}) << "no temporary file is left";
}

}  // namespace
}  // namespace velmora
