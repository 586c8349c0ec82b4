// Body, moods, personality and stature. The first three read one record and exist for the
// character and, under "target_" + id, for its interaction target.
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "character/body_model.h"
#include "core/behavior_ids.h"
#include "core/character_record.h"
#include "core/world_tables.h"
#include "premise/premise_families.h"
#include "premise/premise_ids.h"
#include "premise/premise_support.h"

namespace velmora {

namespace {

using namespace premise_id;

enum class Compare { kAbove, kAtMost, kBelow, kAtLeast };

// The closing return is reached only by a value outside the enumeration; such a comparison never
// holds.
bool compare(double value, Compare how, double threshold) {
  switch (how) {
    case Compare::kAbove: return value > threshold;
    case Compare::kAtMost: return value <= threshold;
    case Compare::kBelow: return value < threshold;
    case Compare::kAtLeast: return value >= threshold;
  }
  return false;
}

// A status value against a threshold.
struct StatusRow {
  // The id of the character's own form; the form for the interaction target is derived from it at
  // registration.
  std::string_view id;
  int status;
  Compare how;
  double threshold;
};
// Opposites share one threshold and pair kAbove with kAtMost, so exactly one of them holds for a
// value: an ache of 10 is kNotAche, 10.5 is kIsAche. Change both rows together.
// kIsExtremeExhaustion has no opposite and overlaps with kIsTired: a tiredness of 120 satisfies
// both.
constexpr std::array kBodyStatusRows{
    StatusRow{kIsAche, kAcheStatus, Compare::kAbove, 10},
    StatusRow{kNotAche, kAcheStatus, Compare::kAtMost, 10},
    StatusRow{kIsVertigo, kVertigoStatus, Compare::kAbove, 10},
    StatusRow{kNotVertigo, kVertigoStatus, Compare::kAtMost, 10},
    StatusRow{kIsTired, kTirednessStatus, Compare::kAbove, 50},
    StatusRow{kNotTired, kTirednessStatus, Compare::kAtMost, 50},
    StatusRow{kIsExtremeExhaustion, kTirednessStatus, Compare::kAbove, 100},
    StatusRow{kIsIntoxicated, kIntoxicationStatus, Compare::kAbove, 10},
    StatusRow{kNotIntoxicated, kIntoxicationStatus, Compare::kAtMost, 10},
    StatusRow{kHunger, kHungerStatus, Compare::kAbove, 15},
    StatusRow{kNotHunger, kHungerStatus, Compare::kAtMost, 15},
    StatusRow{kThirsty, kThirstStatus, Compare::kAbove, 15},
    StatusRow{kNotThirsty, kThirstStatus, Compare::kAtMost, 15},
};

// Moods leave a wide middle band: high above 100, low below 10.
constexpr double kMoodHigh = 100;
// Both limits are tested strictly, so a mood of exactly 10 or 100 still belongs to the middle
// band, where neither premise holds.
constexpr double kMoodLow = 10;
// One row yields four premises: high and low, each for the character and for its target.
struct MoodRow {
  int status;
  std::string_view high;
  std::string_view low;
  std::string_view target_high;  // empty: "target_" + high
};
// The first number is the key of the mood among the character's status values. Only the row of
// status 15 names its own target id; the others have theirs derived.
constexpr std::array kMoodRows{
    MoodRow{8, kHappyIsHeight, kHappyIsLow, ""},
    MoodRow{9, kPainIsHeight, kPainIsLow, ""},
    MoodRow{10, kYearnIsHeight, kYearnIsLow, ""},
    MoodRow{11, kFearIsHeight, kFearIsLow, ""},
    MoodRow{12, kAntipathyIsHeight, kAntipathyIsLow, ""},
    MoodRow{13, kShameIsHeight, kShameIsLow, ""},
    MoodRow{14, kDepressedIsHeight, kDepressedIsLow, ""},
    MoodRow{15, kArrogantIsHeight, kArrogantIsLow, kTargetArrogantHeight},
    MoodRow{16, kEnvyIsHeight, kEnvyIsLow, ""},
    MoodRow{17, kRageIsHeight, kRageIsLow, ""},
    MoodRow{18, kLazyIsHeight, kLazyIsLow, ""},
    MoodRow{19, kGreedyIsHeight, kGreedyIsLow, ""},
    MoodRow{20, kGluttonyIsHeight, kGluttonyIsLow, ""},
};

// Each nature splits at 50: the first pole from 50 up, the second below.
constexpr double kNatureSplit = 50;
// Like a mood row, it yields four premises, but here the exception is the target id of the low
// pole.
struct NatureRow {
  int nature;
  std::string_view high;
  std::string_view low;
  std::string_view target_low;  // empty: "target_" + low
};
// The number is the key looked up in the character's nature map, so it ties a pair of ids to one
// stored value; reordering rows is harmless, renumbering them is not.
constexpr std::array kNatureRows{
    NatureRow{0, kIsLively, kIsLowKey, ""},
    NatureRow{1, kIsGregarious, kIsSolitary, ""},
    NatureRow{2, kIsOptimistic, kIsPessimism, ""},
    NatureRow{3, kIsKeepPromises, kIsDeceitful, ""},
    NatureRow{4, kIsSelfless, kIsSelfish, ""},
    NatureRow{5, kIsHeavyFeeling, kIsUngrateful, ""},
    NatureRow{6, kIsRigorous, kIsRelax, ""},
    NatureRow{7, kIsAutonomy, kIsIndulge, ""},
    NatureRow{8, kIsSteady, kIsChildish, ""},
    NatureRow{9, kIsResolution, kIsHesitate, ""},
    NatureRow{10, kIsTenacity, kIsFragile, ""},
    NatureRow{11, kIsAstute, kIsSlow, ""},
    NatureRow{12, kIsTolerance, kIsImpetuous, ""},
    NatureRow{13, kIsStaraightforward, kIsInsidious, ""},
    NatureRow{14, kIsTolerant, kIsNarrow, ""},
    NatureRow{15, kIsEnthusiasm, kIsApathy, ""},
    NatureRow{16, kIsSelfConfidence, kIsInferiority, ""},
    // The data files call the target form of the keen pole "humor man".
    NatureRow{17, kIsInfferent, kIsKeen, kTargetIsHumorMan},
};
// A sense of humour: these natures average below the split.
constexpr std::array kHumorNatures{0, 1, 2, 5, 13, 14, 15, 16};

// Hit and mana points as shares of their maximum, summed: 0 to 2.
double vitality(const Character& c) {
  // A zero maximum would divide by zero, so it counts as an empty share.
  const double hit = c.hit_point == 0 || c.hit_point_max == 0 ? 0 : c.hit_point / c.hit_point_max;
  const double mana = c.mana_point == 0 || c.mana_point_max == 0 ? 0 : c.mana_point / c.mana_point_max;
  return hit + mana;
}
constexpr double kVitalitySplit = 0.75;

// Adds up the warmth of the pieces being worn. put_on names a uid for each clothing type, and the
// piece itself is found in the wardrobe under type and then uid. A character wearing nothing gets
// 0.
double worn_warmth(const Character& c) {
  double warmth = 0;
  for (const auto& [type, uid] : c.put_on) {
    if (uid.empty()) continue;
    auto kind = c.clothing.find(type);
    // A worn uid whose piece is not in the wardrobe adds nothing, and the lookup by find leaves
    // the wardrobe unchanged.
    if (kind == c.clothing.end()) continue;
    auto item = kind->second.find(uid);
    if (item != kind->second.end()) warmth += item->second.warm;
  }
  return warmth;
}
// Compared strictly on both sides: pieces of 30 and 25 make 55 and are warm, while exactly 50 is
// neither warm nor not warm.
constexpr double kWarmSplit = 50;

// The nature value, or nothing when the record lacks it (then neither pole holds).
bool read_nature(const Character& c, int nature, double& value) {
  // Uses find, so asking about a nature never adds one to the record. On failure the caller's
  // value is left as it was, so the result must be checked before the value is used.
  auto found = c.nature.find(nature);
  if (found == c.nature.end()) return false;
  value = found->second;
  return true;
}

// Each call registers a test under two ids, one for the character and one for its target, so the
// lambdas see only the record they are to judge.
void register_body(Registry& registry) {
  for (const StatusRow& row : kBodyStatusRows)
    add_mirrored_premise(registry, row.id, target_form(row.id), [row](Cache&, Character& c) {
      return compare(status_entry(c, row.status), row.how, row.threshold);
    });
  add_mirrored_premise(registry, kHyposthenia, target_form(kHyposthenia),
                       [](Cache&, Character& c) { return vitality(c) < kVitalitySplit; });
  add_mirrored_premise(registry, kPhysicalStrenght, target_form(kPhysicalStrenght),
                       [](Cache&, Character& c) { return vitality(c) > kVitalitySplit; });
  add_mirrored_premise(registry, kIsWarm, target_form(kIsWarm),
                       [](Cache&, Character& c) { return worn_warmth(c) > kWarmSplit; });
  add_mirrored_premise(registry, kNotWarm, target_form(kNotWarm),
                       [](Cache&, Character& c) { return worn_warmth(c) < kWarmSplit; });
}

void register_moods(Registry& registry) {
  for (const MoodRow& row : kMoodRows) {
    // The row's own id wins over the derived one. It is settled here, at registration, and costs
    // nothing when the premise is judged.
    const std::string target_high = row.target_high.empty() ? target_form(row.high) : std::string(row.target_high);
    add_mirrored_premise(registry, row.high, target_high,
                         [row](Cache&, Character& c) { return status_entry(c, row.status) > kMoodHigh; });
    add_mirrored_premise(registry, row.low, target_form(row.low),
                         [row](Cache&, Character& c) { return status_entry(c, row.status) < kMoodLow; });
  }
}

void register_personality(Registry& registry) {
  for (const NatureRow& row : kNatureRows) {
    const std::string target_low = row.target_low.empty() ? target_form(row.low) : std::string(row.target_low);
    add_mirrored_premise(registry, row.high, target_form(row.high), [row](Cache&, Character& c) {
      double value = 0;
      // read_nature has to stand first: it fills value, and when it fails the comparison is
      // skipped. Without that check a missing nature would be judged as 0 and count as the low
      // pole. A value of exactly 50 belongs to the high pole.
      return read_nature(c, row.nature, value) && value >= kNatureSplit;
    });
    add_mirrored_premise(registry, row.low, target_low, [row](Cache&, Character& c) {
      double value = 0;
      return read_nature(c, row.nature, value) && value < kNatureSplit;
    });
  }
  // Registered for the character alone. The id kTargetIsHumorMan belongs to the low pole of nature
  // 17 in the table above, so it tests a single nature and not this average.
  add_record_premise(registry, kIsHumorMan, Whom::kSubject, [](Cache&, Character& c) {
    double sum = 0;
    for (int nature : kHumorNatures) {
      double value = 0;
      // One missing nature settles the answer as no, whatever the others add up to.
      if (!read_nature(c, nature, value)) return false;
      // Summing the distances below 50 avoids a division: the sum is positive exactly when the
      // average is under 50. Values of 30 and 60 give 20 and -10, so together they lean towards
      // humour.
      sum += kNatureSplit - value;
    }
    return sum > 0;
  });
}

// The average of the character's age group and sex code in `table`, when there is one.
bool group_average(const AgeSexTable& table, const Character& c, double& average) {
  // The table is read by age group first and sex second. If either key is absent the function
  // returns false and leaves average untouched, so the premises built on it do not hold.
  auto group = table.find(judge_age_group(c.age));
  if (group == table.end()) return false;
  auto sex = group->second.find(c.sex);
  if (sex == group->second.end()) return false;
  average = sex->second;
  return true;
}

// With an average of 160, the similar band runs from 152 to 168, both ends included.
constexpr double kSimilarLow = 0.95;
constexpr double kSimilarHigh = 1.05;
constexpr int kSimilarAgeYears = 2;

void register_stature(Registry& registry) {
  // The difference counts in both directions and includes the limit: for a subject of 18, targets
  // from 16 to 20 qualify.
  add_pair_premise(registry, kTargetAgeSimilar,
                   [](Cache&, Character& s, Character& t) { return std::abs(s.age - t.age) <= kSimilarAgeYears; });
  // Any difference makes the target shorter, but being tall takes at least 5 percent more. Next to
  // a subject of 160, a target of 159 is low, one of 168 is tall, and one of 165 is neither.
  add_pair_premise(registry, kTargetHeightLow, [](Cache&, Character& s, Character& t) {
    return t.height.now_height < s.height.now_height;
  });
  add_pair_premise(registry, kTargetIsHeight, [](Cache&, Character& s, Character& t) {
    return t.height.now_height >= kSimilarHigh * s.height.now_height;
  });
  // The averages are fetched from the world on each evaluation, so the premise follows the table
  // as it stands then.
  add_record_premise(registry, kTargetAverageHeightSimilar, Whom::kTarget, [](Cache& world, Character& t) {
    double average = 0;
    return group_average(average_height_by_age(world), t, average) && t.height.now_height >= kSimilarLow * average &&
           t.height.now_height <= kSimilarHigh * average;
  });
  add_record_premise(registry, kTargetAverageHeightLow, Whom::kTarget, [](Cache& world, Character& t) {
    double average = 0;
    // The limit is included here and in the similar band too, so a height exactly on it satisfies
    // both premises.
    return group_average(average_height_by_age(world), t, average) && t.height.now_height <= kSimilarLow * average;
  });
  add_record_premise(registry, kTargetAverageStatureSimilar, Whom::kTarget, [](Cache& world, Character& t) {
    double average = 0;
    return group_average(average_bodyfat_by_age(world), t, average) && t.bodyfat >= kSimilarLow * average &&
           t.bodyfat <= kSimilarHigh * average;
  });
  add_record_premise(registry, kTargetAverageStatureHeight, Whom::kTarget, [](Cache& world, Character& t) {
    double average = 0;
    // The group lookup guards the comparison: with average still at 0, anyone with some body fat
    // would pass as above it. Strict here, so the upper limit itself still counts as similar.
    return group_average(average_bodyfat_by_age(world), t, average) && t.bodyfat > kSimilarHigh * average;
  });
  // Judges the character itself, whereas the other comparisons with a group average judge the
  // target.
  add_record_premise(registry, kIsAverageStatureLow, Whom::kSubject, [](Cache& world, Character& c) {
    double average = 0;
    return group_average(average_bodyfat_by_age(world), c, average) && c.bodyfat < kSimilarLow * average;
  });
}

}  // namespace

// The entry point for all four groups. The registered lambdas hold copies of their rows and no
// reference to the registry, so they stay valid after this returns.
void register_body_premises(Registry& registry) {
  register_body(registry);
  register_moods(registry);
  register_personality(registry);
  register_stature(registry);
}

}  // namespace velmora
