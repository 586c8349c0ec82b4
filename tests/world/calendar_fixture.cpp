/*
 * Builds the calendar tables for tests by replacing rows in the valid data fixture, then passes
 * the result through the game's own loader. The rows are tied together by number, so their order
 * matters.
 */
#include "world/calendar_fixture.h"

#include <string>
#include <vector>

#include "data/game_data_fixture.h"

namespace velmora::test {

namespace {

// The position becomes the cid, so reordering the names changes their ids.
Json named_rows(const std::vector<std::string>& names) {
  Json rows = Json::array();
  for (std::size_t i = 0; i < names.size(); ++i) rows.push_back({{"cid", i}, {"name", names[i]}});
  return rows;
}

}  // namespace

Json calendar_data_json() {
  Json root = valid_game_data();
  rows_of(root, "WeekDay") = named_rows({"星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期日"});
  rows_of(root, "Season") = named_rows({"春", "夏", "秋", "冬"});
  const std::vector<std::string> terms = {"春分", "清明", "谷雨", "立夏", "小满", "芒种", "夏至", "小暑",
                                          "大暑", "立秋", "处暑", "白露", "秋分", "寒露", "霜降", "立冬",
                                          "小雪", "大雪", "冬至", "小寒", "大寒", "立春", "雨水", "惊蛰"};
  // The reference points into `root`, so the seasons written below land there. Term 21 gives 24 %
  // 24 / 6 = 0, term 3 gives 6 / 6 = 1, and term 20 gives 23 / 6 = 3.
  Json& solar = rows_of(root, "SolarPeriod") = named_rows(terms);
  // Spring from the beginning of spring (term 21) to the beginning of summer (term 3).
  for (int term = 0; term < 24; ++term) solar[term]["season"] = (term + 3) % 24 / 6;
  rows_of(root, "SunTime") = named_rows(
      {"子夜", "凌晨", "拂晓", "清晨", "早晨", "上午", "正午", "午后", "下午", "傍晚", "入夜", "深夜"});
  // Both types cover the same range, and neighbours share a bound.
  auto moon = [](int cid, const char* name, int type, double min, double max) {
    return Json{{"cid", cid}, {"name", name}, {"type", type}, {"min_phase", min}, {"max_phase", max}};
  };
  rows_of(root, "Moon") = Json::array({moon(0, "新月", 0, -1, 3), moon(1, "残月", 0, 3, 50), moon(2, "亏凸月", 0, 50, 97),
                                       moon(3, "满月", 0, 97, 100), moon(4, "新月", 1, -1, 3), moon(5, "眉月", 1, 3, 50),
                                       moon(6, "盈凸月", 1, 50, 97), moon(7, "满月", 1, 97, 100)});
  // The age ranges join without gap or overlap: 12 ends one, 13 begins the next.
  auto school = [](int cid, const char* name, int days, int min_age, int max_age) {
    return Json{{"cid", cid}, {"name", name}, {"day", days}, {"min_age", min_age}, {"max_age", max_age}};
  };
  rows_of(root, "School") =
      Json::array({school(0, "初等部", 5, 7, 12), school(1, "中等部", 6, 13, 15), school(2, "高等部", 7, 16, 18)});
  return root;
}

GameData calendar_game_data() { return load_game_data(calendar_data_json(), GameDataSource{}); }

}  // namespace velmora::test
