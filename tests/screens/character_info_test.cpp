// The character information panel, its pages and the viewers, on crafted characters over the
// shipped tables and town.
#include <gtest/gtest.h>

#include <algorithm>

#include "character/clothing_panel.h"
#include "core/behavior_ids.h"
#include "core/character_record.h"
#include "core/config.h"
#include "core/place_records.h"
#include "core/registry.h"
#include "core/world_tables.h"
#include "screens/character_info/attribute_page.h"
#include "screens/character_info/character_info_head.h"
#include "screens/character_info/info_panel.h"
#include "screens/character_info/info_viewer.h"
#include "screens/character_info/item_bag_page.h"
#include "screens/character_info/nature_page.h"
#include "screens/character_info/skill_page.h"
#include "screens/character_info/social_page.h"
#include "screens/character_info/status_page.h"
#include "screens/character_info/wear_clothing_list.h"
#include "support/display_capture.h"
#include "support/fresh_process.h"
#include "support/scoped_game_data.h"
#include "support/screen_driver.h"
#include "support/temp_home.h"
#include "world/calendar.h"
#include "world/place_text.h"
#include "world/school_fixture.h"

namespace velmora::test {
namespace {

constexpr int kWidth = 120;



// Each test starts from the shipped town on 14 May 2007 at 8:00, with character 0 as the player,
// aged 17. Other characters are added by the tests that need them.
class CharacterInfo : public testing::Test {
 protected:
  void SetUp() override {
    config_normal().text_width = kWidth;
    Cache& world = cache();
    add_shipped_town(world);
    game_time(world) = from_civil_time(2007, 5, 14, 8, 0);
    add_character(world, 0, 17);
  }
  // Draws a page on the test thread and returns what it printed.
  template <class Page>
  static DisplayCapture drawn(Page&& page) {
    // The first drain throws away output left from earlier, so the returned capture holds this
    // page alone. A named page is bound by reference, not copied, so a test can read its
    // return_list after the draw.
    drain_display();
    page.draw();
    return drain_display();
  }

  // Characters 5 and 9 stand with the player in the classroom.
  static void fill_classroom() {
    Cache& world = cache();
    add_character(world, 5, 16);
    add_character(world, 9, 16);
    const std::string room = "4/2/5";
    // The player's position and the room's character_list are separate records, and both are set
    // so that they agree. Characters 5 and 9 are only entered in the list here.
    character_data(world).at(0).position = kClassroom;
    for (int id : {0, 5, 9}) scene_data(world).at(room).character_list.insert(id);
  }

  // Members are built in this order and destroyed in reverse: the tables are installed over the
  // fresh state and go away before it does. Both exist by the time SetUp runs.
  FreshProcessState fresh_;
  ScopedGameData tables_{shipped_school_data()};
};

struct StatusValueCase {
  const char* name;
  double value;
  const char* text;
};

// Below a thousand the value prints as a whole number, so 999.4 gives 999. From there it is
// counted in thousands: 12345.6 gives 12K. The last case fixes the direction for halves: -1500 is
// one and a half thousands and must read -1K, not -2K.
TEST_F(CharacterInfo, StatusValuesAreCompactAndUnsigned) {
  const StatusValueCase cases[] = {
      {"thousands lose the plus sign", 1234, "1K"}, {"small values stay whole", 999.4, "999"},
      {"zero", 0, "0"},                              {"rounded before the letter", 12345.6, "12K"},
      {"negative keeps its minus", -1500, "-1K"}};
  for (const auto& c : cases) EXPECT_EQ(status_value_text(c.value), c.text) << c.name;
}

TEST_F(CharacterInfo, StatusPageGroupsStatusesByTypeWithoutTheHiddenOnes) {
  Character& player = character_data(cache()).at(0);
  player.status[27] = 1234;  // hunger
  player.status[8] = 12.4;   // happiness
  const DisplayCapture shown = drawn(SeeCharacterStatusPanel(cache(), 0, kWidth, 5, true));
  EXPECT_TRUE(shown.shows("人物状态"));
  EXPECT_TRUE(shown.shows("饥饿:1K"));
  EXPECT_TRUE(shown.shows("快乐:12"));
  EXPECT_TRUE(shown.shows("口渴:0"));  // absent values count as 0
  EXPECT_FALSE(shown.shows("隐藏"));
  // find returns the position of the first match, so this checks that the body group is printed
  // before the emotion group.
  EXPECT_LT(shown.text.find("身体"), shown.text.find("情绪"));
}

// The classroom is given as a joined path text and the office as a ScenePath, in the forms the
// character record holds them. The last two members are the texts expected for them.
struct RoomCase {
  const char* name;
  int age;
  std::string classroom;
  ScenePath office;
  const char* classroom_text;
  const char* office_text;
};

// The first two cases share the classroom 4/2/5 and differ only in age: at 10 it is shown, at 6
// the text is 暂无 although the record names a room. No case sets a dormitory, so that text stays 暂无
// throughout.
TEST_F(CharacterInfo, RoomsShowPlaceTextsOrNone) {
  const RoomCase cases[] = {
      {"a pupil with a classroom", 10, "4/2/5", {}, "小学部教学楼-二楼-四年级(1)班", "暂无"},
      {"a child under seven has no classroom", 6, "4/2/5", {}, "暂无", "暂无"},
      {"a teacher with an office", 40, "", kClassroom, "暂无", "小学部教学楼-二楼-四年级(1)班"}};
  for (const auto& c : cases) {
    Character& character = add_character(cache(), 3, c.age, c.classroom);
    character.officeroom = c.office;
    EXPECT_EQ(classroom_text(cache(), character), c.classroom_text) << c.name;
    EXPECT_EQ(officeroom_text(cache(), character), c.office_text) << c.name;
    EXPECT_EQ(dormitory_text(cache(), character), "暂无") << c.name;
  }
}

// The body figures have different numbers of decimals: 140.456 is rounded to 140.46, 35 prints as
// 35.0 and 18.25 stays as it is. The birthday shows month and day without the year, and state 9 is
// shown as 睡觉.
TEST_F(CharacterInfo, AttributesPageShowsHeaderRoomsAgeAndBody) {
  Character& pupil = add_character(cache(), 3, 10, "4/2/5");
  pupil.sex = 1;
  pupil.birthday = from_civil_time(1997, 3, 15);
  pupil.height.now_height = 140.456;
  pupil.weight = 35;
  pupil.bodyfat = 18.25;
  pupil.hit_point_max = 100;
  pupil.hit_point = 80;
  pupil.state = 9;
  const DisplayCapture shown = drawn(SeeCharacterMainAttrPanel(cache(), 3, kWidth));
  EXPECT_TRUE(shown.shows("人物属性"));
  EXPECT_TRUE(shown.shows("No.3: 角色3 女 陌生"));  // no relation held: type 5
  EXPECT_TRUE(shown.shows("睡觉"));
  EXPECT_TRUE(shown.shows("健康["));
  EXPECT_TRUE(shown.shows("](80/100)"));
  EXPECT_TRUE(shown.shows("体力["));
  EXPECT_TRUE(shown.shows("教室位置:小学部教学楼-二楼-四年级(1)班"));
  EXPECT_TRUE(shown.shows("年龄:10岁"));
  EXPECT_TRUE(shown.shows("生日:3月15日"));
  EXPECT_TRUE(shown.shows("身高:140.46cm"));
  EXPECT_TRUE(shown.shows("体重:35.0kg"));
  EXPECT_TRUE(shown.shows("体脂率:18.25%"));
}

TEST_F(CharacterInfo, HeaderNamesTheRelationAndTheGoal) {
  Character& friend_ = add_character(cache(), 3, 16);
  // The relation word comes from the player's record, keyed by the other character's id: type 7
  // for character 3 gives 朋友. The player's own line ends after the sex, with no relation.
  character_data(cache()).at(0).social_contact_data[3] = 7;
  friend_.ai_target = "wear_clothes";
  EXPECT_EQ(character_identity_text(cache(), 3), "No.3: 角色3 男 朋友");
  EXPECT_EQ(character_identity_text(cache(), 0), "No.0: 角色0 男");
  EXPECT_EQ(character_doing_text(friend_), "穿好衣服");
  CharacterInfoHead head(cache(), 3, kWidth);
  ASSERT_EQ(head.draw_list.size(), 2u);
  EXPECT_EQ(head.draw_list[0].size(), 2u);
  // Four Chinese characters take two columns each, so the text needs 8, less than the 60 of half
  // the width.
  EXPECT_EQ(head.draw_list[1][0]->width(), std::min(kWidth / 2, 8));  // "穿好衣服"
}

TEST_F(CharacterInfo, WornListShowsWornGarmentsInSlotOrder) {
  Character& player = character_data(cache()).at(0);
  EXPECT_EQ(CharacterWearClothingList(cache(), 0, kWidth, 4).texts(), std::vector<std::string>{"什么也没穿"});
  Clothing shirt;
  shirt.uid = "shirt";
  shirt.tem_id = 0;  // 白衬衫, an upper garment
  shirt.wear = 1;
  shirt.warm = 30;
  shirt.cleanliness = 20;
  shirt.evaluation = "破旧的";
  // The copy keeps the shirt's evaluation, its warmth of 30 and its cleanliness of 20. With sweet
  // raised to 100 the strongest value changes, so the shoes are called 可爱的 while the shirt stays
  // 保暖的.
  Clothing shoes = shirt;
  shoes.uid = "shoes";
  shoes.tem_id = 2;  // 运动鞋
  shoes.wear = 4;
  shoes.sweet = 100;
  // Slot 4 is filled before slot 1, here and in put_on, so a list that followed insertion order
  // would name the shoes first. Slot 2 holds an empty uid and must give no row.
  player.clothing[4]["shoes"] = shoes;
  player.clothing[1]["shirt"] = shirt;
  player.put_on[4] = "shoes";
  player.put_on[1] = "shirt";
  player.put_on[2] = "";  // an empty slot
  EXPECT_EQ(CharacterWearClothingList(cache(), 0, kWidth, 4).texts(),
            (std::vector<std::string>{"[破旧的保暖的白衬衫]", "[破旧的可爱的运动鞋]"}));
  const DisplayCapture shown = drawn(CharacterWearClothingList(cache(), 0, kWidth, 4));
  EXPECT_TRUE(shown.shows("衣着"));
  EXPECT_LT(shown.text.find("白衬衫"), shown.text.find("运动鞋"));
}

TEST_F(CharacterInfo, ChildrensGarmentsAreNotCalledSexyWithAdultContentOff) {
  // One garment, sexy its strongest value and handsome the next: worn by a child, by a
  // seventeen-year-old and by an adult, with adult content off and on.
  Clothing shirt;
  shirt.uid = "shirt";
  shirt.tem_id = 0;  // 白衬衫
  shirt.wear = 1;
  shirt.sexy = 900;
  shirt.handsome = 800;
  shirt.sweet = 800;  // ties with handsome: the earlier word wins
  shirt.evaluation = "合身的";
  for (int id : {3, 5, 9}) {
    Character& who = add_character(cache(), id, id == 3 ? 9 : id == 5 ? 17 : 18);
    who.clothing[1]["shirt"] = shirt;
    who.put_on[1] = "shirt";
  }
  struct Case {
    int id;
    int nsfw;
    const char* name;
  };
  const Case cases[] = {{3, 0, "[合身的可爱的白衬衫]"}, {5, 0, "[合身的可爱的白衬衫]"},
                        {9, 0, "[合身的性感的白衬衫]"}, {3, 1, "[合身的性感的白衬衫]"}};
  for (const Case& c : cases) {
    config_normal().nsfw = c.nsfw;
    EXPECT_EQ(CharacterWearClothingList(cache(), c.id, kWidth, 4).texts(), std::vector<std::string>{c.name})
        << "age " << character_data(cache()).at(c.id).age << ", nsfw " << c.nsfw;
  }
  // The clothing page names it the same way and leaves the sexy value out of the figures.
  config_normal().nsfw = 0;
  const DisplayCapture child = drawn(SeeCharacterPutOnClothingListPanel(cache(), 3, kWidth));
  EXPECT_TRUE(child.shows("合身的可爱的白衬衫"));
  EXPECT_FALSE(child.shows("性感"));
  EXPECT_TRUE(child.shows("|可爱: 800|帅气: 800|"));
  const DisplayCapture adult = drawn(SeeCharacterPutOnClothingListPanel(cache(), 9, kWidth));
  EXPECT_TRUE(adult.shows("合身的性感的白衬衫"));
  EXPECT_TRUE(adult.shows("|性感: 900|"));
}

// Three points of the grade scale are checked: 600 reads C, 10000 reads EX, and a skill the player
// has no value for still appears, with G.
TEST_F(CharacterInfo, SkillsPageShowsGradesByType) {
  Character& player = character_data(cache()).at(0);
  player.knowledge[2] = 600;     // 文学
  player.knowledge[10] = 10000;  // 电脑
  const DisplayCapture shown = drawn(SeeCharacterKnowledgePanel(cache(), 0, kWidth));
  EXPECT_TRUE(shown.shows("人物技能"));
  EXPECT_TRUE(shown.shows("文学:C"));
  EXPECT_TRUE(shown.shows("电脑:EX"));
  EXPECT_TRUE(shown.shows("伦理:G"));
  EXPECT_LT(shown.text.find("人文"), shown.text.find("电脑"));  // types in table order
}

TEST_F(CharacterInfo, AnEmptyItemBagSaysSo) {
  // The bag is emptied explicitly, so the test does not depend on what a newly added character
  // carries. The second half proves that the message goes away with a single item.
  character_data(cache()).at(0).item.clear();
  EXPECT_TRUE(drawn(SeeCharacterItemBagPanel(cache(), 0, kWidth)).shows("空无一物"));
  character_data(cache()).at(0).item = {1};
  EXPECT_FALSE(drawn(SeeCharacterItemBagPanel(cache(), 0, kWidth)).shows("空无一物"));
}

// Tag 0 sums three traits, so the full total is 300 and the limit 150. A total of 149 gives 内向 and
// exactly 150 gives 外向, which makes the comparison "at least half".
TEST_F(CharacterInfo, PersonalityFollowsHalfOfTheTagsTotal) {
  Character& player = character_data(cache()).at(0);
  player.nature[0] = 80;  // 活泼
  player.nature[1] = 49;  // 孤僻
  player.nature[15] = 20;  // 冷漠: together 149, below half of 300
  EXPECT_EQ(nature_tag_text(player, 0), "内向");
  EXPECT_EQ(nature_texts(player, 0), (std::vector<std::string>{"活泼", "孤僻", "冷漠"}));
  player.nature[15] = 21;  // exactly half
  EXPECT_EQ(nature_tag_text(player, 0), "外向");
  const DisplayCapture shown = drawn(SeeCharacterNaturePanel(cache(), 0, kWidth));
  EXPECT_TRUE(shown.shows("人物性格"));
  EXPECT_TRUE(shown.shows("外向"));
  EXPECT_TRUE(shown.shows("消极"));  // a tag without values leans to its bad end

  // Values are reals: 80.5 + 49.25 + 20.25 = 150 reaches half, though their whole parts
  // (80 + 49 + 20 = 149) would not.
  player.nature[0] = 80.5;
  player.nature[1] = 49.25;
  player.nature[15] = 20.25;
  EXPECT_EQ(nature_tag_text(player, 0), "外向");
  // 80.5 + 49.25 + 20.125 = 149.875, just short of 150: rounding the total to the nearest whole
  // number would wrongly reach half.
  player.nature[15] = 20.125;
  EXPECT_EQ(nature_tag_text(player, 0), "内向");
}

// Row numbers do not restart with each relation: type 7 takes 000 and 001 for characters 5 and 9,
// and type 9 goes on with 002 for character 3. The answers in return_list are the same numbers
// without padding. Relations nobody belongs to show 空无一人.
TEST_F(CharacterInfo, RelationListsNumberOnFromListToList) {
  fill_classroom();
  add_character(cache(), 3, 16);
  Character& player = character_data(cache()).at(0);
  player.social_contact[7] = {5, 9};
  player.social_contact[9] = {3};
  SeeCharacterSocialContactPanel page(cache(), 0, kWidth);
  const DisplayCapture shown = drawn(page);
  EXPECT_TRUE(shown.shows("人物社交"));
  EXPECT_TRUE(shown.shows("[000] 角色5"));
  EXPECT_TRUE(shown.shows("[001] 角色9"));
  EXPECT_TRUE(shown.shows("[002] 角色3"));
  EXPECT_TRUE(shown.shows("空无一人"));
  EXPECT_FALSE(shown.shows("死敌"));  // type 0 has no list
  EXPECT_EQ(page.return_list, (std::vector<std::string>{"0", "1", "2"}));
}

TEST_F(CharacterInfo, PanelListsItsPageAnswersThenThePageNames) {
  SeeCharacterInfoPanel panel(cache(), 0, kWidth);
  DisplayCapture shown = drawn(panel);
  EXPECT_TRUE(shown.shows("人物属性"));
  EXPECT_FALSE(shown.has_command("属性"));  // the current page is plain text
  EXPECT_TRUE(shown.has_command("社交"));
  // The attribute page has no answers of its own, so only the page names remain. The current
  // page's name is among them although it is not drawn as a command.
  EXPECT_EQ(panel.return_list, character_info_page_names());
  panel.change_panel("语言");
  shown = drawn(panel);
  EXPECT_TRUE(shown.shows("人物语言"));
  EXPECT_TRUE(shown.shows("[000]汉语:"));
  // Eight of these are the page names, so at least four language rows come before them. The
  // language answers start at 0 and the page names close the list.
  ASSERT_GE(panel.return_list.size(), 12u);
  EXPECT_EQ(panel.return_list.front(), "0");
  EXPECT_EQ(panel.return_list.back(), "社交");
}

TEST_F(CharacterInfo, PagesFollowTheirButtonsInOrder) {
  const std::vector<std::pair<std::string, std::string>> pages = {
      {"属性", "人物属性"}, {"状态", "人物状态"}, {"服装", "人物服装"}, {"道具", "人物道具"},
      {"技能", "人物技能"}, {"语言", "人物语言"}, {"性格", "人物性格"}, {"社交", "人物社交"}};
  EXPECT_EQ(character_info_page_names().size(), pages.size());
  for (std::size_t i = 0; i < pages.size(); ++i) EXPECT_EQ(character_info_page_names()[i], pages[i].first);
  character_data(cache()).at(0).item = {1};
  // The viewer's draw returns only after 返回 has been answered, so ScreenDriver runs it while the
  // test sends answers and reads output. The other viewer tests work the same way.
  ScreenDriver viewer([] { SeeCharacterInfoHandle(cache(), 0, kWidth, {0}).draw(); });
  // Reading the opening page here keeps it apart from the answers: it already carries the title
  // 人物属性, which the first pass of the loop must find in the page drawn after its own answer.
  viewer.output();
  for (const auto& [name, title] : pages) {
    ASSERT_TRUE(viewer.send(name));
    EXPECT_TRUE(viewer.output().shows(title)) << name;
  }
  ASSERT_TRUE(viewer.send("返回"));
  EXPECT_TRUE(viewer.finished());
}

// The answer 0 picks the first language row and prints its description. The viewer then waits for
// a click before it draws the language page again, so the click has to come before 返回.
TEST_F(CharacterInfo, ChoosingALanguageTellsWhatItIs) {
  character_data(cache()).at(0).language[0] = 10000;
  ScreenDriver viewer([] { SeeCharacterInfoHandle(cache(), 0, kWidth, {0}).draw(); });
  viewer.output();
  ASSERT_TRUE(viewer.send("语言"));
  EXPECT_TRUE(viewer.output().shows("EX"));
  ASSERT_TRUE(viewer.send("0"));
  EXPECT_TRUE(viewer.output().shows("汉语:使用人数最多的语言"));
  ASSERT_TRUE(viewer.click());
  EXPECT_TRUE(viewer.output().shows("人物语言"));  // back on the same page
  ASSERT_TRUE(viewer.send("返回"));
}

TEST_F(CharacterInfo, ChoosingAnItemTellsWhatItIs) {
  character_data(cache()).at(0).item = {1, 0};
  ScreenDriver viewer([] { SeeCharacterInfoHandle(cache(), 0, kWidth, {0}).draw(); });
  viewer.output();
  ASSERT_TRUE(viewer.send("道具"));
  const DisplayCapture shown = viewer.output();
  EXPECT_TRUE(shown.shows("[000] 足球"));
  EXPECT_TRUE(shown.shows("[001] 篮球"));
  // The answer is the row number without its padding, so 1 must describe the basketball printed as
  // [001].
  ASSERT_TRUE(viewer.send("1"));
  EXPECT_TRUE(viewer.output().shows("篮球:标准尺寸的篮球"));
  ASSERT_TRUE(viewer.click());
  ASSERT_TRUE(viewer.send("返回"));
}

// The viewer steps through ids 0, 5 and 9 as a ring. Going back from 0 lands on 9, going forward
// from 9 returns to 0, and the next step reaches 5.
TEST_F(CharacterInfo, SocialViewerWrapsFromTheFirstToTheHighestId) {
  fill_classroom();
  ScreenDriver viewer([] { SeeCharacterInfoOnSocialPanel(cache(), 0, kWidth).draw(); });
  EXPECT_TRUE(viewer.output().shows("No.0: 角色0"));
  ASSERT_TRUE(viewer.send("上一人"));
  EXPECT_TRUE(viewer.output().shows("No.9: 角色9"));
  ASSERT_TRUE(viewer.send("下一人"));
  EXPECT_TRUE(viewer.output().shows("No.0: 角色0"));
  ASSERT_TRUE(viewer.send("下一人"));
  EXPECT_TRUE(viewer.output().shows("No.5: 角色5"));
  ASSERT_TRUE(viewer.send("返回"));
  EXPECT_TRUE(viewer.finished());
}

// The page is chosen while character 5 is shown, then the viewer moves to 9. 技能 must still be the
// current page, which shows in its title and in its name not being a command.
TEST_F(CharacterInfo, ViewerKeepsThePageWhenSwitching) {
  fill_classroom();
  ScreenDriver viewer([] { SeeCharacterInfoHandle(cache(), 5, kWidth, {5, 9}).draw(); });
  viewer.output();
  ASSERT_TRUE(viewer.send("技能"));
  viewer.output();
  ASSERT_TRUE(viewer.send("下一人"));
  const DisplayCapture shown = viewer.output();
  EXPECT_TRUE(shown.shows("人物技能"));
  EXPECT_FALSE(shown.has_command("技能"));
  ASSERT_TRUE(viewer.send("返回"));
}

TEST_F(CharacterInfo, InSceneViewerPassesThroughThePlayer) {
  fill_classroom();
  // Starting from a different panel id gives the last check its meaning: IN_SCENE can only be
  // there because the viewer set it.
  now_panel_id(cache()) = SEE_MAP;
  ScreenDriver viewer([] { SeeCharacterInfoInScenePanel(cache(), 5, kWidth).draw(); });
  EXPECT_TRUE(viewer.output().shows("No.5: 角色5"));
  // Character 5 is shown first, so the ring runs 5, 9, 0 and back to 5. The player is not in the
  // scene's own list but stands between its last and first member.
  const std::vector<std::string> expected = {"No.9: 角色9", "No.0: 角色0", "No.5: 角色5"};
  for (const auto& text : expected) {
    ASSERT_TRUE(viewer.send("下一人"));
    EXPECT_TRUE(viewer.output().shows(text));
  }
  ASSERT_TRUE(viewer.send("上一人"));
  EXPECT_TRUE(viewer.output().shows("No.0: 角色0"));  // from the first to the player
  ASSERT_TRUE(viewer.send("上一人"));
  EXPECT_TRUE(viewer.output().shows("No.9: 角色9"));  // from the player to the last
  ASSERT_TRUE(viewer.send("返回"));
  EXPECT_TRUE(viewer.finished());
  EXPECT_EQ(now_panel_id(cache()), IN_SCENE);
}

TEST_F(CharacterInfo, InSceneViewerStepsInTheOrderOfTheScenesList) {
  // The scene lists 9 before 5 (the player likes 9 better) and the dead 3 last: the viewer
  // steps through them in that order, not in the order they entered the scene.
  fill_classroom();
  add_character(cache(), 3, 16);
  scene_data(cache()).at("4/2/5").character_list.insert(3);
  character_data(cache()).at(3).state = STATUS_DEAD;
  // By liking alone 3 would come first with 99, then 9 with 40 and 5 with 10. Being dead puts 3
  // behind both living characters, which gives 9, 5, 3.
  character_data(cache()).at(0).favorability = {{3, 99}, {9, 40}, {5, 10}};
  // The order is asserted before the viewer starts, so a wrong list is told apart from wrong
  // stepping.
  ASSERT_EQ(scene_character_list(cache()), (std::vector<int>{9, 5, 3}));
  now_panel_id(cache()) = SEE_MAP;
  ScreenDriver viewer([] { SeeCharacterInfoInScenePanel(cache(), 0, kWidth).draw(); });
  viewer.output();
  for (const char* text : {"No.9: 角色9", "No.5: 角色5", "No.3: 角色3", "No.0: 角色0"}) {
    ASSERT_TRUE(viewer.send("下一人"));
    EXPECT_TRUE(viewer.output().shows(text)) << text;
  }
  ASSERT_TRUE(viewer.send("上一人"));
  EXPECT_TRUE(viewer.output().shows("No.3: 角色3"));
  ASSERT_TRUE(viewer.send("返回"));
}

// The list leaves out the player, whose id is 0. previous and next are the ids expected when
// stepping back and forward from the shown character.
struct InSceneRuleCase {
  const char* name;
  std::vector<int> list;
  int shown;
  int previous;
  int next;
};

// The neighbours are asked for directly, without drawing. Inside the list they are the entries on
// either side, so 7 in {5, 7, 9} gives 5 and 9. Past either end comes the player: with {5} alone,
// both directions give 0. From the player, or from an id missing in the list, back means the last
// entry and forward the first.
TEST_F(CharacterInfo, InSceneSwitchingRule) {
  const InSceneRuleCase cases[] = {
      {"from the player", {5, 9}, 0, 9, 5},
      {"in the middle", {5, 7, 9}, 7, 5, 9},
      {"alone with the player", {5}, 5, 0, 0},
      {"an empty scene keeps the shown one", {}, 0, 0, 0},
      {"a target that left steps like the player", {5, 9}, 3, 9, 5}};
  for (const auto& c : cases) {
    SeeCharacterInfoHandleInScene viewer(cache(), c.shown, kWidth, c.list);
    EXPECT_EQ(viewer.previous_character(), c.previous) << c.name;
    EXPECT_EQ(viewer.next_character(), c.next) << c.name;
  }
}

TEST_F(CharacterInfo, CollectionModeListsOnlyMarkedCharacters) {
  fill_classroom();
  EXPECT_EQ(scene_character_list(cache()), (std::vector<int>{5, 9}));
  is_collection(cache()) = 1;
  // Character 3 is marked but not in the room, and 5 is in the room but not marked, so only 9
  // meets both conditions.
  character_data(cache()).at(0).collection_character = {9, 3};
  EXPECT_EQ(scene_character_list(cache()), std::vector<int>{9});
}

// A map path and a scene path are joined in the same way, with a dash between the levels; the
// scene path adds the room as its last part.
TEST_F(CharacterInfo, MapPathTextLeavesOutTheRoot) {
  EXPECT_EQ(get_map_path_text(cache(), {"4", "2"}), "小学部教学楼-二楼");
  EXPECT_EQ(get_map_path_text(cache(), {"4"}), "小学部教学楼");
  EXPECT_EQ(get_scene_path_text(cache(), kClassroom), "小学部教学楼-二楼-四年级(1)班");
}

}  // namespace
}  // namespace velmora::test
