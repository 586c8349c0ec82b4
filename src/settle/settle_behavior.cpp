#include "settle/settle_behavior.h"

#include <algorithm>
#include <climits>
#include <string_view>
#include <type_traits>

#include "core/cache.h"
#include "core/cache_fields.h"
#include "core/config.h"
#include "data/game_data.h"
#include "settle/effect_support.h"
#include "settle/settle_report.h"

namespace velmora {

namespace {

// Whole minutes of the behaviour, fraction dropped, kept within what an effect can take.
int behaviour_minutes(long long start_time, long long now_time) {
  const long long minutes = (now_time - start_time) / 60;
  if (minutes > INT_MAX) return INT_MAX;
  if (minutes < INT_MIN) return INT_MIN;
  return static_cast<int>(minutes);
}

// The report lines side by side, eight to a row, as wide as the text area.
std::shared_ptr<LeftDrawTextListWaitPanel> report_panel(const SettleReport& report) {
  auto panel = std::make_shared<LeftDrawTextListWaitPanel>();
  panel->set(report.lines, config_normal().text_width, 8);
  return panel;
}

}  // namespace

int get_favorability_social(double favorability) {
  // Upper bounds (exclusive) of levels 0 to 9; anything from 20,000 on is level 10.
  static constexpr double kBounds[] = {-20000, -10000, -5000, -2000, -1000, 1000, 2000, 5000, 10000, 20000};
  int level = 0;
  for (double bound : kBounds) {
    if (favorability < bound) return level;
    ++level;
  }
  return level;
}

long long get_cut_down_favorability_for_consume_time(long long hours) {
  if (hours < 10) return hours;
  if (hours < 100) return (hours - 9) * 10 + 9;
  if (hours < 1000) return (hours - 99) * 100 + 909;
  return (hours - 999) * 1000 + 90909;
}

namespace {

// Moves `other` from the character's relation level `old_social` to `new_social`.
void move_relation(Character& character, int other, int old_social, int new_social) {
  if (auto group = character.social_contact.find(old_social); group != character.social_contact.end())
    group.value().erase(other);
  character.social_contact[new_social].insert(other);
  character.social_contact_data[other] = new_social;
}

}  // namespace

void change_character_social_now(Cache& world, int character_id, int target_id, CharacterStatusChange* change) {
  Character* target = settle::find_character(world, target_id);
  if (!target) return;
  auto recorded = target->social_contact_data.find(character_id);
  const int old_social = recorded == target->social_contact_data.end() ? kNeutralSocial : recorded->second;
  const int new_social = get_favorability_social(target->favorability[character_id]);
  if (new_social == old_social) return;
  if (change) {
    if (auto entry = change->target_change.find(target_id); entry != change->target_change.end()) {
      entry.value().old_social = old_social;
      entry.value().new_social = new_social;
    }
  }
  move_relation(*target, character_id, old_social, new_social);
}

void change_character_social(Cache& world, int character_id, CharacterStatusChange& change) {
  // Collected first: a relation update never adds entries, but the loop should not depend on it.
  std::vector<int> others;
  others.reserve(change.target_change.size());
  for (const auto& [other_id, entry] : change.target_change) others.push_back(other_id);
  for (int other_id : others) change_character_social_now(world, character_id, other_id, &change);
}

void change_character_favorability_for_time(Cache& world, int character_id, long long now_time) {
  // Before the character's next whole hour of any count nothing is owed; the check would only
  // move anchors within the hour they already stand in, which changes no later result.
  if (world.fading_due.nothing_owed(character_id, now_time)) return;
  Character* character = settle::find_character(world, character_id);
  if (!character) return;
  long long next_due = LLONG_MAX;
  // A feeling left alone fades by F(whole hours since it last changed), however often the
  // character settles in between. Two times per pair keep the count:
  //  - `social_contact_last_cut_down_time`, the start of the count: the latest change of the
  //    feeling, or the pair's first fading check when no change was recorded (written here
  //    then, so the start survives the anchor moving on);
  //  - `social_contact_last_time`, the anchor: the latest fading check. What was applied since
  //    the start is F(hours from the start to the anchor), or nothing when the feeling changed
  //    after the anchor.
  // Each check applies what is owed beyond that and moves the anchor to now. Fading never
  // takes a feeling past 0.
  // The relation update of each faded feeling is the one change_character_social_now would
  // make, done in place. A walk notes when the next whole hour of any count comes, and checks
  // before then return at once (core/fading_index.h).
  auto& anchors = character->social_contact_last_time;
  auto& starts = character->social_contact_last_cut_down_time;
  std::size_t anchor_hint = 0;
  std::size_t start_hint = 0;
  for (auto it = character->favorability.begin(); it != character->favorability.end(); ++it) {
    const int other_id = it->first;
    double& feeling = it.value();
    if (feeling == 0) continue;
    auto anchor = find_from(anchors, other_id, anchor_hint);
    const bool checked_before = anchor != anchors.end();
    // No recorded change: the count starts at the first check, which a save written before the
    // start was kept holds as the anchor.
    long long start = 0;
    if (auto recorded = find_from(starts, other_id, start_hint); recorded != starts.end())
      start = recorded->second;
    else
      start = starts.emplace(other_id, checked_before ? anchor->second : now_time).first->second;
    long long applied = 0;
    if (checked_before && anchor->second > start)
      applied = get_cut_down_favorability_for_consume_time((anchor->second - start) / 60 / 60);
    const long long owed =
        now_time > start ? get_cut_down_favorability_for_consume_time((now_time - start) / 60 / 60) : 0;
    if (!checked_before)
      anchors.emplace(other_id, now_time);
    else if (now_time > anchor->second)
      anchor.value() = now_time;
    const long long cut = owed - applied;
    if (cut > 0) {
      if (feeling > 0)
        feeling = std::max(0.0, feeling - static_cast<double>(cut));
      else
        feeling = std::min(0.0, feeling + static_cast<double>(cut));
      auto recorded = character->social_contact_data.find(other_id);
      const int old_social = recorded == character->social_contact_data.end() ? kNeutralSocial : recorded->second;
      const int new_social = get_favorability_social(feeling);
      if (new_social != old_social) move_relation(*character, other_id, old_social, new_social);
    }
    // This feeling owes more at the next whole hour counted from its start, past the anchor.
    if (feeling != 0) {
      const long long anchored = std::max({checked_before ? anchor->second : now_time, now_time, start});
      next_due = std::min(next_due, start + ((anchored - start) / 3600 + 1) * 3600);
    }
  }
  world.fading_due.walked(character_id, now_time, next_due);
}

bool settle_behavior_effects(Cache& world, const Registry& registry, int character_id, long long now_time,
                             const std::string& event_id, CharacterStatusChange& change) {
  const auto& events = game_data().config_event;
  const auto event = events.find(event_id);
  return settle_behavior_effects(world, character_id, now_time,
                                 event == events.end() ? std::vector<const SettleEffectFunction*>()
                                                       : resolve_settle_effects(registry, event->second.settle),
                                 change);
}

bool settle_behavior_effects(Cache& world, int character_id, long long now_time,
                             const std::vector<const SettleEffectFunction*>& effects, CharacterStatusChange& change) {
  Character* character = settle::find_character(world, character_id);
  if (!character) return false;
  // Emptied member by member: the maps keep the memory they had.
  for_each_field(change, [](std::string_view, auto& member) {
    if constexpr (std::is_arithmetic_v<std::remove_cvref_t<decltype(member)>>)
      member = 0;
    else
      member.clear();
  });
  const int add_time = behaviour_minutes(character->behavior.start_time, now_time);
  for (const SettleEffectFunction* effect : effects)
    if (*effect) (*effect)(world, character_id, add_time, change, now_time);
  change_character_favorability_for_time(world, character_id, now_time);
  change_character_social(world, character_id, change);
  return true;
}

std::optional<CharacterStatusChange> settle_behavior_effects(Cache& world, const Registry& registry,
                                                             int character_id, long long now_time,
                                                             const std::string& event_id) {
  CharacterStatusChange change;
  if (!settle_behavior_effects(world, registry, character_id, now_time, event_id, change)) return std::nullopt;
  return change;
}

std::optional<SettleResult> settle_behavior_report(const Cache& world, int character_id,
                                                   const CharacterStatusChange& change) {
  std::optional<SettleReport> report = settle_report(world, character_id, change);
  if (!report) return std::nullopt;
  return SettleResult{report_panel(*report), report->self};
}

std::optional<SettleResult> handle_settle_behavior(Cache& world, const Registry& registry, int character_id,
                                                   long long now_time, const std::string& event_id) {
  std::optional<CharacterStatusChange> change =
      settle_behavior_effects(world, registry, character_id, now_time, event_id);
  if (!change) return std::nullopt;
  return settle_behavior_report(world, character_id, *change);
}

}  // namespace velmora
