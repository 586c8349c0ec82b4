#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "behavior/behavior_engine.h"
#include "character/favorability.h"
#include "core/behavior_ids.h"
#include "core/catalogue.h"
#include "core/character_record.h"
#include "core/fading_index.h"
#include "core/world_tables.h"
#include "settle/settle_behavior.h"
#include "settle/settle_fixture.h"
#include "settle/settle_report.h"
#include "support/build_paths.h"
#include "ui/text_draw.h"

namespace velmora::test {
namespace {

constexpr long long kHour = 3600;

TEST(SettleFading, AmountPerHourGrowsTenfoldAtTenHundredAndAThousandHours) {
  const std::pair<long long, long long> cases[] = {
      {-3, -3},   {0, 0},       {1, 1},         {9, 9},         {10, 19},          {11, 29},
      {99, 909},  {100, 1009},  {999, 90909},   {1000, 91909},  {2000, 1091909},
  };
  for (const auto& [hours, cut] : cases) EXPECT_EQ(get_cut_down_favorability_for_consume_time(hours), cut) << hours;
  // Continuous at the joints: the first hour at the new rate costs that rate.
  for (long long rate : {10, 100, 1000})
    EXPECT_EQ(get_cut_down_favorability_for_consume_time(rate), get_cut_down_favorability_for_consume_time(rate - 1) + rate)
        << rate;
}

TEST(SettleRelations, LevelsFollowFeelingByFixedThresholds) {
  const std::pair<double, int> cases[] = {
      {-1e12, 0},   {-20000.5, 0}, {-20000, 1}, {-10000.5, 1}, {-10000, 2}, {-5000, 3}, {-2000, 4},
      {-1000.5, 4}, {-1000, 5},    {0, 5},      {999.99, 5},   {1000, 6},   {2000, 7},  {5000, 8},
      {10000, 9},   {19999, 9},    {20000, 10}, {1e12, 10},
  };
  for (const auto& [feeling, level] : cases) EXPECT_EQ(get_favorability_social(feeling), level) << feeling;
}

using SettleFramework = SettleTest;

TEST_F(SettleFramework, OneCheckFadesWhatIsOwedSinceTheLatestChangeAndStopsAtZero) {
  struct Case {
    const char* name;
    double feeling;
    long long anchor_ago;                 // latest check, seconds before now; -1: never checked
    std::optional<long long> latest_ago;  // latest change, seconds before now
    double after;
  };
  const Case cases[] = {
      // Nothing was applied since the change, owed F(9) = 9: the feeling stops at 0.
      {"ten hours since the anchor, changed an hour after it", 5, 10 * kHour, 9 * kHour, 0},
      {"a dislike fades upwards", -50, 10 * kHour, std::nullopt, -31},
      {"a dislike stops at 0 too", -15, 10 * kHour, std::nullopt, 0},
      // F(2) was applied at the check two hours after the change; F(12) is owed now.
      {"changed two hours before the latest check", 100, 10 * kHour, 12 * kHour, 100 - (39 - 2)},
      {"not yet an hour", 100, 59 * 60 + 59, std::nullopt, 100},
      {"the first check starts the count", 100, -1, std::nullopt, 100},
      {"the first check after a change fades from the change", 100, -1, 3 * kHour, 97},
      {"a hundred hours", 5000, 100 * kHour, std::nullopt, 5000 - 1009},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    actor().favorability = {{kTarget, c.feeling}};
    actor().social_contact_last_time.clear();
    actor().social_contact_last_cut_down_time.clear();
    if (c.anchor_ago >= 0) actor().social_contact_last_time[kTarget] = kNow - c.anchor_ago;
    if (c.latest_ago) actor().social_contact_last_cut_down_time[kTarget] = kNow - *c.latest_ago;
    fading_due(world) = {};  // feelings edited by hand: what the index knew is void
    change_character_favorability_for_time(world, kActor, kNow);
    EXPECT_NEAR(actor().favorability[kTarget], c.after, 1e-9);
    // The anchor moves to the check; the start of the count is the change, else the first check.
    EXPECT_EQ(actor().social_contact_last_time.at(kTarget), kNow);
    const long long start = c.latest_ago ? kNow - *c.latest_ago : c.anchor_ago >= 0 ? kNow - c.anchor_ago : kNow;
    EXPECT_EQ(actor().social_contact_last_cut_down_time.at(kTarget), start);
  }
}

TEST_F(SettleFramework, AFeelingLeftAloneFadesByTheSameAmountHoweverOftenItIsChecked) {
  // 150 hours without contact cost F(150) = 6009, whether checked once or every few minutes;
  // the first check of the pair is at the start.
  for (long long step : {7 * 60LL, 30 * 60LL, 59 * 60LL, 3 * kHour, 150 * kHour}) {
    SCOPED_TRACE(step);
    actor().favorability = {{kTarget, 10000}};
    actor().social_contact_last_time.clear();
    actor().social_contact_last_cut_down_time.clear();
    const long long start = kNow - 150 * kHour;
    for (long long t = start;; t = std::min(t + step, kNow)) {
      change_character_favorability_for_time(world, kActor, t);
      if (t == kNow) break;
    }
    EXPECT_NEAR(actor().favorability[kTarget], 10000 - 6009, 1e-9);
  }

  // A new change starts the count again: five hours after it, F(5) more, not F(155) − F(150).
  add_favorability(world, kTarget, kActor, 100, nullptr, kNow);
  EXPECT_NEAR(actor().favorability[kTarget], 4091, 1e-9);
  for (long long hours = 1; hours <= 5; ++hours) change_character_favorability_for_time(world, kActor, kNow + hours * kHour);
  EXPECT_NEAR(actor().favorability[kTarget], 4091 - 5, 1e-9);
}

TEST_F(SettleFramework, EachFeelingFadesByItsOwnTimesWhateverOrderTheTimeMapsHold) {
  // The time maps gained their pairs in another order than the feelings, one pair has no
  // start yet and one was never checked: every feeling must still meet its own times.
  actor().favorability = {{3, 100}, {4, 200}, {5, 300}, {6, 400}};
  actor().social_contact_last_time = {{99, kNow - 50 * kHour}, {6, kNow - 3 * kHour}, {5, kNow - 12 * kHour},
                                      {3, kNow - 2 * kHour}};
  actor().social_contact_last_cut_down_time = {{5, kNow - 12 * kHour}, {3, kNow - 2 * kHour}, {6, kNow - 3 * kHour}};
  fading_due(world) = {};
  change_character_favorability_for_time(world, kActor, kNow);
  EXPECT_NEAR(actor().favorability.at(3), 100 - 2, 1e-9);
  EXPECT_NEAR(actor().favorability.at(4), 200, 1e-9);  // first check: its count starts now
  EXPECT_NEAR(actor().favorability.at(5), 300 - 39, 1e-9);
  EXPECT_NEAR(actor().favorability.at(6), 400 - 3, 1e-9);
  for (int other : {3, 4, 5, 6}) EXPECT_EQ(actor().social_contact_last_time.at(other), kNow) << other;
  EXPECT_EQ(actor().social_contact_last_time.at(99), kNow - 50 * kHour);
  EXPECT_EQ(actor().social_contact_last_cut_down_time.at(4), kNow);
  EXPECT_EQ(actor().social_contact_last_cut_down_time.at(5), kNow - 12 * kHour);
}

TEST_F(SettleFramework, AFirstFeelingAfterAnEmptyCheckFadesFromItsOwnFirstHour) {
  // A check that finds nothing to fade must not put off the fading of a feeling made after it.
  actor().favorability.clear();
  change_character_favorability_for_time(world, kActor, kNow);
  add_favorability(world, kTarget, kActor, 100, nullptr, kNow + 10 * 60);
  const double made = actor().favorability[kTarget];
  ASSERT_GT(made, 2);
  change_character_favorability_for_time(world, kActor, kNow + 10 * 60 + 2 * kHour);
  EXPECT_NEAR(actor().favorability[kTarget], made - 2, 1e-9);
}

TEST_F(SettleFramework, FadingKeepsTheRelationSetsInStep) {
  actor().favorability = {{kTarget, 1500}, {3, 0}};
  actor().social_contact_data[kTarget] = 6;
  actor().social_contact[6] = {kTarget};
  actor().social_contact_last_time[kTarget] = kNow - 11 * kHour;
  change_character_favorability_for_time(world, kActor, kNow);
  EXPECT_NEAR(actor().favorability[kTarget], 1500 - 29, 1e-9);
  EXPECT_EQ(actor().social_contact_data[kTarget], 6);

  // 89 hours later F(100) − F(11) = 980 more is owed: below 1,000, so down a level.
  change_character_favorability_for_time(world, kActor, kNow + 89 * kHour);
  EXPECT_NEAR(actor().favorability[kTarget], 1471 - 980, 1e-9);
  EXPECT_EQ(actor().social_contact_data[kTarget], 5);
  EXPECT_FALSE(actor().social_contact[6].contains(kTarget));
  EXPECT_TRUE(actor().social_contact[5].contains(kTarget));
  // A feeling of 0 is left alone: no anchor.
  EXPECT_FALSE(actor().social_contact_last_time.contains(3));
}

TEST_F(SettleFramework, RelationUpdateWritesOldAndNewLevelsIntoTheRecord) {
  target().favorability[kActor] = 2500;
  CharacterStatusChange change;
  change.target_change[kTarget];
  change_character_social(world, kActor, change);
  EXPECT_EQ(change.target_change.at(kTarget).old_social, 5);
  EXPECT_EQ(change.target_change.at(kTarget).new_social, 7);
  EXPECT_EQ(target().social_contact_data.at(kActor), 7);
  EXPECT_TRUE(target().social_contact[7].contains(kActor));

  // Without an entry in the record the levels still move; a missing feeling counts as 0.
  target().favorability[kActor] = -3000;
  change_character_social_now(world, kActor, kTarget);
  EXPECT_EQ(target().social_contact_data.at(kActor), 3);
  EXPECT_FALSE(target().social_contact[7].contains(kActor));
  change_character_social_now(world, kTarget, kActor);
  EXPECT_EQ(actor().favorability.at(kTarget), 0);
  EXPECT_FALSE(actor().social_contact_data.contains(kTarget));  // still the neutral 5
}

TEST_F(SettleFramework, EffectsRunInListOrderOverTheBehavioursWholeMinutes) {
  actor().behavior.start_time = kNow - 10 * 60 - 59;  // ten whole minutes
  actor().status[8] = 0;
  auto result = handle_settle_behavior(world, registry, kActor, kNow, "happy_twice");
  // 10, then (1 + 10 / 100) x 10: the second step sees the first; the unknown id is skipped.
  EXPECT_NEAR(actor().status[8], 21, 1e-9);
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->self);
  ASSERT_NE(result->panel, nullptr);
  ASSERT_EQ(result->panel->draw_list.size(), 1u);
  ASSERT_EQ(result->panel->draw_list[0].size(), 1u);

  // An unknown event, a behaviour of no whole minute and an unknown character change nothing.
  actor().behavior.start_time = kNow - 600;
  EXPECT_FALSE(handle_settle_behavior(world, registry, kActor, kNow, "no_such_event"));
  actor().behavior.start_time = kNow - 59;
  EXPECT_FALSE(handle_settle_behavior(world, registry, kActor, kNow, "happy_twice"));
  EXPECT_NEAR(actor().status[8], 21, 1e-9);
  EXPECT_FALSE(handle_settle_behavior(world, registry, 99, kNow, "happy_twice"));
  EXPECT_FALSE(character_data(world).contains(99));
}

TEST_F(SettleFramework, TheLoopWritesAReportOnlyForACharacterThePlayerWatches) {
  const SettleHook settle = settle_through_catalogue();
  PreparedEvent happy_twice;  // as the engine resolves it: the unregistered effect left out
  happy_twice.row = &game_data().config_event.at("happy_twice");
  happy_twice.settle_effects = resolve_settle_effects(registry, happy_twice.row->settle);
  EXPECT_EQ(happy_twice.settle_effects.size(), 2u);
  actor().status[8] = 0;
  actor().behavior.start_time = kNow - 10 * 60;
  // Busy with the player, so its report would concern the player, but the player watches
  // someone else: settled all the same, without a report.
  actor().target_character_id = kPlayerCharacterId;
  player().target_character_id = kTarget;
  EXPECT_FALSE(settle(world, registry, kActor, kNow, happy_twice));
  EXPECT_NEAR(actor().status[8], 21, 1e-9);
  // Watched: the report of what the settlement changed.
  player().target_character_id = kActor;
  auto shown = settle(world, registry, kActor, kNow, happy_twice);
  ASSERT_TRUE(shown);
  EXPECT_TRUE(shown->self);
  ASSERT_NE(shown->panel, nullptr);
  EXPECT_GT(actor().status[8], 21);
}

TEST_F(SettleFramework, AFriendshipFormsWithinOneSettlement) {
  // Natures at 50 and no relation: a hundred minutes of large gains is 1000, level 6.
  player().target_character_id = kTarget;
  actor().behavior.start_time = kNow - 100 * 60;
  auto result = handle_settle_behavior(world, registry, kActor, kNow, "befriend");
  EXPECT_NEAR(target().favorability[kActor], 1000, 1e-9);
  EXPECT_EQ(target().social_contact_data.at(kActor), 6);
  // Actor 1 is neither the player nor the player's partner and is busy with character 2.
  EXPECT_FALSE(result);
}

// A test effect filling the record with one of everything a report shows.
void fill_record(Cache&, int, int, CharacterStatusChange& change, long long) {
  change.hit_point = 12.344;
  change.mana_point = -3;
  change.status[8] = 15;
  change.status[17] = -2.5;
  change.knowledge[38] = 1234.5;
  change.language[1] = 0.75;
  Clothing socks;
  socks.tem_id = 1;
  socks.evaluation = "好的";
  socks.sweet = 9;
  socks.warm = 9;
  change.wear[5] = socks;
  TargetChange& partner = change.target_change[kTarget];
  partner.favorability = 30.456;
  partner.old_social = 5;
  partner.new_social = 6;
  partner.status = {{12, -10}, {9, 0}};
  change.target_change[kPlayerCharacterId].favorability = 5;
  change.target_change[3].favorability = 2;
  change.target_change[4];  // nothing changed for 4: no line
}

class SettleReportText : public SettleTest {
 protected:
  SettleReportText() {
    registry.add_settle_behavior_effect("crafted", fill_record);
    character_data(world)[3] = crafted_character(3, "小赵");
    character_data(world)[4] = crafted_character(4, "小吴");
    player().behavior.start_time = kNow - 600;
    actor().behavior.start_time = kNow - 600;
  }
  std::vector<std::string> lines(int actor_id) {
    auto report = settle_report(world, actor_id, record());
    return report ? report->lines : std::vector<std::string>{};
  }
  static CharacterStatusChange record() {
    CharacterStatusChange change;
    OwnedWorld owned_none = make_world();
    Cache& none = *owned_none;
    fill_record(none, 0, 0, change, 0);
    return change;
  }
};

TEST_F(SettleReportText, ThePlayerReadsEveryChangeInOrder) {
  auto result = handle_settle_behavior(world, registry, kPlayerCharacterId, kNow, "crafted");
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->self);
  const std::vector<std::string> expected = {
      "健康:+12.34", "体力:-3.0", "快乐:15.0", "愤怒:-2.5", "数学:+1K", "英语:0.75", "\n穿上了:[好的可爱的袜子]",
      "\n小周: 对玩家好感+30.46 关系5->关系6 反感-10.0", "\n玩家: 对玩家好感+5.0", "\n小赵: 对玩家好感+2.0"};
  EXPECT_EQ(lines(kPlayerCharacterId), expected);
  // The panel holds the same lines, eight to a row.
  std::vector<std::string> shown;
  for (const auto& row : result->panel->draw_list) {
    EXPECT_LE(row.size(), 8u);
    for (const auto& item : row) shown.push_back(dynamic_cast<const NormalDraw&>(*item).text);
  }
  EXPECT_EQ(shown, expected);
  ASSERT_EQ(result->panel->draw_list.size(), 2u);
}

TEST_F(SettleReportText, EnglishReportUsesTheCatalogueAndTheTranslatedTables) {
  ScopedGameData english(settle_tables(true));
  translator().load(std::filesystem::path(VELMORA_SOURCE_DIR) / "data" / "po", "en_US");
  const std::vector<std::string> got = lines(kPlayerCharacterId);
  const std::vector<std::string> expected = {
      "Health: +12.34",      "Stamina: -3.0", "Happiness:15.0",
      "Rage:-2.5",           "Mathematics:+1K", "English:0.75",
      "\nPut on: [好的 cute socks]",
      // Names read in pinyin in the English game.
      "\nXiao Zhou: liking for Wan Jia +30.46 level 5->level 6 Antipathy-10.0",
      "\nWan Jia: liking for Wan Jia +5.0",
      "\nXiao Zhao: liking for Wan Jia +2.0"};
  EXPECT_EQ(got, expected);
}

TEST_F(SettleReportText, OthersSettlementsShowOnlyWhatConcernsThePlayer) {
  // Actor 1 is the player's partner: of the target lines only the one about the player.
  EXPECT_EQ(lines(kActor), (std::vector<std::string>{"健康:+12.34", "体力:-3.0", "快乐:15.0", "愤怒:-2.5",
                                                     "数学:+1K", "英语:0.75", "\n穿上了:[好的可爱的袜子]",
                                                     "\n玩家: 对小林好感+5.0"}));
  // Character 3 is busy with character 4: the player hears nothing of it ...
  character(3).target_character_id = 4;
  EXPECT_TRUE(lines(3).empty());
  // ... but everything when it is busy with the player (target id 0).
  character(3).target_character_id = kPlayerCharacterId;
  EXPECT_EQ(lines(3).size(), 8u);

  // Changes of feeling alone are news only for the player's own settlement.
  CharacterStatusChange feelings;
  feelings.target_change[kPlayerCharacterId].favorability = 4;
  EXPECT_FALSE(settle_report(world, kActor, feelings));
  feelings.target_change[kActor].favorability = 4;
  auto own = settle_report(world, kPlayerCharacterId, feelings);
  ASSERT_TRUE(own);
  EXPECT_FALSE(own->self);
  EXPECT_EQ(own->lines, (std::vector<std::string>{"\n玩家: 对玩家好感+4.0", "\n小林: 对玩家好感+4.0"}));
}

TEST_F(SettleReportText, AChangeTooSmallToShowGivesNoPanel) {
  CharacterStatusChange tiny;
  tiny.hit_point = 0.004;
  EXPECT_FALSE(settle_report(world, kPlayerCharacterId, tiny));
  tiny.mana_point = -0.006;
  auto report = settle_report(world, kPlayerCharacterId, tiny);
  ASSERT_TRUE(report);
  EXPECT_EQ(report->lines, std::vector<std::string>{"体力:-0.01"});
}

}  // namespace
}  // namespace velmora::test
