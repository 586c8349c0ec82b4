// The game data we ship loads and passes every check.
#include <gtest/gtest.h>

#include <sstream>

#include "app/registration.h"
#include "data/data_check.h"
#include "data/game_data.h"
#include "support/build_paths.h"

namespace velmora {
namespace {

TEST(ShippedData, LoadsAndPassesTheChecker) {
  const std::filesystem::path folder = std::filesystem::path(VELMORA_SOURCE_DIR) / "data";
  if (!std::filesystem::exists(folder / "data.json")) GTEST_SKIP() << "no data/data.json yet";
  EXPECT_NO_THROW(init_game_data(folder / "data.json"));
  std::ostringstream problems;
  EXPECT_EQ(run_data_check(folder, problems, all_data_checks()), 0) << problems.str();
}

}  // namespace
}  // namespace velmora
