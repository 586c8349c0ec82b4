#pragma once
// What every premise family shares: finding the record a condition reads (the character
// itself or its interaction target), the entries a reading creates, the character's scene
// and the clock of its current behaviour, and the two ways a family registers its rows.
//
// A condition never fails loudly: a character id that is not in the world, or a target id
// that names nobody, simply leaves the condition unmet.
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/world_fwd.h"
#include "core/registry.h"
#include "world/calendar.h"

namespace velmora {

// Whose record a row reads.
enum class Whom { kSubject, kTarget };

inline int met(bool condition) { return condition ? 1 : 0; }

Character* find_character(Cache& world, int character_id);
// The player's record, or nullptr when the world has no player: the player marks and the
// player's target are read from it.
Character* find_player(Cache& world);
// The character's interaction target. Without a target (its target id is its own id) that
// is the character itself: target conditions test the subject then, unless a row checks.
Character* target_of(Cache& world, const Character& subject);
Character* record_of(Cache& world, Character& subject, Whom whom);

// Reading a status creates it at 0, and reading a relation type creates its empty set:
// the rest of the game (the similar-character index) sees those entries afterwards.
double& status_entry(Character& character, int status_id);
OrderedSet<int>& relation_set(Character& character, int relation_type);
// The character's relation type toward `other`, or -1 when it has none.
int relation_type_toward(const Character& character, int other);

// Whether a garment of the wear slot is on: an entry that is not empty text.
bool wears_type(const Character& character, int type);

// The scene the character stands in, or nullptr when its position names no scene.
Scene* scene_of(Cache& world, const Character& character);
bool stands_in(const Scene* scene, int character_id);
std::string scene_path_string(const ScenePath& path);

// The behaviour's start read on the game's zone (world/calendar.h has the moment that falls
// back on the game clock).
CivilTime behaviour_time(const Character& character);

// A condition on one record, the subject's own or its target's, kept where one condition is
// registered twice (add_mirrored_premise) or chosen at run time.
using RecordCondition = std::function<bool(Cache& world, Character& record)>;

// The registering helpers keep the condition as it was given (a lambda, a function) inside
// the registered premise, rather than wrapped in a function object of its own: the planner
// asks premises millions of times a day, and each wrapper is one more indirect call.
template <class Condition>  // bool(Cache&, Character& record)
void add_record_premise(Registry& registry, std::string_view id, Whom whom, Condition condition) {
  registry.add_premise(std::string(id), [whom, condition = std::move(condition)](Cache& world, int character_id) {
    Character* subject = find_character(world, character_id);
    if (subject == nullptr) return 0;
    Character* record = record_of(world, *subject, whom);
    return met(record != nullptr && condition(world, *record));
  });
}
// Registers `id` on the subject and `target_id` on the target with one condition.
void add_mirrored_premise(Registry& registry, std::string_view id, std::string_view target_id,
                          const RecordCondition& condition);
template <class Condition>  // bool(Cache&, Character& subject, Character& target)
void add_pair_premise(Registry& registry, std::string_view id, Condition condition) {
  registry.add_premise(std::string(id), [condition = std::move(condition)](Cache& world, int character_id) {
    Character* subject = find_character(world, character_id);
    if (subject == nullptr) return 0;
    Character* target = target_of(world, *subject);
    return met(target != nullptr && condition(world, *subject, *target));
  });
}
template <class Condition>  // bool(Cache&, int character_id, Character& subject)
void add_subject_premise(Registry& registry, std::string_view id, Condition condition) {
  registry.add_premise(std::string(id), [condition = std::move(condition)](Cache& world, int character_id) {
    Character* subject = find_character(world, character_id);
    return met(subject != nullptr && condition(world, character_id, *subject));
  });
}

inline std::string target_form(std::string_view id) { return "target_" + std::string(id); }

}  // namespace velmora
