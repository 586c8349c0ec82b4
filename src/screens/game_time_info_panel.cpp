#include "screens/game_time_info_panel.h"

#include <memory>
#include <string>

#include "core/behavior_ids.h"
#include "core/catalogue.h"
#include "core/character_record.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "world/calendar.h"
#include "world/class_time.h"
#include "world/school_day.h"
#include "world/sky.h"

namespace velmora {

namespace {

template <class Table>
const std::string* name_or_null(const Table& table, int id) {
  auto row = table.find(id);
  return row == table.end() ? nullptr : &row->second.name;
}

}  // namespace

GameTimeInfoPanel::GameTimeInfoPanel(Cache& world, int width) : width_(width), line_(width) {
  const GameData& data = game_data();
  const long long now = game_time(world);

  add(format_date_text(now) + " " + get_week_day_text(now));

  if (const std::string* season = name_or_null(data.config_season, get_season(now))) add(*season, "season");

  if (auto [begins, term] = judge_datetime_solar_period(now); begins == 1)
    if (const std::string* name = name_or_null(data.config_solar_period, term)) add(*name, "solarperiod");

  const int sun_phase = get_sun_time(world, now);
  if (const std::string* name = name_or_null(data.config_sun_time, sun_phase)) add(*name);

  // The moon is only worth a word while the sun is down or low.
  if (sun_phase <= 2 || sun_phase >= 10)
    if (const std::string* name = name_or_null(data.config_moon, get_moon_phase(world, now))) add(*name, "moon");

  if (!character_data(world).count(kPlayerCharacterId)) return;
  add(judge_attend_class_today(world, kPlayerCharacterId) ? _("(上学)") : _("(休息)"));

  // The lesson of the moment, while the player is in one.
  if (std::string lesson = class_time_lesson_text(world, kPlayerCharacterId); !lesson.empty()) add("(" + lesson + ")");
}

void GameTimeInfoPanel::add(std::string text, StyleList style) {
  // Each piece may take what the pieces before it left of the width.
  auto piece = std::make_unique<NormalDraw>(std::move(text) + " ", width_ - length_, std::move(style));
  length_ += piece->width();
  line_.draw_list.push_back(std::move(piece));
}

}  // namespace velmora
