// A player's first day in the town, played through the terminal front-end on a small seeded
// population: the scene after creation, a chat with a roommate, rest, the filter, the own
// information screen, collection mode and a night's sleep, in Chinese and in English.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/character_record.h"
#include "core/place_records.h"
#include "core/world_tables.h"
#include "support/game_session.h"
#include "support/temp_home.h"

namespace velmora {
namespace {

using test::GameRun;
using test::GameSession;
using test::Orders;
using test::operator+;
using test::then_waits;


// The output from the echo of `order` (the n-th time it was given) on.
std::string after_order(const std::string& out, const std::string& order, int nth = 1) {
  std::size_t at = 0;
  for (int k = 0; k < nth; ++k) {
    at = out.find("\n" + order + "\n", at == 0 ? 0 : at + 1);
    if (at == std::string::npos) return "";
  }
  return out.substr(at);
}

class FirstDay : public testing::Test {
 protected:
  void use_config(const std::string& game_keys) {
    session.play({});  // writes the default config.ini
    test::write_text(session.user_folder() / "config.ini", "[game]\nrandom_npc_max = 400\n" + game_keys);
  }
  GameSession session;
};

const Orders kCreation = {"0", "A1", "小A", "0", "1", "0"};

TEST_F(FirstDay, ThePlayerChatsRestsLooksAtItselfAndSleeps) {
  use_config("");
  const GameRun run = session.play(kCreation + then_waits("0") + Orders{"休憩"} + then_waits("17") + Orders{"系统", "20", "返回"} +
                                   Orders{"学习"} + then_waits("18"));
  ASSERT_EQ(run.exit_status, 0) << run.errors;
  const std::string& out = run.output;

  // The scene after creation: the dormitory with the roommates, the first one the target.
  const auto accepted = out.rfind("就这样了可以吗?");
  ASSERT_NE(accepted, std::string::npos);
  const std::string scene = out.substr(accepted, out.find("\n0\n", out.find("[000]闲聊", accepted)) - accepted);
  ASSERT_NE(scene.find("口 场景 口"), std::string::npos) << scene.substr(0, 2000);
  EXPECT_NE(scene.find("时间:2007年5月13日6点0分"), std::string::npos);
  EXPECT_NE(scene.find("当前位置:"), std::string::npos);
  EXPECT_NE(scene.find("宿舍"), std::string::npos);
  EXPECT_NE(scene.find("你在这里遇到了:"), std::string::npos);
  EXPECT_NE(scene.find("[000]闲聊"), std::string::npos);
  EXPECT_NE(scene.find("[对话]"), std::string::npos);
  EXPECT_EQ(scene.find("[017]休息"), std::string::npos) << "only the dialogue type shows at first";

  // The chat lasts ten minutes; the world lives them and the scene comes back. On the way the
  // player reads how the chat went and what it changed, for itself and for the roommate.
  const std::string chat = after_order(out.substr(out.find("[000]闲聊")), "0");
  const std::string lived = chat.substr(0, chat.find("口 场景 口"));
  EXPECT_NE(lived.find("小A和"), std::string::npos) << lived;
  EXPECT_NE(lived.find("闲聊了一会儿"), std::string::npos) << lived;
  EXPECT_NE(lived.find("A1: 快乐:"), std::string::npos) << lived;
  EXPECT_NE(lived.find("对A1好感+"), std::string::npos) << lived;
  EXPECT_NE(chat.find("时间:2007年5月13日6点10分"), std::string::npos) << chat.substr(0, 3000);
  EXPECT_NE(chat.find("口 场景 口"), std::string::npos);

  const std::string rest = after_order(out, "17");
  EXPECT_NE(rest.find("时间:2007年5月13日6点20分"), std::string::npos) << rest.substr(0, 3000);

  // The own information screen, and back in the scene.
  const std::string own = after_order(out, "20");
  EXPECT_NE(own.find("人物属性"), std::string::npos);
  EXPECT_NE(own.find("No.0: A1"), std::string::npos);
  EXPECT_NE(own.find("[返回]"), std::string::npos);
  EXPECT_NE(after_order(out, "返回").find("口 场景 口"), std::string::npos);

  // Study in the dormitory: only the timetable; self-study and lessons need a classroom.
  const std::string study = after_order(out, "学习");
  EXPECT_NE(study.find("[013]查看课程表"), std::string::npos);
  EXPECT_EQ(study.find("[016]自习"), std::string::npos);
  EXPECT_EQ(study.find("[014]上课"), std::string::npos);

  // The night: the next morning at the wake-up time, still in the dormitory.
  const std::string night = after_order(out, "18");
  EXPECT_NE(night.find("一夜过去了，新的一天开始了。"), std::string::npos) << night.substr(0, 2000);
  EXPECT_NE(night.find("时间:2007年5月14日6点0分"), std::string::npos);
  EXPECT_NE(night.find("宿舍"), std::string::npos);
}

TEST_F(FirstDay, CollectionModeHidesEveryoneUntilTheTargetIsCollected) {
  use_config("");
  const GameRun run = session.play(kCreation + Orders{"系统"} + then_waits("24") + then_waits("25") + then_waits("22") + then_waits("24"));
  ASSERT_EQ(run.exit_status, 0) << run.errors;
  const std::string& out = run.output;

  const std::string only_collected = after_order(out, "24");
  const std::string until_off = only_collected.substr(0, only_collected.find("\n25\n"));
  EXPECT_NE(until_off.find("现在只会显示被收藏的角色的信息了！"), std::string::npos);
  EXPECT_NE(until_off.find("口 场景 口"), std::string::npos);
  EXPECT_EQ(until_off.find("你在这里遇到了:"), std::string::npos) << "nobody is collected yet";
  const std::string shown_again = after_order(out, "25");
  EXPECT_NE(shown_again.find("现在会显示所有角色的信息了！"), std::string::npos);
  EXPECT_NE(shown_again.find("你在这里遇到了:"), std::string::npos);
  // The collected target stays listed when the mode is on again.
  const std::string collected = after_order(out, "24", 2);
  EXPECT_NE(collected.find("[023]取消收藏"), std::string::npos) << collected.substr(0, 4000);
  EXPECT_NE(collected.find("你在这里遇到了:"), std::string::npos);
}

// The errands of a morning through the scene's own instructions: walk to the cafeteria on the
// map, buy a dish at the counter and eat it, open the monitor in the student union office,
// then go to the classroom and attend the morning reading until its bell.
TEST_F(FirstDay, AMorningOfErrandsEndsInClass) {
  use_config("");
  const Orders map = {"3", "常用"};
  const GameRun run = session.play(
      kCreation + Orders{"行动"} + map + then_waits("大餐厅-一楼-一楼餐厅") + Orders{"3"} + then_waits("一楼打饭窗口") +
      Orders{"5", "0", "0", "返回"} + then_waits("返回") + Orders{"2", "0"} + then_waits("0") + map +
      then_waits("学生活动中心-二楼-学生会办公室") + Orders{"系统"} + then_waits("21") + then_waits("返回") + map +
      then_waits("综合教学楼-二楼-高二(3)班") + Orders{"休憩"} + then_waits("17") + then_waits("17") + then_waits("17") + then_waits("17") +
      Orders{"学习"} + then_waits("14"));
  ASSERT_EQ(run.exit_status, 0) << run.errors;
  const std::string& out = run.output;
  const auto step = [&out](const std::string& order) { return after_order(out, order); };

  const std::string hall = step("大餐厅-一楼-一楼餐厅");
  EXPECT_NE(hall.find("当前位置:大餐厅-一楼-一楼餐厅"), std::string::npos) << hall.substr(0, 3000);
  EXPECT_EQ(hall.substr(0, hall.find("\n3\n")).find("[005]购买食物"), std::string::npos)
      << "the hall is no counter";

  const std::string counter = step("一楼打饭窗口");
  EXPECT_NE(counter.find("当前位置:大餐厅-一楼-一楼打饭窗口"), std::string::npos);
  EXPECT_NE(counter.find("[005]购买食物"), std::string::npos);
  const std::string shop = step("5");
  EXPECT_NE(shop.find("口 一楼打饭窗口 口"), std::string::npos) << shop.substr(0, 2000);
  EXPECT_NE(shop.find("售价:"), std::string::npos);
  // Back in the scene with food in the bag: eating is offered, and the bag opens.
  const std::string bought = after_order(out, "返回", 2);
  EXPECT_NE(bought.find("[002]进食"), std::string::npos) << bought.substr(0, 4000);
  // Eating takes the world one minute further, bought at 06:11 and eaten by 06:12.
  const std::string eaten = step("2");
  EXPECT_NE(eaten.find("时间:2007年5月13日6点12分"), std::string::npos) << eaten.substr(0, 4000);

  const std::string office = step("学生活动中心-二楼-学生会办公室");
  EXPECT_NE(office.find("当前位置:学生活动中心-二楼-学生会办公室"), std::string::npos);
  const std::string monitor = step("21");
  EXPECT_NE(monitor.find("口 Alpha监控台 口"), std::string::npos) << monitor.substr(0, 2000);
  EXPECT_NE(monitor.find("[存活]"), std::string::npos);

  const std::string classroom = step("综合教学楼-二楼-高二(3)班");
  EXPECT_NE(classroom.find("当前位置:综合教学楼-二楼-高二(3)班"), std::string::npos);
  EXPECT_NE(classroom.find("[016]自习"), std::string::npos) << "self-study in the own classroom";
  // The morning reading runs from 07:00 to 07:40: the lesson ends a minute past the bell.
  const std::string lesson = step("14");
  ASSERT_NE(lesson, "") << "attending was offered in class time";
  EXPECT_NE(lesson.find("时间:2007年5月13日7点41分"), std::string::npos) << lesson.substr(0, 4000);
  EXPECT_EQ(lesson.find("您输入的选项无效"), std::string::npos);
}

TEST_F(FirstDay, TheSceneSpeaksEnglish) {
  use_config("language = en_US\n");
  const GameRun run = session.play(kCreation + then_waits("0") + Orders{"Leisure"} + then_waits("18"));
  ASSERT_EQ(run.exit_status, 0) << run.errors;
  const std::string& out = run.output;
  for (const char* text : {"Scene", "Location: ", "You meet here:", "[000]Chat", "[001]Insult", "[Talk]",
                           "[Leisure]", "[018]Sleep", "The night is over; a new day begins.", "Height: "})
    EXPECT_NE(out.find(text), std::string::npos) << text;
  EXPECT_EQ(out.find("闲聊"), std::string::npos);
  EXPECT_EQ(out.find("你在这里遇到了"), std::string::npos);
}

}  // namespace
}  // namespace velmora
