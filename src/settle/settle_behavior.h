#pragma once
// Settling a behaviour that has ended: run the end event's effects in order against the
// actor, let the actor's feelings towards others fade, recompute the relation levels that
// follow from feelings, and turn what changed into a short report for the player.
//
// The effects themselves live beside this file, one family per file, and are registered by
// `register_settle_effects` (register_settle_effects.h).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/world_fwd.h"
#include "core/registry.h"
#include "ui/text_panel.h"

namespace velmora {

// What a settlement shows: the report panel, and whether it holds lines about the actor
// itself (the caller then draws the actor's name first).
struct SettleResult {
  std::shared_ptr<LeftDrawTextListWaitPanel> panel;
  bool self = false;
};

// Settles the end event `event_id` of the behaviour of `character_id` that ended at
// `now_time`: its effects run in list order (ids nobody registered are skipped), then the
// actor's feelings fade and relations are recomputed. Returns the report when the player
// should see one: nothing for a character unrelated to the player, or when nothing
// reportable changed. An unknown event runs no effects (feelings still fade); an unknown
// character settles nothing.
std::optional<SettleResult> handle_settle_behavior(Cache& world, const Registry& registry, int character_id,
                                                   long long now_time, const std::string& event_id);

// The two halves of handle_settle_behavior, for a caller that knows beforehand whether a
// report will be read: the effects, fading and relation updates (nothing for an unknown
// character), and then the report of what they changed.
std::optional<CharacterStatusChange> settle_behavior_effects(Cache& world, const Registry& registry,
                                                             int character_id, long long now_time,
                                                             const std::string& event_id);
// The same into a record the caller keeps (emptied first), for the loop of the whole town:
// a change record holds several maps, and making a fresh one for each of the day's hundreds
// of thousands of settlements costs more than some effects do. False for an unknown character.
bool settle_behavior_effects(Cache& world, const Registry& registry, int character_id, long long now_time,
                             const std::string& event_id, CharacterStatusChange& change);
// The same with the event's effects already resolved (resolve_settle_effects): the loop of
// the whole town resolves each event once rather than finding it and its effects by text at
// every settlement.
bool settle_behavior_effects(Cache& world, int character_id, long long now_time,
                             const std::vector<const SettleEffectFunction*>& effects, CharacterStatusChange& change);
std::optional<SettleResult> settle_behavior_report(const Cache& world, int character_id,
                                                   const CharacterStatusChange& change);

// Relation levels 0 to 10 from a feeling; a pair without a recorded level counts as this one.
inline constexpr int kNeutralSocial = 5;
int get_favorability_social(double favorability);

// How much a feeling fades after `hours` whole hours: one point an hour for the first nine,
// then ten, a hundred and a thousand points an hour. Negative hours fade by the hours
// themselves (a latest change that lies before the fading anchor).
long long get_cut_down_favorability_for_consume_time(long long hours);

// Fades every non-zero feeling of the character towards others by the time passed since
// that pair's anchor, less what the time up to the latest change of that feeling accounts
// for, and recomputes the relation of each such pair. Fading moves neither time, so each
// settlement of the character applies the whole amount again, and a feeling may cross 0.
void change_character_favorability_for_time(Cache& world, int character_id, long long now_time);

// For every character in `change.target_change`, recomputes its relation towards the actor.
void change_character_social(Cache& world, int character_id, CharacterStatusChange& change);

// Recomputes the relation of `target_id` towards `character_id` from `target_id`'s feeling
// (created at 0 when missing), keeping `social_contact` and `social_contact_data` in step.
// When the level changes and `change` has an entry for the target, the old and new levels
// are written into it.
void change_character_social_now(Cache& world, int character_id, int target_id,
                                 CharacterStatusChange* change = nullptr);

}  // namespace velmora
