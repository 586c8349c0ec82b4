#include "settle/settle_report.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "character/clothing.h"
#include "core/behavior_ids.h"
#include "core/catalogue.h"
#include "core/character_record.h"
#include "core/text.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "data/name_readings.h"
#include "settle/effect_support.h"
#include "ui/fill_text.h"

namespace velmora {

namespace {

// The name of a row of a game table, or the id itself when the table has no such row, so a
// report never loses a line because a name is missing.
template <class Table>
std::string row_name(const Table& table, int id) {
  auto found = table.find(id);
  return found == table.end() ? std::to_string(id) : found->second.name;
}

std::string status_name(int status_id) { return row_name(game_data().config_character_state, status_id); }
std::string social_name(int level) { return row_name(game_data().config_social_type, level); }

std::string signed_hundredths(double value) { return number_to_symbol_string(round_to_hundredths(value)); }

// Whether the player should hear of this character's settlement at all: the player itself,
// the player's partner, and anybody busy with the player (a target id of 0).
bool concerns_player(const Cache& world, int character_id, const Character& actor) {
  if (character_id == kPlayerCharacterId || actor.target_character_id == kPlayerCharacterId) return true;
  auto player = character_data(world).find(kPlayerCharacterId);
  return player != character_data(world).end() && player->second.target_character_id == character_id;
}

bool reportable(int character_id, const CharacterStatusChange& change) {
  return change.hit_point != 0 || change.mana_point != 0 || !change.knowledge.empty() ||
         !change.language.empty() || !change.status.empty() || !change.wear.empty() ||
         (character_id == kPlayerCharacterId && !change.target_change.empty());
}

// "\n<name>: 对<actor>好感+3.5 陌生->朋友 愤怒-1.0", or empty when nothing changed for that
// character.
std::string target_line(const Cache& world, const Character& actor, int other_id, const TargetChange& entry) {
  std::string text;
  if (entry.favorability != 0)
    text += fill_text(_(" 对{character_name}好感"), {{"character_name", shown_name(actor.name)}}) +
            signed_hundredths(entry.favorability);
  if (entry.new_social != entry.old_social)
    text += " " + social_name(entry.old_social) + "->" + social_name(entry.new_social);
  for (const auto& [status_id, value] : entry.status)
    if (value != 0) text += " " + status_name(status_id) + signed_hundredths(value);
  if (text.empty()) return text;
  auto other = character_data(world).find(other_id);
  const std::string other_name = other == character_data(world).end() ? std::to_string(other_id) : shown_name(other->second.name);
  return "\n" + other_name + ":" + text;
}

}  // namespace

double round_to_hundredths(double value) {
  if (!std::isfinite(value)) return value;
  // Through the decimal text, so 0.125 and 2.675 round as the digits a player reads.
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  double rounded = std::strtod(buffer, nullptr);
  return rounded == 0 ? 0.0 : rounded;  // no "-0.0"
}

std::optional<SettleReport> settle_report(const Cache& world, int character_id,
                                          const CharacterStatusChange& change) {
  auto found = character_data(world).find(character_id);
  if (found == character_data(world).end()) return std::nullopt;
  const Character& actor = found->second;
  if (!concerns_player(world, character_id, actor) || !reportable(character_id, change)) return std::nullopt;

  const GameData& data = game_data();
  SettleReport report;
  auto add_own = [&report](std::string line) {
    report.lines.push_back(std::move(line));
    report.self = true;
  };
  if (round_to_hundredths(change.hit_point) != 0) add_own(_("健康:") + signed_hundredths(change.hit_point));
  if (round_to_hundredths(change.mana_point) != 0) add_own(_("体力:") + signed_hundredths(change.mana_point));
  for (const auto& [status_id, value] : change.status) add_own(status_name(status_id) + ":" + get_value_text(value));
  for (const auto& [knowledge_id, value] : change.knowledge)
    add_own(row_name(data.config_knowledge, knowledge_id) + ":" + get_value_text(value));
  for (const auto& [language_id, value] : change.language)
    add_own(row_name(data.config_language, language_id) + ":" + get_value_text(value));
  if (!change.wear.empty()) {
    std::string line = _("\n穿上了:");
    for (const auto& [type, garment] : change.wear)
      line += "[" + get_clothing_name(garment, sexy_word_allowed(actor)) + "]";
    add_own(std::move(line));
  }
  for (const auto& [other_id, entry] : change.target_change) {
    // Another character's settlement tells the player only what concerns the player.
    if (character_id != kPlayerCharacterId && other_id != kPlayerCharacterId) continue;
    if (std::string line = target_line(world, actor, other_id, entry); !line.empty())
      report.lines.push_back(std::move(line));
  }
  // A change too small to show (health +0.004) leaves nothing to read: no empty panel that
  // would only wait for a click.
  if (report.lines.empty()) return std::nullopt;
  return report;
}

}  // namespace velmora
