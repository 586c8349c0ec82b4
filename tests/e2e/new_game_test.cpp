// New games played through the terminal front-end as a player would type them, on a small
// seeded population.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/build_paths.h"
#include "support/game_session.h"
#include "support/temp_home.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using test::GameRun;
using test::GameSession;
using test::Orders;
using test::operator+;
using test::occurrences;
using test::read_text;


// A session whose world has `population` characters.
class NewGame : public testing::Test {
 protected:
  void use_config(const std::string& game_keys) {
    session.play({});  // writes the default config.ini
    test::write_text(session.user_folder() / "config.ini", "[game]\n" + game_keys);
  }
  void SetUp() override {
    log_before_ = fs::exists(log_) ? read_text(log_) : "";
    use_config("random_npc_max = 48\n");
  }
  void TearDown() override {
    EXPECT_EQ(fs::exists(log_) ? read_text(log_) : "", log_before_) << "no error was reported";
  }
  // The orders of a creation that asks no questions: name, nickname, sex, "否".
  static std::vector<std::string> quick_player(const std::string& name, const std::string& sex = "0") {
    return {name, "小" + name, sex, "1"};
  }

  GameSession session;

 private:
  fs::path log_ = fs::path(VELMORA_SOURCE_DIR) / "error.log";
  std::string log_before_;
};


// The sixteen detail prompts as the player sees them for the nickname "小A".
std::vector<std::string> detail_prompts() {
  return {"小A是一个小孩子吗？", "小A对自己的体重有自信吗？", "小A是否是一个有话就说，从来不憋在心里的人呢？",
          "小A在参加聚会时，会很自然的融入进人群里吗？", "小A有憧憬过未来的人生吗？", "承诺过的事情就一定要做到？",
          "考虑问题时会顾及到别人的利益吗？", "关心别人的时候会让自己感到快乐？",
          "对于自己的任务，会一丝不苟的去完成吗？", "小A是一个即使不会被发现，也绝不弄虚作假的人吗？",
          "即使在一些很随便的场合，也会表现得很严肃对吗？", "小A总是很轻率的做出了决定对吗？",
          "不会轻易的放弃自己的理想？", "喜欢多与对小A有利的人交往对吗？", "对工作会倾注全部的热情？",
          "小A是一个心直口快，想到什么说什么的人对吗？"};
}

TEST_F(NewGame, RefusalsAskAgainAndARefusedCreationStartsOverOnTheSamePopulation) {
  const std::vector<std::string> orders = {
      "0",                                                  // 开始游戏
      "123", "开始游戏", "一二三四五六", "A123",            // digits, reserved, too wide, accepted
      "456", "返回", "小A",                                 // nickname: digits, reserved, accepted
      "4",                                                  // 随机
      "1",                                                  // no detail questions
      "状态", "1",                                          // another page, then refuse
      "A123", "小A", "1", "0",                              // again, this time with the questions
      "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",  // ten answers
      "0",                                                  // accept
  };
  const GameRun run = session.play(orders);
  ASSERT_EQ(run.exit_status, 0) << run.errors;
  const std::string& out = run.output;

  EXPECT_EQ(occurrences(out, "正在生成角色："), 1) << "the population is made once";
  EXPECT_NE(out.find("正在生成角色：48/48\n"), std::string::npos) << "the advancing line ends complete";
  EXPECT_EQ(occurrences(out, "请问能告诉我你的名字吗？"), 5);
  EXPECT_EQ(occurrences(out, "角色名不能为纯数字，请重新输入\n"), 1);
  EXPECT_EQ(occurrences(out, "角色名不能为系统保留字，请重新输入\n"), 1);
  EXPECT_EQ(occurrences(out, "输入的字符超长，最大10个英文字符，请重试。"), 1);
  EXPECT_EQ(occurrences(out, "该怎么称呼A123好呢？"), 4);
  EXPECT_EQ(occurrences(out, "角色昵称不能为纯数字，请重新输入"), 1);
  EXPECT_EQ(occurrences(out, "角色昵称不能为系统保留字，请重新输入"), 1);
  EXPECT_NE(out.find("那么小A的性别是？\n[000]"), std::string::npos) << out;
  EXPECT_NE(out.find("[004]随机\n"), std::string::npos);
  EXPECT_EQ(occurrences(out, "是否需要设置详细属性呢？将会随机抽取十道题目供小A进行选择。"), 2);
  EXPECT_EQ(occurrences(out, "正在布置世界：14/14\n"), 2) << "the world is set up after each attempt";

  // Ten different questions, each on its own screen, only in the second attempt.
  int asked = 0;
  for (const std::string& prompt : detail_prompts()) {
    EXPECT_LE(occurrences(out, prompt), 1) << prompt;
    asked += occurrences(out, prompt);
  }
  EXPECT_EQ(asked, 10);
  const auto questions_start = out.rfind("是否需要设置详细属性呢？");
  for (const std::string& prompt : detail_prompts()) {
    const auto at = out.find(prompt);
    if (at != std::string::npos) {
      EXPECT_GT(at, questions_start) << prompt;
    }
  }

  // The confirmation: the player's panel with its page buttons, the rule, the two answers;
  // a page button shows the panel again on that page.
  EXPECT_EQ(occurrences(out, "就这样了可以吗?"), 3);
  EXPECT_EQ(occurrences(out, "[000]就这样开始新的人生吧\n[001]重头再来一次\n"), 3);
  const auto first_confirm = out.find("就这样了可以吗?");
  const auto status_page = out.find("状态\n", first_confirm);
  ASSERT_NE(status_page, std::string::npos);
  EXPECT_NE(out.rfind(std::string(120, '~'), first_confirm), std::string::npos);
  for (const char* page : {"[属性]", "[状态]", "[服装]", "[道具]", "[技能]", "[语言]", "[性格]", "[社交]"})
    EXPECT_NE(out.find(page), std::string::npos) << page;
  EXPECT_NE(out.find("A123"), std::string::npos);

  // Accepted: the game goes on in the scene, not back to the title.
  const auto accepted = out.rfind("就这样了可以吗?");
  EXPECT_NE(out.find("当前位置:", accepted), std::string::npos) << out.substr(accepted);
  EXPECT_EQ(out.find("开始游戏", accepted), std::string::npos);
}

// Whether the player of `seed` is asked its age when it answers the detail questions, and at
// which of the ten questions.
int age_question_position(const GameSession& session, int seed) {
  const GameRun run = session.play(Orders{"0", "A1", "小A", "0", "0"} + Orders(10, "0"), {"--seed", std::to_string(seed)});
  const auto age = run.output.find("小A是一个小孩子吗？");
  if (age == std::string::npos) return -1;
  int before = 0;
  for (const std::string& prompt : detail_prompts()) {
    const auto at = run.output.find(prompt);
    if (at != std::string::npos && at < age) ++before;
  }
  return before;
}

// Plays a creation with the detail questions where the age question gets `age_answer` and
// every other one the first answer, then opens the timetable.
GameRun play_with_age(const GameSession& session, int age_answer, const Orders& after) {
  for (int seed = 1; seed < 20; ++seed) {
    const int position = age_question_position(session, seed);
    if (position < 0) continue;
    Orders answers(10, "0");
    answers[static_cast<std::size_t>(position)] = std::to_string(age_answer);
    return session.play(Orders{"0", "A1", "小A", "0", "0"} + answers + Orders{"0"} + after,
                        {"--seed", std::to_string(seed)});
  }
  ADD_FAILURE() << "no seed asks the age";
  return {};
}

// Where the timetable screen starts: after the scene's "查看课程表" instruction was chosen.
std::size_t opened_timetable(const std::string& out) {
  const auto offered = out.find("[013]查看课程表");
  return offered == std::string::npos ? offered : out.find("\n13\n", offered);
}

TEST_F(NewGame, APupilSeesItsClassTimetable) {
  const GameRun run = session.play(Orders{"0"} + quick_player("A1") + Orders{"0", "学习", "13", "返回"});
  ASSERT_EQ(run.exit_status, 0) << run.errors;
  const auto timetable = opened_timetable(run.output);
  ASSERT_NE(timetable, std::string::npos);
  const std::string shown = run.output.substr(timetable);
  for (const char* piece : {"课时", "科目", "教师", "上课时间", "下课时间", "(今日)", "[返回]"})
    EXPECT_NE(shown.find(piece), std::string::npos) << piece << "\n" << shown;
  EXPECT_TRUE(shown.find("早读课") != std::string::npos || shown.find("休息日") != std::string::npos) << shown;
  EXPECT_NE(shown.find("当前位置:", shown.find("[返回]")), std::string::npos) << "back in the scene";
}

TEST_F(NewGame, AnAdultWithoutLessonsIsToldSo) {
  const GameRun run = play_with_age(session, 2, {"学习", "13", ""});
  ASSERT_EQ(run.exit_status, 0) << run.errors;
  const auto timetable = opened_timetable(run.output);
  ASSERT_NE(timetable, std::string::npos);
  EXPECT_NE(run.output.find("无课时安排", timetable), std::string::npos) << run.output.substr(timetable);
}

// A town of teachers: every classroom gets its teachers, so an adult player teaches too.
TEST_F(NewGame, ATeacherSeesItsTeachingSlots) {
  use_config("random_npc_max = 300\nproportion_teacher = 23\nproportion_student = 1\n");
  const GameRun run = play_with_age(session, 2, {"学习", "13"});
  ASSERT_EQ(run.exit_status, 0) << run.errors;
  const auto timetable = opened_timetable(run.output);
  ASSERT_NE(timetable, std::string::npos);
  const std::string shown = run.output.substr(timetable);
  EXPECT_NE(shown.find("课程表"), std::string::npos);
  EXPECT_NE(shown.find("[000]"), std::string::npos) << shown;
  EXPECT_NE(shown.find("班级:"), std::string::npos) << shown;
  EXPECT_NE(shown.find("上课时间:"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("无课时安排"), std::string::npos);
}

}  // namespace
}  // namespace velmora
