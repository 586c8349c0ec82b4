/*
 * Scales a raw gain of liking by two characters' traits, and stores a gain in the target's
 * favorability table. The two public functions do not call each other, so add_favorability takes
 * its amount as final. It runs add_one_way for the target and, if that succeeded and a change
 * record is given, once more with the roles swapped. Storing may evict weaker feelings together
 * with their contact records, and works off antipathy before liking grows.
 */
#include "character/favorability.h"

#include "core/character_record.h"
#include "core/fading_index.h"
#include "core/world_tables.h"

namespace velmora {

namespace {

// The natures that make two characters get on: each compares one's own trait with the other's.
constexpr int kFavorabilityNatures[] = {0, 1, 2, 5, 13, 14, 15, 16};

double nature_of(const Character& character, int nature_id) {
  auto found = character.nature.find(nature_id);
  return found == character.nature.end() ? 0 : found->second;
}

// False when the target had no room and kept its feelings: then nothing is mirrored either.
bool add_one_way(Cache& cache, int character_id, int target_id, double amount, TargetChange* change,
                 long long now_time) {
  auto found = character_data(cache).find(target_id);
  if (found == character_data(cache).end()) return false;
  Character& target = found.value();
  // A missing trait gives 0, so the other feelings must all go before a new one is stored. A
  // character already in the table is updated without eviction.
  const double capacity = nature_of(target, kGregariousNature);
  while (static_cast<double>(target.favorability.size()) > capacity && !target.favorability.count(character_id)) {
    // The weakest feeling; among equal ones the latest stored goes first.
    auto weakest = target.favorability.begin();
    for (auto it = target.favorability.begin(); it != target.favorability.end(); ++it)
      if (it->second <= weakest->second) weakest = it;
    // An equal amount still evicts: a weakest feeling of 5 gives way to 5 but not to 4.
    if (weakest->second > amount) return false;
    const int evicted = weakest->first;
    target.favorability.erase(evicted);
    if (auto social = target.social_contact_data.find(evicted); social != target.social_contact_data.end()) {
      if (auto group = target.social_contact.find(social->second); group != target.social_contact.end())
        group.value().erase(evicted);
      target.social_contact_data.erase(social);
    }
    target.social_contact_last_cut_down_time.erase(evicted);
    target.social_contact_last_time.erase(evicted);
  }
  double& favorability = target.favorability[character_id];
  if (change) change->status[kAntipathyStatus];  // present, 0 when new
  auto antipathy = target.status.find(kAntipathyStatus);
  if (antipathy != target.status.end() && antipathy->second != 0) {
    // With antipathy 3, an amount of 5 clears it and adds 2 to favorability, an amount of 2 leaves
    // 1, and -2 takes the else branch and raises it to 5.
    if (amount >= antipathy->second) {
      const double rest = amount - antipathy->second;
      if (rest != 0) {
        favorability += rest;
        if (change) change->favorability += rest;
      }
      target.status.erase(kAntipathyStatus);
    } else {
      antipathy.value() -= amount;
      if (change) change->status[kAntipathyStatus] -= amount;
    }
  } else {
    favorability += amount;
    if (change) change->favorability += amount;
  }
  target.social_contact_last_cut_down_time[character_id] = now_time;
  fading_due(cache).owe_from(target_id, now_time + 3600);  // its count starts again
  return true;
}

}  // namespace

double calculation_favorability(const Cache& cache, int character_id, int target_id, double base) {
  auto own = character_data(cache).find(character_id);
  auto other = character_data(cache).find(target_id);
  if (own == character_data(cache).end() || other == character_data(cache).end()) return base;
  double fix = 1.0;
  for (int nature_id : kFavorabilityNatures) {
    const double c = nature_of(own->second, nature_id);
    const double t = nature_of(other->second, nature_id);
    // An own trait above 50 makes p negative, which the tests below use as a marker: 80 gives
    // -0.6, 30 gives 0.6. With both traits at 80, fix grows by (0.6 + 0.6) / 2 = 0.6.
    const double p = c > 50 ? -(c - 50) / 50 : c / 50;
    if (t > 50) {
      const double q = (t - 50) / 50;
      fix += p < 0 ? (-p + q) / 2 : p + q;
    } else {
      const double q = t / 50;
      fix += p < 0 ? p + q : (p - q) / 2;
    }
  }
  const auto& relations = other->second.social_contact_data;
  if (auto relation = relations.find(character_id); relation != relations.end()) fix += relation->second;
  return base * fix;
}

void add_favorability(Cache& cache, int character_id, int target_id, double amount, TargetChange* change,
                      long long now_time) {
  // The mirrored call gets no change record, so the record holds the target's side only; whether
  // it was refused is ignored.
  if (add_one_way(cache, character_id, target_id, amount, change, now_time) && change)
    add_one_way(cache, target_id, character_id, amount, nullptr, now_time);
}

}  // namespace velmora
