/*
 * Builds a small temporary folder tree for each test and checks which folder find_game_root picks
 * as the root. The search gets a working folder, the executable's folder and a data path relative
 * to the latter, and its result is empty when neither place leads to data/data.json.
 */
#include "core/game_folder.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using velmora::test::TempFolder;

// An installed tree (bin/velmora, share/velmora/data) and a checkout-like folder.
class GameRootSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.write("prefix/share/velmora/data/data.json", "{}");
    fs::create_directories(folder_.path() / "prefix" / "bin");
    folder_.write("checkout/data/data.json", "{}");
    fs::create_directories(folder_.path() / "home");
  }
  fs::path at(const char* relative) const { return folder_.path() / relative; }
  TempFolder folder_;
};

TEST_F(GameRootSearch, AWorkingFolderWithDataWinsOverTheInstalledData) {
  EXPECT_EQ(find_game_root(at("checkout"), at("prefix/bin"), "../share/velmora"), at("checkout"));
}

TEST_F(GameRootSearch, AnInstalledGameStartedAnywhereFindsTheDataBesideItsExecutable) {
  const auto root = find_game_root(at("home"), at("prefix/bin"), "../share/velmora");
  ASSERT_TRUE(root);
  // Paths compare by their text, so the result must come back with the ".." folded away:
  // "prefix/bin/../share/velmora" would not equal "prefix/share/velmora".
  EXPECT_EQ(*root, at("prefix/share/velmora"));
}

TEST_F(GameRootSearch, NoDataAnywhereFindsNothing) {
  EXPECT_FALSE(find_game_root(at("home"), at("home"), "../share/velmora"));
  EXPECT_FALSE(find_game_root(at("home"), fs::path(), "../share/velmora"));
}

}  // namespace
}  // namespace velmora
