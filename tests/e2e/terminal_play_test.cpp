// What a newcomer reads and types in the terminal: bars drawn as text in a transcript, the
// instruction types that are on marked, one line of help on the first scene, buttons chosen by
// the text they show, and the texts of meals and of a partner that walked away.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "core/commands.h"
#include "support/game_session.h"
#include "support/temp_home.h"

namespace velmora {
namespace {

using test::GameRun;
using test::GameSession;
using test::occurrences;
using test::Orders;
using test::operator+;
using test::then_waits;

// An order and enough Enter presses for every text of the world that waits on the way.

// The output from the echo of `order` on, up to the next scene drawn after it.
std::string played_after(const std::string& out, const std::string& order) {
  const auto at = out.find("\n" + order + "\n");
  if (at == std::string::npos) return "";
  const auto scene = std::min(out.find("口 场景 口", at), out.find("口 Scene 口", at));
  return out.substr(at, scene == std::string::npos ? std::string::npos : scene - at);
}

const Orders kNewcomer = {"0", "A1", "小A", "0", "1"};
const std::string kFirstSceneHelp = std::string("提示：输入或点击上面的类型名可显示或隐藏该类指令，出现") + kWaitMark + "时按回车继续。";

class TerminalPlay : public testing::Test {
 protected:
  GameRun play(const Orders& orders, const std::string& game_keys = "") {
    session.play({});  // writes the default config.ini
    test::write_text(session.user_folder() / "config.ini", "[game]\nrandom_npc_max = 400\n" + game_keys);
    return session.play(orders);
  }
  GameSession session;
};

TEST_F(TerminalPlay, TheFirstSceneMarksTheShownTypesExplainsThemOnceAndDrawsBarsAsText) {
  // The accept button is typed by its text: its number depends on the page shown above it.
  const GameRun run = play(kNewcomer + Orders{"就这样开始新的人生吧", "行动", "休憩"});
  ASSERT_EQ(run.exit_status, 0) << run.errors;
  const std::string& out = run.output;
  const auto first_scene = out.find("口 场景 口");
  ASSERT_NE(first_scene, std::string::npos) << out.substr(out.size() > 3000 ? out.size() - 3000 : 0);

  EXPECT_EQ(occurrences(out, kFirstSceneHelp), 1) << "on the first scene only";
  EXPECT_GT(out.find(kFirstSceneHelp), first_scene);
  const std::string before_switching = out.substr(first_scene, out.find("\n行动\n") - first_scene);
  EXPECT_NE(before_switching.find("*[对话]"), std::string::npos);
  EXPECT_NE(before_switching.find(" [行动]"), std::string::npos) << "hidden until switched on";
  const std::string switched = out.substr(out.find("\n休憩\n"));
  for (const char* on : {"*[对话]", "*[行动]", "*[休憩]"}) EXPECT_NE(switched.find(on), std::string::npos) << on;
  EXPECT_EQ(switched.find("*[学习]"), std::string::npos);

  // Health and stamina bars: blocks, filled and shaded, never picture names.
  EXPECT_EQ(out.find("[hitpoint_"), std::string::npos);
  EXPECT_EQ(out.find("[manapoint_"), std::string::npos);
  EXPECT_TRUE(std::regex_search(out, std::regex("\\[(\u2588|\u2591)+\\]\\(\\d+/\\d+\\)")));
}

TEST_F(TerminalPlay, AMapButtonIsChosenByTheTextItShows) {
  const Orders to_map = kNewcomer + Orders{"0", "行动", "3"};
  // The walking minutes of the shortcut come from the world: read them from a first look.
  const GameRun look = play(to_map + Orders{"[常用]"});
  ASSERT_EQ(look.exit_status, 0) << look.errors;
  std::smatch shortcut;
  const std::string looked = look.output;
  ASSERT_TRUE(std::regex_search(looked, shortcut, std::regex("\\[大餐厅-一楼-一楼餐厅:\\d+分钟\\]"))) << looked;
  // The places of the shown map are buttons in brackets, numbered by their node.
  EXPECT_TRUE(std::regex_search(looked, std::regex("\\[\\d+:[^\\]\\n]+:\\d+分钟\\]")));

  const GameRun run = play(to_map + Orders{"[常用]"} + then_waits(shortcut.str()) + Orders{"3", "返回"});
  ASSERT_EQ(run.exit_status, 0) << run.errors;
  const std::string walk = played_after(run.output, shortcut.str());
  EXPECT_EQ(walk.find("无效"), std::string::npos) << walk;
  const std::string arrived = run.output.substr(run.output.find("\n" + shortcut.str() + "\n"));
  EXPECT_NE(arrived.find("当前位置:大餐厅-一楼-一楼餐厅"), std::string::npos) << arrived.substr(0, 3000);
  // "返回" on the map: its button reads "[0NN]返回".
  const std::string back = run.output.substr(run.output.rfind("\n返回\n"));
  EXPECT_EQ(back.find("无效"), std::string::npos);
  EXPECT_NE(back.find("口 场景 口"), std::string::npos);
}

// A meal names its food from the first bite on, in English too, and after a walk the texts of
// the roommate left behind in the dormitory stop.
TEST_F(TerminalPlay, AMealNamesItsFoodAndALeftTargetFallsSilent) {
  const Orders map = {"3", "Shortcuts"};
  const GameRun run = play(kNewcomer + Orders{"Begin my new life like this"} + then_waits("0") + Orders{"Action"} + map +
                               then_waits("Main Dining Hall-First Floor-First Floor Dining Hall") + Orders{"3"} +
                               then_waits("First Floor Serving Counter") + Orders{"5", "0", "0", "Back"} + then_waits("Back") +
                               Orders{"2", "0"} + then_waits("0"),
                           "language = en_US\n");
  ASSERT_EQ(run.exit_status, 0) << run.errors;
  const std::string& out = run.output;
  EXPECT_EQ(out.find("takes out the ."), std::string::npos);
  // The nickname 小A reads in pinyin in the English game, as every name does.
  EXPECT_TRUE(std::regex_search(out, std::regex("Xiao A takes out the [^.\\n]+\\.")))
      << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);

  // The walk from the dormitory: only the player's own changes are reported on the way (a
  // report line starts with a name; the centred date lines start with spaces).
  const std::string walk = played_after(out, "Main Dining Hall-First Floor-First Floor Dining Hall");
  ASSERT_NE(walk, "");
  std::smatch report;
  std::string rest = walk;
  while (std::regex_search(rest, report, std::regex("\\n([^\\n: ][^\\n:]*): "))) {
    EXPECT_EQ(report[1].str(), "A1") << walk;
    rest = report.suffix();
  }
}

}  // namespace
}  // namespace velmora
