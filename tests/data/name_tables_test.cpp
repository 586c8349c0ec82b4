/*
 * Checks how name weights become cumulative tables and how the name files fill them.
 * make_name_region keys each name by the running sum of the sorted weights and keeps the same sums
 * as a list. init_name_data builds the boys, girls and family regions from a folder and throws
 * when a weight is not acceptable.
 */
#include "data/name_tables.h"

#include <gtest/gtest.h>

#include "support/build_paths.h"
#include "support/temp_home.h"

namespace velmora {
namespace {

TEST(NameTables, CumulativeWeightsInWeightOrderWithZeroWeightsDisplacingTheirNeighbour) {
  const NameRegion region = make_name_region({{"伟", 3}, {"强", 0}, {"军", 1}, {"涛", 0}});
  // Sorted by weight: 强 0, 涛 0, 军 1, 伟 3 -> sums 0, 0, 1, 4; 涛 replaces 强 at 0.
  const std::map<long long, std::string> expected = {{0, "涛"}, {1, "军"}, {4, "伟"}};
  EXPECT_EQ(region.region_list, expected);
  EXPECT_EQ(region.region_int_list, (std::vector<long long>{0, 1, 4}));
}

TEST(NameTables, LoadsTheShippedFilesAndRefusesBadWeightsNamingTheFile) {
  init_name_data(std::filesystem::path(VELMORA_SOURCE_DIR) / "data");
  EXPECT_GT(boys_region().region_int_list.size(), 1u);
  EXPECT_GT(girls_region().region_int_list.size(), 1u);
  EXPECT_GT(family_region().region_int_list.size(), 1u);

  test::TempHome home;
  // Only 1.5 is unacceptable; the other weights are whole, so the error must name this file.
  test::write_text("data/NameIndex.json", R"({"Boys": {"伟": 1.5}, "Girls": {"芳": 1}})");
  test::write_text("data/FamilyIndex.json", R"({"FamilyNameList": {"王": 1}})");
  try {
    init_name_data("data");
    FAIL() << "a fractional weight was accepted";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("data/NameIndex.json"), std::string::npos);
  }
}

}  // namespace
}  // namespace velmora
