// The designer's report of a short seeded run: the JSON holds the day and hour tallies and
// they agree with the world and with each other; the page draws its plots inline and asks
// nothing of the network.
#include "behavior/simulation_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "app/registration.h"
#include "character/character_world_fixture.h"
#include "core/behavior_ids.h"
#include "core/character_record.h"
#include "core/json_file.h"
#include "core/rng.h"
#include "core/town_records.h"
#include "core/world_tables.h"
#include "support/temp_folder.h"
#include "world/calendar.h"

namespace velmora::test {
namespace {

// The search resumes one character after each hit, so overlapping matches count too. An empty
// piece would match at each position and at the end, giving the text's length plus one.
int count_of(const std::string& text, const std::string& piece) {
  int found = 0;
  for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++found;
  return found;
}

TEST(SimulationReport, TheJsonHoldsTheDaysAndHoursOfTheRunAndThePageItsPlots) {
  constexpr int kCharacters = 80, kDays = 2;
  ShippedTables tables;
  OwnedWorld owned_world = make_world();
  Cache& world = *owned_world;
  load_shipped_town(world);
  // Two engines need a seed. Generation draws from the process-wide one, seeded before the world
  // is made; the run draws from the world's own, seeded after it.
  seed_rng(4);
  make_default_world(world, default_normal_config(), kCharacters);
  random_engine(world).seed(4);
  Registry registry;
  BehaviorEngine engine(registry, game_data());
  register_all(registry, engine);
  engine.output = std::make_shared<QuietOutput>();
  // Taken before the run, which moves the clock on. The week day of each reported day is worked
  // out from this moment further down.
  const long long first_moment = game_time(world);
  const SimulationTally tally = run_simulation(world, engine, {kDays, nullptr});

  TempFolder folder;
  write_simulation_report(folder.path() / "run", game_data(), tally);
  // The report is read back from the disk, so the written file is tested and not just the JSON in
  // memory.
  const nlohmann::ordered_json report = load_json(folder.path() / "run" / "report.json");
  EXPECT_EQ(report.at("days"), kDays);
  EXPECT_EQ(report.at("characters"), kCharacters);
  EXPECT_FALSE(report.contains("feelings")) << "a run that did not trace them claims no feelings";

  const auto& days = report.at("by_day");
  ASSERT_EQ(days.size(), static_cast<std::size_t>(kDays));
  long long taught = 0, attended = 0, scheduled = 0;
  for (std::size_t d = 0; d < days.size(); ++d) {
    SCOPED_TRACE(d);
    const auto& day = days[d];
    EXPECT_EQ(day.at("day"), static_cast<int>(d) + 1);
    // The two add up to the whole town on each day, so the dead are all who have died so far and
    // not just that day's. The causes summed below must match the same running count.
    EXPECT_EQ(day.at("living").get<int>() + day.at("dead").get<int>(), kCharacters);
    int died = 0;
    for (const auto& [cause, count] : day.at("died_of").items()) died += count.get<int>();
    EXPECT_EQ(died, day.at("dead").get<int>());
    // Each relation falls into exactly one of the eleven levels, so the levels sum to the number
    // of relations.
    ASSERT_EQ(day.at("relations_by_level").size(), 11u);
    long long relations = 0;
    for (const auto& level : day.at("relations_by_level")) relations += level.get<long long>();
    EXPECT_EQ(relations, day.at("relations").get<long long>());
    EXPECT_GT(day.at("new_relations").get<long long>(), 0) << "chats make acquaintances";
    for (const auto& [group, meals] : day.at("meals_by_age_group").items()) {
      EXPECT_GE(meals.at("share_who_ate").get<double>(), 0) << group;
      EXPECT_LE(meals.at("share_who_ate").get<double>(), 100) << group;
      // Whoever ate took at least one bite, so bites can't be fewer than eaters. The share above
      // is a percentage, from 0 to 100.
      EXPECT_GE(meals.at("bites").get<long long>(), meals.at("characters_who_ate").get<long long>()) << group;
    }
    EXPECT_GE(day.at("average_hunger").get<double>(), 0);
    // The lessons the timetables hold on that week day.
    const int week_day = to_civil_time(first_moment + 86400LL * static_cast<long long>(d)).week_day;
    long long slots = 0;
    for (const auto& [id, timetable] : teacher_school_timetable(world))
      for (const TeacherTimeTable& slot : timetable) slots += slot.week_day == week_day ? 1 : 0;
    EXPECT_EQ(day.at("lessons_scheduled").get<long long>(), slots);
    taught += day.at("lessons_taught").get<long long>();
    attended += day.at("lessons_attended").get<long long>();
    scheduled += slots;
  }
  // The days add up to the run, and its last day is the world as the run left it.
  EXPECT_EQ(taught, report.at("totals").at("lessons_taught").get<long long>());
  EXPECT_EQ(attended, report.at("totals").at("lessons_attended").get<long long>());
  EXPECT_EQ(scheduled, report.at("totals").at("lessons_scheduled").get<long long>());
  long long held = 0, following = 0;
  for (const auto& [id, character] : character_data(world)) {
    // The player's own feelings are left out of the report's relations, so they must be left out
    // here too.
    if (id == kPlayerCharacterId) continue;
    held += static_cast<long long>(character.favorability.size());
    // A negative follow means nobody is followed. The dead and characters set to follow themselves
    // don't count either.
    following += !character.dead && character.follow >= 0 && character.follow != id ? 1 : 0;
  }
  // Relations and follows are states at a day's end, unlike the lessons, which add up. Just the
  // last day can be compared with the world as it stands now.
  EXPECT_EQ(days.back().at("relations").get<long long>(), held);
  EXPECT_EQ(days.back().at("follows").get<long long>(), following);

  // Every hour's minutes are the living's minutes of it, idle time included.
  const auto& hours = report.at("by_hour");
  ASSERT_EQ(hours.size(), 24u);
  for (const auto& hour : hours) {
    double spent = 0;
    for (const auto& [behaviour, minutes] : hour.at("minutes").items()) spent += minutes.get<double>();
    // The tolerance grows with the sum, because rounding errors do: at 9600 minutes it is about
    // 0.01. The 1 keeps it above zero for an hour in which nothing was spent.
    EXPECT_NEAR(spent, hour.at("living_minutes").get<double>(), 1e-6 * (1 + spent)) << hour.at("hour");
    // Each clock hour comes round once a day, so 80 characters over 2 days live 60 * 2 * 80 = 9600
    // minutes of it. The slack of 120 is one character missing from that hour on both days.
    EXPECT_NEAR(hour.at("living_minutes").get<double>(), 60.0 * kDays * kCharacters, 60.0 * kDays)
        << "nobody dies in two days";
  }

  std::ifstream page_file(folder.path() / "run" / "report.html");
  std::stringstream page;
  page << page_file.rdbuf();
  const std::string html = page.str();
  // The space after the tag name matches opening tags that carry attributes. If the page could not
  // be read, the text would be empty and this count would fail.
  EXPECT_EQ(count_of(html, "<svg "), 9);
  EXPECT_EQ(count_of(html, "<svg "), count_of(html, "</svg>"));
  EXPECT_EQ(html.find("<script"), std::string::npos);
  EXPECT_EQ(html.find("src="), std::string::npos);
  EXPECT_EQ(html.find("href="), std::string::npos);
  EXPECT_NE(html.find("<polygon"), std::string::npos) << "the hour plot's bands";
  EXPECT_NE(html.find("<polyline"), std::string::npos) << "the day plots' lines";
}

// The strongest feelings of the run come with the settlements between the two behind them:
// a feeling starts at 0 and only the two's settlements raise it, so the rises filed for the
// pair cover it, whatever fading took off in between.
TEST(SimulationReport, TheStrongestFeelingsComeWithTheSettlementsBehindThem) {
  ShippedTables tables;
  OwnedWorld owned_world = make_world();
  Cache& world = *owned_world;
  load_shipped_town(world);
  seed_rng(6);
  make_default_world(world, default_normal_config(), 80);
  random_engine(world).seed(6);
  Registry registry;
  BehaviorEngine engine(registry, game_data());
  register_all(registry, engine);
  engine.output = std::make_shared<QuietOutput>();
  // Tracing has to be asked for; the run in the test above leaves it off and its report has no
  // feelings.
  const SimulationTally tally = run_simulation(world, engine, {.days = 2, .trace_feelings = true});
  EXPECT_TRUE(engine.settle) << "the run hands the engine its own settlement back";

  const nlohmann::ordered_json report = simulation_report_json(game_data(), tally);
  const auto& feelings = report.at("feelings");
  const auto& highest = feelings.at("highest");
  ASSERT_FALSE(highest.empty());
  EXPECT_LE(highest.size(), kStrongestFeelingsKept);
  // Higher than any feeling, so the first entry passes the order check.
  double previous = 1e300;
  std::set<std::pair<int, int>> pairs;
  for (const auto& f : highest) {
    SCOPED_TRACE(f.dump());
    const Character& holder = character_data(world).at(f.at("holder").get<int>());
    const int other = f.at("other").get<int>();
    EXPECT_EQ(f.at("holder_name"), holder.name);
    // minmax puts the smaller id first, so 3 towards 7 and 7 towards 3 give the same key and a
    // second insert fails. It returns references, one of them to a temporary; insert copies both
    // values within the same expression, so the result must not be kept in an auto variable.
    EXPECT_TRUE(pairs.insert(std::minmax(f.at("holder").get<int>(), other)).second) << "a pair is listed once";
    EXPECT_DOUBLE_EQ(f.at("feeling").get<double>(), holder.favorability.at(other));
    EXPECT_LE(f.at("feeling").get<double>(), previous) << "strongest first";
    previous = f.at("feeling").get<double>();
    EXPECT_GT(f.at("settlements").get<int>(), 0);
    // For example, rises of 50 with 10 faded leave a feeling of 40. The small slack is for
    // rounding in the sums.
    EXPECT_GE(f.at("raised").get<double>(), f.at("feeling").get<double>() - 1e-6);
    int by_behaviour = 0;
    for (const auto& [name, count] : f.at("settlements_by_behaviour").items()) by_behaviour += count.get<int>();
    EXPECT_EQ(by_behaviour, f.at("settlements").get<int>());
  }
  // No feeling held in the world is stronger than the first listed.
  long long loved = 0;
  // This walks the world itself, so a strong feeling missing from the report would show. Just the
  // holder is checked against the player's id; feelings that others hold for the player are
  // compared and counted as well.
  for (const auto& [id, character] : character_data(world))
    for (const auto& [other, feeling] : character.favorability)
      if (id != kPlayerCharacterId) {
        EXPECT_LE(feeling, highest.front().at("feeling").get<double>());
        // A feeling of 10000 or more is what the report counts as level 9 or above.
        loved += feeling >= 10000 ? 1 : 0;
      }
  EXPECT_EQ(feelings.at("level_9_or_more").get<long long>(), loved);
  // The list may be empty, as nothing guarantees a dislike within two days. Falls are filed as
  // negative sums, so the comparison turns round: a feeling of -30 may have falls of -45 behind
  // it, with rises or fading making up the rest.
  for (const auto& f : feelings.at("lowest")) {
    SCOPED_TRACE(f.dump());
    EXPECT_LT(f.at("feeling").get<double>(), 0);
    EXPECT_LE(f.at("lowered").get<double>(), f.at("feeling").get<double>() + 1e-6);
  }
  EXPECT_NE(simulation_report_html(report).find("The strongest feelings"), std::string::npos);
}

}  // namespace
}  // namespace velmora::test
