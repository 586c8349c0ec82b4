// The catalogue as a whole: every id the game's goals, events and instructions name, and
// every id the catalogue promises, answers; nothing else is registered; and the data checker
// names a goal or event row that lists an id nobody answers.
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/registration.h"
#include "behavior/behavior_engine.h"
#include "character/character_world_fixture.h"
#include "core/character_record.h"
#include "core/fading_index.h"
#include "core/place_records.h"
#include "core/target_index.h"
#include "core/town_records.h"
#include "core/window_input.h"
#include "core/world_tables.h"
#include "data/data_check.h"
#include "data/game_data_fixture.h"
#include "premise/register_premises.h"
#include "support/build_paths.h"

namespace velmora::test {
namespace {

// Every premise id of the catalogue, spelled as the data files spell them.
constexpr const char* kCatalogueIds = R"(
is_player no_player is_student is_primary_school_students is_teacher target_is_student target_is_player
target_no_player is_player_target is_man is_not_man is_woman is_man_or_woman is_sex_code_2 is_sex_code_3
is_not_sex_code_3 is_man_or_sex_code_2 is_woman_or_sex_code_2 target_is_man target_is_woman
target_is_man_or_sex_code_2 target_is_woman_or_sex_code_2 target_same_sex target_different_sex
have_target target_is_live no_follow have_follow is_follow_player no_in_follow_target_scene
target_is_follow_player target_not_follow_player is_collection_system un_collection_system
target_is_collection target_is_not_collection get_into_player_scene leave_player_scene target_is_sleep
target_is_sing eat_good_food eat_rubbish_food have_food not_have_food have_drinks no_have_drinks
have_draw_item have_shooting_item have_basketball have_football have_table_tennis have_guitar
no_have_guitar have_harmonica have_bam_boo_flute have_coat wear_coat no_wear_coat have_underwear
wear_underwear no_wear_underwear have_pants wear_pants no_wear_pants have_skirt wear_skirt no_wear_skirt
have_shoes wear_shoes no_wear_shoes have_socks wear_socks no_wear_socks have_bra wear_bra no_wear_bra
have_underpants wear_underpants no_wear_underpants hyposthenia physical_strenght is_warm not_warm
is_ache not_ache is_vertigo not_vertigo is_tired not_tired is_extreme_exhaustion is_intoxicated
not_intoxicated hunger not_hunger thirsty not_thirsty happy_is_height happy_is_low pain_is_height
pain_is_low yearn_is_height yearn_is_low fear_is_height fear_is_low antipathy_is_height antipathy_is_low
shame_is_height shame_is_low depressed_is_height depressed_is_low arrogant_is_height arrogant_is_low
envy_is_height envy_is_low rage_is_height rage_is_low lazy_is_height lazy_is_low greedy_is_height
greedy_is_low gluttony_is_height gluttony_is_low is_lively is_low_key is_gregarious is_solitary
is_optimistic is_pessimism is_keep_promises is_deceitful is_selfless is_selfish is_heavy_feeling
is_ungrateful is_rigorous is_relax is_autonomy is_indulge is_steady is_childish is_resolution
is_hesitate is_tenacity is_fragile is_astute is_slow is_tolerance is_impetuous is_staraightforward
is_insidious is_tolerant is_narrow is_enthusiasm is_apathy is_self_confidence is_inferiority
is_infferent is_keen target_age_similar target_height_low target_is_height target_average_height_similar
target_average_height_low target_average_stature_similar target_average_stature_height
is_average_stature_low perform_skills_is_low target_perform_skills_is_low ceremont_skills_is_low
target_ceremony_skills_is_low in_square in_cafeteria no_in_cafeteria in_restaurant no_in_restaurant
in_swimming_pool in_shop in_toilet not_in_toilet in_music_classroom not_in_music_classroom
in_rooftop_scene in_fountain in_item_shop no_in_item_shop in_student_union_office in_grove no_in_grove
in_classroom no_in_classroom in_dormitory not_in_dormitory in_target_dormitory in_player_scene
scene_have_other_character scene_no_have_other_character have_other_target_in_scene
no_have_other_target_in_scene scene_character_only_player_and_one have_play_piano_in_scene
have_singing_in_scene player_in_target_scene player_not_in_target_scene has_no_character_scene
in_breakfast_time in_lunch_time in_dinner_time in_sleep_time no_in_sleep_time in_siesta_time
attend_class_today in_class_time not_in_class_time approaching_class_time tonight_is_full_moon is_spring
is_summer cafeteria_has_food cafeteria_has_drink target_is_adore target_is_admire player_is_adore
target_adore target_admire target_is_beyond_friendship is_beyond_friendship_target
no_beyond_friendship_target target_not_stranger dislike_target detest_target hate_target hatred_target
deadly_enemy_target target_dislike target_detest target_hate target_hatred target_deadly_enemy
have_like_target have_dislike_target have_like_target_in_scene not_has_like_character_in_scene
beyond_friendship_target_in_scene have_dislike_target_in_scene not_has_dislike_target_in_scene
is_beyond_friendship_target_in_scene is_humor_man target_is_humor_man target_arrogant_height
teacher_no_in_classroom teacher_in_classroom have_students_in_classroom is_fall is_winter
target_hyposthenia target_physical_strenght target_is_warm target_not_warm target_is_ache
target_not_ache target_is_vertigo target_not_vertigo target_is_tired target_not_tired
target_is_extreme_exhaustion target_is_intoxicated target_not_intoxicated target_hunger
target_not_hunger target_thirsty target_not_thirsty target_happy_is_height target_happy_is_low
target_pain_is_height target_pain_is_low target_yearn_is_height target_yearn_is_low
target_fear_is_height target_fear_is_low target_antipathy_is_height target_antipathy_is_low
target_shame_is_height target_shame_is_low target_depressed_is_height target_depressed_is_low
target_arrogant_is_low target_envy_is_height target_envy_is_low target_rage_is_height target_rage_is_low
target_lazy_is_height target_lazy_is_low target_greedy_is_height target_greedy_is_low
target_gluttony_is_height target_gluttony_is_low target_is_lively target_is_low_key target_is_gregarious
target_is_solitary target_is_optimistic target_is_pessimism target_is_keep_promises target_is_deceitful
target_is_selfless target_is_selfish target_is_heavy_feeling target_is_ungrateful target_is_rigorous
target_is_relax target_is_autonomy target_is_indulge target_is_steady target_is_childish
target_is_resolution target_is_hesitate target_is_tenacity target_is_fragile target_is_astute
target_is_slow target_is_tolerance target_is_impetuous target_is_staraightforward target_is_insidious
target_is_tolerant target_is_narrow target_is_enthusiasm target_is_apathy target_is_self_confidence
target_is_inferiority target_is_infferent ethic_is_height ethic_is_low target_ethic_is_height
target_ethic_is_low morality_is_height morality_is_low target_morality_is_height target_morality_is_low
literature_is_height literature_is_low target_literature_is_height target_literature_is_low
poetry_is_height poetry_is_low target_poetry_is_height target_poetry_is_low history_is_height
history_is_low target_history_is_height target_history_is_low art_is_height art_is_low
target_art_is_height target_art_is_low music_theory_is_height music_theory_is_low
target_music_theory_is_height target_music_theory_is_low religion_is_height religion_is_low
target_religion_is_height target_religion_is_low faith_is_height faith_is_low target_faith_is_height
target_faith_is_low computer_skills_is_height computer_skills_is_low target_computer_skills_is_height
target_computer_skills_is_low performance_skills_is_height target_performance_skills_is_height
eloquence_skills_is_height eloquence_skills_is_low target_eloquence_skills_is_height
target_eloquence_skills_is_low painting_skills_is_height painting_skills_is_low
target_painting_skills_is_height target_painting_skills_is_low shoot_skills_is_height
shoot_skills_is_low target_shoot_skills_is_height target_shoot_skills_is_low singing_skills_is_height
singing_skills_is_low target_singing_skills_is_height target_singing_skills_is_low
write_music_skills_is_height write_music_skills_is_low target_write_music_skills_is_height
target_write_music_skills_is_low cooking_skills_is_height cooking_skills_is_low
target_cooking_skills_is_height target_cooking_skills_is_low dance_skills_is_height dance_skills_is_low
target_dance_skills_is_height target_dance_skills_is_low tailor_skills_is_height tailor_skills_is_low
target_tailor_skills_is_height target_tailor_skills_is_low tactics_skills_is_height
tactics_skills_is_low target_tactics_skills_is_height target_tactics_skills_is_low
swimming_skills_is_height swimming_skills_is_low target_swimming_skills_is_height
target_swimming_skills_is_low manufacture_skills_is_height manufacture_skills_is_low
target_manufacture_skills_is_height target_manufacture_skills_is_low first_aid_skills_is_height
first_aid_skills_is_low target_first_aid_skills_is_height target_first_aid_skills_is_low
anatomy_skills_is_height anatomy_skills_is_low target_anatomy_skills_is_height
target_anatomy_skills_is_low play_music_skills_is_height play_music_skills_is_low
target_play_music_skills_is_height target_play_music_skills_is_low programming_skills_is_height
programming_skills_is_low target_programming_skills_is_height target_programming_skills_is_low
hacker_skills_is_height hacker_skills_is_low target_hacker_skills_is_height target_hacker_skills_is_low
write_skills_is_height write_skills_is_low target_write_skills_is_height target_write_skills_is_low
transaction_skills_is_height transaction_skills_is_low target_transaction_skills_is_height
target_transaction_skills_is_low ceremony_skills_is_height target_ceremony_skills_is_height
motion_skills_is_height motion_skills_is_low target_motion_skills_is_height target_motion_skills_is_low
mechanics_skills_is_height mechanics_skills_is_low target_mechanics_skills_is_height
target_mechanics_skills_is_low electronics_skills_is_height electronics_skills_is_low
target_electronics_skills_is_height target_electronics_skills_is_low computer_science_skills_is_height
computer_science_skills_is_low target_computer_science_skills_is_height
target_computer_science_skills_is_low cryptography_skills_is_height cryptography_skills_is_low
target_cryptography_skills_is_height target_cryptography_skills_is_low chemistry_skills_is_height
chemistry_skills_is_low target_chemistry_skills_is_height target_chemistry_skills_is_low
biology_skills_is_height biology_skills_is_low target_biology_skills_is_height
target_biology_skills_is_low mathematics_skills_is_height mathematics_skills_is_low
target_mathematics_skills_is_height target_mathematics_skills_is_low astronomy_skills_is_height
astronomy_skills_is_low target_astronomy_skills_is_height target_astronomy_skills_is_low
physics_skills_is_height physics_skills_is_low target_physics_skills_is_height
target_physics_skills_is_low geography_skills_is_height geography_skills_is_low
target_geography_skills_is_height target_geography_skills_is_low geology_skills_is_height
geology_skills_is_low target_geology_skills_is_height target_geology_skills_is_low
ecology_skills_is_height ecology_skills_is_low target_ecology_skills_is_height
target_ecology_skills_is_low zoology_skills_is_height zoology_skills_is_low
target_zoology_skills_is_height target_zoology_skills_is_low botany_skills_is_height
botany_skills_is_low target_botany_skills_is_height target_botany_skills_is_low
entomology_skills_is_height entomology_skills_is_low target_entomology_skills_is_height
target_entomology_skills_is_low microbiology_skills_is_height microbiology_skills_is_low
target_microbiology_skills_is_height target_microbiology_skills_is_low virology_skills_is_height
virology_skills_is_low target_virology_skills_is_height target_virology_skills_is_low
becteriology_skills_is_height becteriology_skills_is_low target_becteriology_skills_is_height
target_becteriology_skills_is_low mycology_skills_is_height mycology_skills_is_low
target_mycology_skills_is_height target_mycology_skills_is_low pharmacy_skills_is_height
pharmacy_skills_is_low target_pharmacy_skills_is_height target_pharmacy_skills_is_low
meteorology_skills_is_height meteorology_skills_is_low target_meteorology_skills_is_height
target_meteorology_skills_is_low law_science_skills_is_height law_science_skills_is_low
target_law_science_skills_is_height target_law_science_skills_is_low linguistics_skills_is_height
linguistics_skills_is_low target_linguistics_skills_is_height target_linguistics_skills_is_low
apothecary_skills_is_height apothecary_skills_is_low target_apothecary_skills_is_height
target_apothecary_skills_is_low parapsychologies_skills_is_height parapsychologies_skills_is_low
target_parapsychologies_skills_is_height target_parapsychologies_skills_is_low
numerology_skills_is_height numerology_skills_is_low target_numerology_skills_is_height
target_numerology_skills_is_low practise_divination_skills_is_height practise_divination_skills_is_low
target_practise_divination_skills_is_height target_practise_divination_skills_is_low
prophecy_skills_is_height prophecy_skills_is_low target_prophecy_skills_is_height
target_prophecy_skills_is_low astrology_skills_is_height astrology_skills_is_low
target_astrology_skills_is_height target_astrology_skills_is_low demonology_skills_is_height
demonology_skills_is_low target_demonology_skills_is_height target_demonology_skills_is_low
ritual_skills_is_height ritual_skills_is_low target_ritual_skills_is_height target_ritual_skills_is_low
chinese_skills_is_height chinese_skills_is_low target_chinese_skills_is_height
target_chinese_skills_is_low english_skills_is_height english_skills_is_low
target_english_skills_is_height target_english_skills_is_low french_skills_is_height
french_skills_is_low target_french_skills_is_height target_french_skills_is_low spanish_skills_is_height
spanish_skills_is_low target_spanish_skills_is_height target_spanish_skills_is_low
arabic_skills_is_height arabic_skills_is_low target_arabic_skills_is_height target_arabic_skills_is_low
russian_skills_is_height russian_skills_is_low target_russian_skills_is_height
target_russian_skills_is_low japanese_skills_is_height japanese_skills_is_low
target_japanese_skills_is_height target_japanese_skills_is_low hindi_skills_is_height
hindi_skills_is_low target_hindi_skills_is_height target_hindi_skills_is_low old_latin_skills_is_height
old_latin_skills_is_low target_old_latin_skills_is_height target_old_latin_skills_is_low
latin_skills_is_height latin_skills_is_low target_latin_skills_is_height target_latin_skills_is_low
ancient_chinese_skills_is_height ancient_chinese_skills_is_low target_ancient_chinese_skills_is_height
target_ancient_chinese_skills_is_low old_sinitic_skills_is_height old_sinitic_skills_is_low
target_old_sinitic_skills_is_height target_old_sinitic_skills_is_low
)";

// The premises the school day's goals add to the catalogue.
constexpr const char* kRoutineIds = R"(
in_breakfast_hours in_lunch_hours in_dinner_hours in_morning in_afternoon in_evening in_after_school_hours
in_office_hours a_little_hungry a_little_thirsty in_office not_in_office in_playground not_in_playground
not_in_swimming_pool in_library not_in_library no_have_ball in_lesson not_in_lesson no_lesson_soon
in_teaching_classroom not_in_teaching_classroom
)";

// The premises the player's instructions list.
constexpr const char* kInstructionIds = R"(
attend_class_today have_food have_guitar have_target in_cafeteria in_class_time in_classroom in_dormitory
in_fountain in_music_classroom in_shop in_student_union_office is_collection_system is_student is_teacher
target_is_collection target_is_not_collection target_no_player un_collection_system
)";

// Splits one of the id lists above into separate ids at any whitespace, so the lists can be
// wrapped or regrouped freely. Order and repeats are kept, and blank text gives an empty vector.
// There is no syntax for remarks inside a list: a stray token is taken as an id and then fails the
// test that uses it as an unregistered one.
std::vector<std::string> words(const char* text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  // Extraction skips leading whitespace and fails once the text is used up, which ends the loop.
  // The newlines just inside the raw string's delimiters therefore add no empty id.
  for (std::string word; in >> word;) out.push_back(word);
  return out;
}

// Copies just the keys of the registered conditions. The sorted set gives them the order that
// set_difference requires, whatever order the registry keeps them in.
std::set<std::string> registered_ids(const Registry& registry) {
  std::set<std::string> ids;
  for (const auto& [id, condition] : registry.handle_premise_data) ids.insert(id);
  return ids;
}

// Compares the registry with the catalogue and routine lists in both directions, then evaluates
// the listed ids once. Adding, renaming or removing a premise therefore means editing one of those
// lists too: a new id shows up as extra, a removed one as missing. The instruction list takes no
// part here.
TEST(PremiseCatalogue, RegistersExactlyTheCatalogue) {
  Registry registry;
  // Premise registration runs by itself, without an engine, so an id that some other registration
  // step supplied would be reported as missing.
  register_premises(registry);
  std::vector<std::string> listed = words(kCatalogueIds);
  // The temporary vector lives until the loop ends, and the non-const reference lets its strings
  // be moved out instead of copied.
  for (std::string& id : words(kRoutineIds)) listed.push_back(std::move(id));
  // The set removes repeats, so an id listed twice passes unnoticed. The vector is kept as well,
  // because the evaluation loop below runs through it.
  const std::set<std::string> expected(listed.begin(), listed.end());
  const std::set<std::string> actual = registered_ids(registry);
  std::vector<std::string> missing, extra;
  // Both inputs must be sorted in the same way, which the two string sets guarantee. If the list
  // said "is_sprng" for the registered "is_spring", the first call would put "is_sprng" in missing
  // and the second would put "is_spring" in extra, so a misspelling shows up as a pair.
  std::set_difference(expected.begin(), expected.end(), actual.begin(), actual.end(), std::back_inserter(missing));
  std::set_difference(actual.begin(), actual.end(), expected.begin(), expected.end(), std::back_inserter(extra));
  // These are EXPECT checks, so one run reports both differences and still goes on to the
  // evaluation below. The vectors are printed in full because a bare count would not tell which
  // ids to correct.
  EXPECT_TRUE(missing.empty()) << "not registered: " << ::testing::PrintToString(missing);
  EXPECT_TRUE(extra.empty()) << "registered but not in the catalogue: " << ::testing::PrintToString(extra);
  // Each condition answers a plain character in a bare world without touching anything it
  // should not reach (a missing scene, an empty timetable, no player).
  OwnedWorld owned_world = make_world();
  // The reference points into the object held by owned_world, which therefore has to stay alive
  // for the rest of the test.
  Cache& world = *owned_world;
  // Character 1 is its own target, so the target premises have an existing record to look at.
  // Nothing else is set on it, which leaves the premises to cope with default values.
  character_data(world)[1].target_character_id = 1;
  // One world serves the whole loop. Since reading a status can insert it, later ids may meet
  // entries created by earlier ones; the checks below hold regardless, as they do not depend on
  // particular field values.
  for (const std::string& id : listed) {
    // Just the range of the answer is checked here; which of the two values is right is left to
    // tests that set up a specific situation. The answer is stored so that the condition runs once
    // although it is compared twice.
    const int result = registry.handle_premise(id, world, 1);
    EXPECT_TRUE(result == 0 || result == 1) << id;
    // A missing character gets 0 even from negated ids such as no_player or not_hunger. A
    // condition written as the plain opposite of another would answer 1 here, so it has to check
    // that the character exists first.
    EXPECT_EQ(registry.handle_premise(id, world, 42), 0) << id << " for a character that does not exist";
  }
}

// Works in one direction: an id named by a goal, an event or an instruction must have a condition,
// while a registered id that none of them names is accepted. A failure points to a misspelled id
// in the data or to a premise that was removed while still in use.
TEST(PremiseCatalogue, EveryIdTheGameNamesIsRegistered) {
  // Declared for the effect of its construction and lifetime; nothing below refers to it by name.
  // It has to be a named local, since a temporary would be gone before the next statement.
  ShippedTables tables;
  Registry registry;
  // The engine is built on the registry while that is still empty, and register_all then fills the
  // registry using both. Locals are destroyed in reverse order, so the registry outlives the
  // engine built with it.
  BehaviorEngine engine(registry, game_data());
  register_all(registry, engine);
  // Instruction ids come from the hand-written list, not from the loaded tables. When an
  // instruction starts to use another premise, the id must be added to that list for this test to
  // cover it.
  std::vector<std::string> named = words(kInstructionIds);
  for (const auto& [uid, target] : game_data().config_target) {
    named.insert(named.end(), target.premise.begin(), target.premise.end());
    // A goal's effects are looked up among the premises just as its conditions are, so an effect
    // id that has no condition fails too.
    named.insert(named.end(), target.effect.begin(), target.effect.end());
  }
  for (const auto& [uid, event] : game_data().config_event)
    named.insert(named.end(), event.premise.begin(), event.premise.end());
  // The instruction list supplies 19 ids, so passing 40 takes at least 22 more from goals and
  // events. Without this guard, empty tables would leave just those 19 to check and the test would
  // pass without looking at the data. Repeats count towards the total, because the vector is not
  // reduced to distinct ids.
  ASSERT_GT(named.size(), 40u);  // the shipped goals and events were read
  // The lookup asks for the key without evaluating anything, so no world is needed. An unknown id
  // used by several rows is reported once per use.
  for (const std::string& id : named) EXPECT_TRUE(registry.handle_premise_data.contains(id)) << id;
}

// The checker of `--check-data` names the file, table, row and uid of a goal or event that
// lists an unknown premise, and is silent about the shipped data.
TEST(PremiseCatalogue, DataCheckerNamesRowsWithUnknownPremises) {
  Registry registry;
  BehaviorEngine engine(registry, game_data());
  // The checker takes the known ids from this registry, so it must be filled before the check
  // runs. With an empty one, the correct ids in the edited rows would be reported as well and the
  // expected lines would not match.
  register_all(registry, engine);
  // Starts from a small valid document, so the rows edited below are the source of the expected
  // complaints.
  Json root = valid_game_data();
  // The row pairs a registered id with a misspelled one. The message must name just the second,
  // which shows that the list is checked id by id and not rejected as a whole.
  rows_of(root, "Target")[0]["premise"] = Json::array({"is_student", "is_studnet"});
  // This is a separate copy of the first event, so the changes below leave row 0 as it was. It
  // also keeps the append from reading an element of the array that is growing.
  Json extra = rows_of(root, "Event")[0];
  // The new uid lets the expected message tell the added row from the one it was copied from.
  extra["uid"] = "e2";
  extra["premise"] = Json::array({"in_classroom", "in_class_room"});
  // The copy becomes row 1, as the expected text says, because the starting document holds a
  // single event. Another event in that fixture would shift the number.
  rows_of(root, "Event").push_back(extra);
  // The folder name given here reappears at the start of the expected lines, in "data/data.json".
  const DataCheckInput input = make_check_input(root, "data", "image", 4);
  std::vector<std::string> lines;
  // The full set of checks runs, so the filter keeps other complaints about the edited document
  // out of the comparison. It tests the problem text, while the stored string is the complete line
  // with file, table, row and uid. Another check whose text contains "premise" would pass the
  // filter as well and break the equality below.
  for (const DataProblem& problem : check_game_data(input, all_data_checks(&registry)))
    if (problem.what.find("premise") != std::string::npos) lines.push_back(problem.line());
  // Comparing whole vectors fixes the number of messages, their wording and their order, with the
  // goal before the event. Row numbers count from 0. Neither "is_student" nor "in_classroom" may
  // appear as a reported id.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "data/data.json: Target row 0 (uid t1): unknown premise \"is_studnet\"",
                       "data/data.json: Event row 1 (uid e2): unknown premise \"in_class_room\""}));
}

// Runs the checker over the real data folder and searches its printed report, whereas
// EveryIdTheGameNamesIsRegistered looks up ids in tables that are already loaded. Other kinds of
// problem in the report do not fail this test.
TEST(PremiseCatalogue, ShippedDataNamesNoUnknownPremise) {
  Registry registry;
  BehaviorEngine engine(registry, game_data());
  register_all(registry, engine);
  // Holds the id checks alone, in contrast to the full set used in the previous test, so the run
  // is limited to what register_id_checks adds.
  DataCheckRegistry checks;
  // Comes after register_all, because the checks compare the data with the ids found in the
  // registry.
  register_id_checks(checks, registry);
  // The path is built from the source directory fixed at compile time, so the test finds the data
  // whatever directory it is started from. Moving the data folder within the source tree means
  // changing this line.
  const std::filesystem::path folder = std::filesystem::path(VELMORA_SOURCE_DIR) / "data";
  std::ostringstream out;
  run_data_check(folder, out, checks);
  // The phrase must match the checker's wording, which the previous test spells out in full. If
  // that message is reworded, change both places, since a search for the old phrase would find
  // nothing and pass. On failure the whole report is printed, so the affected rows can be read
  // straight from the test output.
  EXPECT_EQ(out.str().find("unknown premise"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace velmora::test
