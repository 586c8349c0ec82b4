/*
 * Draws the first information page of one character as rows parted by dotted lines: the header,
 * the rooms, age and birthday, and the body measurements. Each draw looks the character up by id
 * and builds its texts again, so the page shows current values and keeps none of its own. The
 * lookup uses at(), so the id must be in the character table. The room functions give the finished
 * place texts, with one fallback word wherever a place is empty.
 */
#include "screens/character_info/attribute_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/catalogue.h"
#include "core/character_record.h"
#include "core/display.h"
#include "core/text.h"
#include "core/world_tables.h"
#include "screens/character_info/character_info_head.h"
#include "ui/fill_text.h"
#include "ui/line_draw.h"
#include "ui/text_draw.h"
#include "ui/text_panel.h"
#include "world/calendar.h"
#include "world/map_path.h"
#include "world/place_text.h"

namespace velmora {

namespace {

// Children below school age have no classroom of their own, whatever the record says.
constexpr int kSchoolAge = 7;

std::string place_or_none(const Cache& cache, const ScenePath& path) {
  if (path.empty()) return _("暂无");
  return get_scene_path_text(cache, path);
}

// For places kept as a path string. The empty case is answered before the string is turned into a
// path, so the conversion only sees real text.
std::string place_or_none(const Cache& cache, const std::string& path_str) {
  if (path_str.empty()) return _("暂无");
  return get_scene_path_text(cache, get_map_system_path_for_str(path_str));
}

}  // namespace

// Rounds to hundredths, prints two decimals and then trims zeros from the end. 170.5 prints as
// "170.50" and loses one zero; 60 prints as "60.00" and stops at "60.0", because the character
// before the last zero is then the point; 18.25 stays whole.
std::string two_decimal_text(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", std::round(value * 100) / 100);
  std::string text = buffer;
  // Trailing zeros go, but one decimal stays, as a rounded real number reads: 60.0, 170.5.
  while (text.size() > 1 && text.back() == '0' && text[text.size() - 2] != '.') text.pop_back();
  return text;
}

std::string dormitory_text(const Cache& cache, const Character& character) {
  return place_or_none(cache, character.dormitory);
}

std::string classroom_text(const Cache& cache, const Character& character) {
  // At age 6 the fallback appears even if a classroom is stored; from age 7 the record decides.
  if (character.age < kSchoolAge) return _("暂无");
  return place_or_none(cache, character.classroom);
}

std::string officeroom_text(const Cache& cache, const Character& character) {
  return place_or_none(cache, character.officeroom);
}

void SeeCharacterMainAttrPanel::draw() {
  // This page has no buttons of its own, so the list stays empty and the surrounding panel adds
  // only its page names.
  return_list.clear();
  const Cache& world = world_;
  const Character& character = character_data(world).at(character_id);

  TitleLineDraw(_("人物属性"), width_).draw();
  CharacterInfoHead(world_, character_id, width_).draw();

  LineDraw(".", width_).draw();
  const std::vector<std::string> places = {_("宿舍位置:") + dormitory_text(world, character),
                                           _("教室位置:") + classroom_text(world, character),
                                           _("办公室位置:") + officeroom_text(world, character)};
  // One to a row when a place is too long for a third of the line: the three ran together
  // ("Room 504Classroom:").
  int longest = 0;
  for (const std::string& place : places) longest = std::max(longest, get_text_index(place));
  CenterDrawTextListPanel rooms;
  rooms.set(places, width_, columns_that_fit(longest, width_, 3));
  rooms.draw();

  // Birthdays are read on the game's clock (UTC+8), also those before 1970.
  const CivilTime birthday = to_civil_time(character.birthday);
  LineDraw(".", width_).draw();
  CenterDrawTextListPanel age;
  // The template goes through the catalogue before the numbers are filled in, so one entry serves
  // every age and date.
  age.set({fill_text(_("年龄:{character_age}岁"), {{"character_age", std::to_string(character.age)}}),
           fill_text(_("生日:{birthday_month}月{birthday_day}日"),
                     {{"birthday_month", std::to_string(birthday.month)},
                      {"birthday_day", std::to_string(birthday.day)}})},
          width_, 2);
  age.draw();

  LineDraw(".", width_).draw();
  CenterDraw(fill_text(_("身高:{height}cm 体重:{weight}kg 体脂率:{bodyfat}%"),
                       {{"height", two_decimal_text(character.height.now_height)},
                        {"weight", two_decimal_text(character.weight)},
                        {"bodyfat", two_decimal_text(character.bodyfat)}}),
             width_)
      .draw();
  // CenterDraw leaves its row open, as the two header cells on one row show, so the page ends the
  // last row itself.
  era_print("\n");
}

}  // namespace velmora
