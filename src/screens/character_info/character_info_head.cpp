/*
 * Builds the two-row header of a character, with identity beside the health bar and present
 * activity beside the stamina bar. The constructor reads the record and stores finished cells in
 * draw_list; draw() only prints them. A header therefore shows the values from the moment it was
 * built, and changed values need a new one. The two text functions stand apart from the class and
 * can be called without building a header.
 */
#include "screens/character_info/character_info_head.h"

#include <cmath>
#include <memory>

#include "core/behavior_ids.h"
#include "core/catalogue.h"
#include "core/character_record.h"
#include "core/display.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "data/name_readings.h"
#include "screens/row_names.h"
#include "ui/bar_draw.h"
#include "ui/fill_text.h"
#include "ui/text_draw.h"

namespace velmora {

namespace {

// The relation shown when the player holds none towards the character.
constexpr int kNoRelationType = 5;
constexpr double kHeadBarScale = 0.8;

}  // namespace

std::string character_identity_text(const Cache& cache, int character_id) {
  const GameData& data = game_data();
  const Character& character = character_data(cache).at(character_id);
  const std::string sex_text = name_in(data.config_sex_tem, character.sex);
  std::vector<std::pair<std::string, std::string>> fields = {
      {"character_id", std::to_string(character_id)},
      {"character_name", shown_name(character.name)},
      {"sex_text", sex_text}};
  if (character_id == kPlayerCharacterId)
    return fill_text(_("No.{character_id}: {character_name} {sex_text}"), fields);
  int social = kNoRelationType;
  // The search runs in the player's record under the shown character's id, so the relation is the
  // player's towards the character and not the reverse. Without a player record or an entry, the
  // default type is looked up below.
  if (auto player = character_data(cache).find(kPlayerCharacterId); player != character_data(cache).end())
    if (auto held = player->second.social_contact_data.find(character_id);
        held != player->second.social_contact_data.end())
      social = held->second;
  fields.emplace_back("social_text", name_in(data.config_social_type, social));
  return fill_text(_("No.{character_id}: {character_name} {sex_text} {social_text}"), fields);
}

// A goal wins over the status. A goal id without a row in config_target falls through to the
// status name, so the raw id is not shown.
std::string character_doing_text(const Character& character) {
  const GameData& data = game_data();
  if (!character.ai_target.empty())
    if (auto goal = data.config_target.find(character.ai_target); goal != data.config_target.end())
      return goal->second.text;
  return name_in(data.config_status, character.state);
}

CharacterInfoHead::CharacterInfoHead(const Cache& world, int character_id, int width) : width_(width) {
  const Character& character = character_data(world).at(character_id);
  // Integer division: a width of 81 gives two cells of 40 and leaves one column unused.
  const int cell = width / 2;

  DrawList first;
  first.push_back(std::make_unique<CenterDraw>(character_identity_text(world, character_id), cell));
  auto hit_point = std::make_unique<InfoBarDraw>(cell, kHeadBarScale);
  // The maximum goes in before the current value. Both are cut rather than rounded, so 99.9 of 100
  // reads as 99 and the bar is not shown full too early.
  hit_point->set("HitPointbar", std::trunc(character.hit_point_max), std::trunc(character.hit_point),
                 _("健康"));
  first.push_back(std::move(hit_point));

  DrawList second;
  second.push_back(std::make_unique<CenterDraw>(character_doing_text(character), cell));
  auto mana_point = std::make_unique<InfoBarDraw>(cell, kHeadBarScale);
  mana_point->set("ManaPointbar", std::trunc(character.mana_point_max),
                  std::trunc(character.mana_point), _("体力"));
  second.push_back(std::move(mana_point));

  // The cells are held by unique_ptr, so the rows are moved and not copied. Their order matters,
  // since draw() prints them as stored.
  draw_list.push_back(std::move(first));
  draw_list.push_back(std::move(second));
}

void CharacterInfoHead::draw() {
  for (auto& row : draw_list) {
    for (auto& cell : row) cell->draw();
    era_print("\n");
  }
}

}  // namespace velmora
