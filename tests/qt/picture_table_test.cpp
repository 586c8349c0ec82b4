/*
 * Runs load_pictures on real files in a temporary folder and checks the keys, the scaled sizes and
 * the error it gives. The fixture empties the folder before a test and deletes it afterwards, so a
 * test sees just the files it wrote.
 */
#include "frontend/qt/picture_table.h"

#include <filesystem>
#include <fstream>

#include <QImage>
#include <gtest/gtest.h>

namespace velmora::qt {
namespace {

class PictureTableTest : public testing::Test {
 protected:
  void SetUp() override {
    // Process id plus test name keeps test processes running side by side out of each other's
    // folders.
    folder = std::filesystem::temp_directory_path() /
             ("velmora_pictures_" + std::to_string(::getpid()) + "_" +
              testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  void write_picture(const std::string& name, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    // A failed assertion here leaves only this helper; the calling test runs on.
    ASSERT_TRUE(image.save(QString::fromStdString((folder / name).string()), "PNG"));
  }

  std::filesystem::path folder;
};

TEST_F(PictureTableTest, PicturesAreKeyedByIdAndScaledToTheFont) {
  write_picture("bar.png", 22, 11);
  write_picture("sign.png", 3, 3);
  std::ofstream(folder / ".keep") << "hidden files are not pictures of the game";
  const PictureTable table = load_pictures(folder, 1.5);
  ASSERT_EQ(table.size(), 2u);
  ASSERT_TRUE(table.count("bar"));
  ASSERT_TRUE(table.count("si"));
  // Both sides are cut, not rounded: below, 3 x 1.5 = 4.5 gives 4.
  EXPECT_EQ(table.at("bar").size(), QSize(33, 16));  // 16.5 cut to 16
  EXPECT_EQ(table.at("si").size(), QSize(4, 4));
}

TEST_F(PictureTableTest, ATinyScaleStillLeavesOnePixel) {
  write_picture("dot.png", 2, 2);
  // 2 x 0.1 = 0.2 would cut to 0, an empty image, so one pixel is the minimum.
  EXPECT_EQ(load_pictures(folder, 0.1).at("dot").size(), QSize(1, 1));
}

TEST_F(PictureTableTest, AFileThatIsNotAPictureStopsLoadingNamingIt) {
  write_picture("bar.png", 22, 11);
  std::ofstream(folder / "notes.png") << "not a picture";
  try {
    load_pictures(folder, 1.0);
    FAIL() << "a broken picture was accepted";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("notes.png"), std::string::npos) << error.what();
  }
}

TEST_F(PictureTableTest, AMissingFolderGivesNoPictures) {
  EXPECT_TRUE(load_pictures(folder / "absent", 1.0).empty());
}

}  // namespace
}  // namespace velmora::qt
