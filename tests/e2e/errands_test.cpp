// A player's errands on a new game, screen after screen as the in-scene screen opens them:
// walk to the cafeteria on the map, buy a meal, eat it from the bag, then look at the
// population monitor and walk to a classmate. Each step checks what the player sees.
#include <gtest/gtest.h>

#include "character/food.h"
#include "core/character_record.h"
#include "core/place_records.h"
#include "core/text.h"
#include "core/world_tables.h"
#include "screens/player_world_fixture.h"
#include "screens/shop/food_text.h"
#include "support/screen_driver.h"
#include "world/map_path.h"
#include "world/place_text.h"

namespace velmora::test {
namespace {

class Errands : public PlayerWorld {};

TEST_F(Errands, WalkToTheCafeteriaBuyAMealEatItAndVisitSomebody) {
  const long long start = game_time(cache());
  const ScenePath home = player().position;

  // The map: the shortcut menu names the large restaurant with its walking time.
  const ScenePath restaurant = {"10", "0", "0"};
  const std::string restaurant_text = get_scene_path_text(cache(), restaurant);
  {
    ScreenDriver map(open(SEE_MAP));
    DisplayCapture shown = map.output();
    EXPECT_NE(line_with(shown, "移动:"), "");
    EXPECT_NE(line_with(shown, "你可以从这里前往:"), "");
    ASSERT_TRUE(map.send("常用"));
    shown = map.output();
    EXPECT_NE(line_with(shown, "[" + restaurant_text + ":"), "") << shown.text;
    ASSERT_TRUE(map.send(restaurant_text));
    EXPECT_TRUE(map.finished());
  }
  ASSERT_EQ(player().position, restaurant);
  const long long arrived = game_time(cache());
  EXPECT_GT(arrived, start) << "the walk took time";
  EXPECT_NE(get_map_system_path_str(home), get_map_system_path_str(restaurant));

  // The cafeteria: the first dish kind, its first item into the bag.
  std::string meal_uid;
  {
    ScreenDriver shop(open(FOOD_SHOP));
    DisplayCapture shown = shop.output();
    EXPECT_NE(line_with(shown, scene_data(cache()).at("10/0/0").scene_name), "") << "the title names the scene";
    EXPECT_NE(line_with(shown, "[零食]"), "");
    const std::string first_kind = line_with(shown, "[000]");
    ASSERT_NE(first_kind, "") << shown.text;
    ASSERT_TRUE(shop.send("0"));
    shown = shop.output();
    const std::string first_item = line_with(shown, "[000]");
    EXPECT_NE(first_item.find("售价:"), std::string::npos) << shown.text;
    const std::size_t bag_before = player().food_bag.size();
    ASSERT_TRUE(shop.send("0"));
    ASSERT_EQ(player().food_bag.size(), bag_before + 1);
    meal_uid = std::prev(player().food_bag.end())->first;
    EXPECT_NE(first_item.find(get_food_name(cache(), player().food_bag.at(meal_uid))), std::string::npos);
    ASSERT_TRUE(shop.send("返回"));
    ASSERT_TRUE(shop.send("返回"));
    EXPECT_TRUE(shop.finished());
  }
  EXPECT_EQ(game_time(cache()), arrived) << "shopping takes no time";

  // The bag: the meal under its name, eaten in one minute.
  {
    const Food meal = player().food_bag.at(meal_uid);
    ScreenDriver bag(open(FOOD_BAG));
    DisplayCapture shown = bag.output();
    const std::string name = get_food_name(cache(), meal);
    const std::string number = [&] {
      for (int i = 0; i < 10; ++i)
        if (line_with(shown, id_index(i) + name) != "") return std::to_string(i);
      return std::string();
    }();
    ASSERT_NE(number, "") << shown.text;
    ASSERT_TRUE(bag.send(number));
    shown = bag.output();
    EXPECT_NE(line_with(shown, food_line(cache(), meal, false)), "") << shown.text;
    const std::string item_number = [&] {
      for (int i = 0; i < 10; ++i)
        if (line_with(shown, id_index(i) + food_line(cache(), meal, false)) != "") return std::to_string(i);
      return std::string();
    }();
    ASSERT_TRUE(bag.send(item_number));
    EXPECT_TRUE(bag.finished());
  }
  EXPECT_EQ(game_time(cache()), arrived + 60);

  // The monitor: everybody alive in a new world; walk to the first classmate listed.
  {
    ScreenDriver monitor(open(VIEW_CHARACTER_STATUS_LIST));
    DisplayCapture shown = monitor.output();
    EXPECT_NE(line_with(shown, "Alpha监控台"), "");
    const Character& other = character_data(cache()).at(1);
    const std::string entry = line_with(shown, "[001] " + other.name);
    ASSERT_NE(entry, "") << shown.text;
    EXPECT_NE(entry.find(get_scene_path_text(cache(), other.position)), std::string::npos);
    const ScenePath target = other.position;
    ASSERT_TRUE(monitor.send("1"));
    EXPECT_TRUE(monitor.finished());
    // The walk ends where character 1 stood when it was chosen, wherever it has gone since.
    EXPECT_EQ(player().position, target);
  }
  EXPECT_EQ(now_panel_id(cache()), IN_SCENE);
}

}  // namespace
}  // namespace velmora::test
