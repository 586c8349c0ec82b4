#include "core/error_guard.h"

#include <gtest/gtest.h>

#include "support/temp_home.h"

namespace velmora {

// Outside the unnamed namespace so that its name is visible to the stack report.
[[noreturn]] void failing_screen() { throw GameError("the screen broke"); }

namespace {

int count(const std::string& text, const std::string& piece) {
  int found = 0;
  for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++found;
  return found;
}

TEST(ErrorGuard, AnEscapingErrorIsAppendedToTheLogAndEndsTheProcessWithZero) {
  // The child must write into this test's folder, so it is forked, not re-run.
  GTEST_FLAG_SET(death_test_style, "fast");
  test::TempHome home;
  for (int run = 0; run < 2; ++run)
    EXPECT_EXIT(run_guarded(failing_screen), testing::ExitedWithCode(0), "the screen broke");
  const std::string log = test::read_text("error.log");
  EXPECT_EQ(count(log, "Error: the screen broke\n"), 2) << "the second start appends";
  EXPECT_NE(log.find("failing_screen"), std::string::npos) << "the stack names the place of the fault:\n" << log;
}

TEST(ErrorGuard, ABodyThatReturnsLeavesNoReport) {
  test::TempHome home;
  bool ran = false;
  run_guarded([&] { ran = true; });
  EXPECT_TRUE(ran);
  EXPECT_FALSE(std::filesystem::exists("error.log"));
}

}  // namespace
}  // namespace velmora
