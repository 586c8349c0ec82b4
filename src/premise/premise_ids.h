/*
 * Gives the registration code and the data files a shared set of text keys for premises. A
 * registering function passes one of these ids with the condition that decides it, either directly
 * or through a row table, and the condition is evaluated later. The text is the key: renaming a
 * constant is harmless, but changing its string cuts the link to the data that uses it. The views
 * refer to literals that live for the whole run, so tables and conditions may copy them freely.
 * Being inline, each constant is one shared definition across the files that include it.
 */
#pragma once
// The premise ids that are written out one by one, exactly as the data files spell them
// (including their misspellings: the files are the contract). Ids that a family generates
// from a stem, such as the knowledge and language levels and the "target_" forms of a
// mirrored family, are spelled in that family's table instead.
#include <string_view>

namespace velmora::premise_id {

// Who the character is.
inline constexpr std::string_view kIsPlayer = "is_player";
// The exact complement of is_player: any id other than the player's meets it.
inline constexpr std::string_view kNoPlayer = "no_player";
// Judged by age alone; no class or school is looked up.
inline constexpr std::string_view kIsStudent = "is_student";
inline constexpr std::string_view kIsPrimarySchoolStudents = "is_primary_school_students";
// Judged by the school timetable, so it is not simply the negation of is_student. An adult without
// a timetable entry meets neither.
inline constexpr std::string_view kIsTeacher = "is_teacher";
inline constexpr std::string_view kTargetIsStudent = "target_is_student";
// Answered from the target id in the character's own record, without fetching the target's record.
inline constexpr std::string_view kTargetIsPlayer = "target_is_player";
inline constexpr std::string_view kTargetNoPlayer = "target_no_player";
// Looks from the other side than target_is_player: the player's target must be this character.
// Aiming at the player is not enough to meet it.
inline constexpr std::string_view kIsPlayerTarget = "is_player_target";

// Sex codes.
inline constexpr std::string_view kIsMan = "is_man";
// Wider than is_woman: a character with code 2 or 3 meets this one and not the other.
inline constexpr std::string_view kIsNotMan = "is_not_man";
inline constexpr std::string_view kIsWoman = "is_woman";
// Covers codes 0 and 1, so a character with code 2 or 3 fails it.
inline constexpr std::string_view kIsManOrWoman = "is_man_or_woman";
inline constexpr std::string_view kIsSexCode2 = "is_sex_code_2";
inline constexpr std::string_view kIsSexCode3 = "is_sex_code_3";
// Holds for codes 0, 1 and 2, and also for a code outside the known four.
inline constexpr std::string_view kIsNotSexCode3 = "is_not_sex_code_3";
inline constexpr std::string_view kIsManOrSexCode2 = "is_man_or_sex_code_2";
inline constexpr std::string_view kIsWomanOrSexCode2 = "is_woman_or_sex_code_2";
inline constexpr std::string_view kTargetIsMan = "target_is_man";
inline constexpr std::string_view kTargetIsWoman = "target_is_woman";
inline constexpr std::string_view kTargetIsManOrSexCode2 = "target_is_man_or_sex_code_2";
inline constexpr std::string_view kTargetIsWomanOrSexCode2 = "target_is_woman_or_sex_code_2";
// Compares the two codes for equality and does no grouping: codes 0 and 2 count as different,
// although both meet is_man_or_sex_code_2.
inline constexpr std::string_view kTargetSameSex = "target_same_sex";
inline constexpr std::string_view kTargetDifferentSex = "target_different_sex";

// Interaction target, following and the player's marks.
inline constexpr std::string_view kHaveTarget = "have_target";
// Requires the dead field of the target's record to be 0.
inline constexpr std::string_view kTargetIsLive = "target_is_live";
// A follow field of -1 means that nobody is followed.
inline constexpr std::string_view kNoFollow = "no_follow";
inline constexpr std::string_view kHaveFollow = "have_follow";
inline constexpr std::string_view kIsFollowPlayer = "is_follow_player";
// Needs a followed character that can be found; following nobody does not count as being apart.
inline constexpr std::string_view kNoInFollowTargetScene = "no_in_follow_target_scene";
// This and target_not_follow_player both fail when the target is the player or the character
// itself, so neither may be used as the plain negation of the other.
inline constexpr std::string_view kTargetIsFollowPlayer = "target_is_follow_player";
inline constexpr std::string_view kTargetNotFollowPlayer = "target_not_follow_player";
// Reports a state of the world, so at a given moment the answer is the same for every character.
// un_collection_system is its complement.
inline constexpr std::string_view kIsCollectionSystem = "is_collection_system";
inline constexpr std::string_view kUnCollectionSystem = "un_collection_system";
// Tests whether the target is among the characters marked by the player. It does not look at
// whether the collection system is switched on.
inline constexpr std::string_view kTargetIsCollection = "target_is_collection";
inline constexpr std::string_view kTargetIsNotCollection = "target_is_not_collection";

// Movement and activity relative to the player and the target.
inline constexpr std::string_view kGetIntoPlayerScene = "get_into_player_scene";
// Describes a departure already made: the character must no longer be at the player's position.
// Compare get_into_player_scene, which looks at the destination alone.
inline constexpr std::string_view kLeavePlayerScene = "leave_player_scene";
inline constexpr std::string_view kTargetIsSleep = "target_is_sleep";
// Also requires the target to be someone else, so a character that sings with itself as target
// does not meet it.
inline constexpr std::string_view kTargetIsSing = "target_is_sing";
inline constexpr std::string_view kEatGoodFood = "eat_good_food";
inline constexpr std::string_view kEatRubbishFood = "eat_rubbish_food";

// What the character carries.
inline constexpr std::string_view kHaveFood = "have_food";
// Spelled "not_have" where the drinks use "no_have". The negative prefix varies from id to id and
// cannot be derived from the positive form.
inline constexpr std::string_view kNotHaveFood = "not_have_food";
// Answered by food that eases thirst. Drinks are kept in the same bag as food, so one entry can
// meet both have_food and have_drinks.
inline constexpr std::string_view kHaveDrinks = "have_drinks";
inline constexpr std::string_view kNoHaveDrinks = "no_have_drinks";
// Matched through the item's tag, so several different items can meet it. The ids from
// have_basketball on each stand for one fixed item.
inline constexpr std::string_view kHaveDrawItem = "have_draw_item";
inline constexpr std::string_view kHaveShootingItem = "have_shooting_item";
inline constexpr std::string_view kHaveBasketball = "have_basketball";
inline constexpr std::string_view kHaveFootball = "have_football";
inline constexpr std::string_view kHaveTableTennis = "have_table_tennis";
inline constexpr std::string_view kHaveGuitar = "have_guitar";
// Among the fixed items, the guitar is the one with a negative id.
inline constexpr std::string_view kNoHaveGuitar = "no_have_guitar";
inline constexpr std::string_view kHaveHarmonica = "have_harmonica";
// "bam_boo" is split in the key and has to stay so.
inline constexpr std::string_view kHaveBamBooFlute = "have_bam_boo_flute";

// Clothes owned and worn, by wear slot.
inline constexpr std::string_view kHaveCoat = "have_coat";
inline constexpr std::string_view kWearCoat = "wear_coat";
// Each slot has the same three forms: have, wear and no_wear. There is no form for not owning a
// garment, and no_wear also holds for a character that owns none.
inline constexpr std::string_view kNoWearCoat = "no_wear_coat";
// Slot type 1, separate from underpants, which are type 7. Despite the similar names, neither
// answers for the other.
inline constexpr std::string_view kHaveUnderwear = "have_underwear";
inline constexpr std::string_view kWearUnderwear = "wear_underwear";
inline constexpr std::string_view kNoWearUnderwear = "no_wear_underwear";
inline constexpr std::string_view kHavePants = "have_pants";
inline constexpr std::string_view kWearPants = "wear_pants";
inline constexpr std::string_view kNoWearPants = "no_wear_pants";
// A slot of its own, type 3, beside pants, which are type 2. A condition that accepts either needs
// both ids.
inline constexpr std::string_view kHaveSkirt = "have_skirt";
inline constexpr std::string_view kWearSkirt = "wear_skirt";
inline constexpr std::string_view kNoWearSkirt = "no_wear_skirt";
inline constexpr std::string_view kHaveShoes = "have_shoes";
inline constexpr std::string_view kWearShoes = "wear_shoes";
inline constexpr std::string_view kNoWearShoes = "no_wear_shoes";
inline constexpr std::string_view kHaveSocks = "have_socks";
inline constexpr std::string_view kWearSocks = "wear_socks";
inline constexpr std::string_view kNoWearSocks = "no_wear_socks";
inline constexpr std::string_view kHaveBra = "have_bra";
inline constexpr std::string_view kWearBra = "wear_bra";
inline constexpr std::string_view kNoWearBra = "no_wear_bra";
inline constexpr std::string_view kHaveUnderpants = "have_underpants";
inline constexpr std::string_view kWearUnderpants = "wear_underpants";
inline constexpr std::string_view kNoWearUnderpants = "no_wear_underpants";

// Body; each has a target form "target_" + id.
inline constexpr std::string_view kHyposthenia = "hyposthenia";
// The spelling "strenght" is carried into the target form as well, "target_physical_strenght".
inline constexpr std::string_view kPhysicalStrenght = "physical_strenght";
inline constexpr std::string_view kIsWarm = "is_warm";
inline constexpr std::string_view kNotWarm = "not_warm";
inline constexpr std::string_view kIsAche = "is_ache";
inline constexpr std::string_view kNotAche = "not_ache";
inline constexpr std::string_view kIsVertigo = "is_vertigo";
inline constexpr std::string_view kNotVertigo = "not_vertigo";
inline constexpr std::string_view kIsTired = "is_tired";
inline constexpr std::string_view kNotTired = "not_tired";
// Has no "not_" form in this group, unlike is_tired. The same goes for hyposthenia and
// physical_strenght.
inline constexpr std::string_view kIsExtremeExhaustion = "is_extreme_exhaustion";
inline constexpr std::string_view kIsIntoxicated = "is_intoxicated";
inline constexpr std::string_view kNotIntoxicated = "not_intoxicated";
inline constexpr std::string_view kHunger = "hunger";
// Built on "hunger", which carries no "is_"; the target form is "target_not_hunger", with the
// prefix in front of the negation.
inline constexpr std::string_view kNotHunger = "not_hunger";
inline constexpr std::string_view kThirsty = "thirsty";
inline constexpr std::string_view kNotThirsty = "not_thirsty";

// Moods; each has a target form "target_" + id, except the one named below.
inline constexpr std::string_view kHappyIsHeight = "happy_is_height";
// "height" and "low" are the two fixed endings of the mood ids, as in the level ids, and both take
// the target prefix: "target_happy_is_low".
inline constexpr std::string_view kHappyIsLow = "happy_is_low";
inline constexpr std::string_view kPainIsHeight = "pain_is_height";
inline constexpr std::string_view kPainIsLow = "pain_is_low";
inline constexpr std::string_view kYearnIsHeight = "yearn_is_height";
inline constexpr std::string_view kYearnIsLow = "yearn_is_low";
inline constexpr std::string_view kFearIsHeight = "fear_is_height";
inline constexpr std::string_view kFearIsLow = "fear_is_low";
inline constexpr std::string_view kAntipathyIsHeight = "antipathy_is_height";
inline constexpr std::string_view kAntipathyIsLow = "antipathy_is_low";
inline constexpr std::string_view kShameIsHeight = "shame_is_height";
inline constexpr std::string_view kShameIsLow = "shame_is_low";
inline constexpr std::string_view kDepressedIsHeight = "depressed_is_height";
inline constexpr std::string_view kDepressedIsLow = "depressed_is_low";
// The mood whose target form is irregular: kTargetArrogantHeight at the end of this header drops
// the "is_".
inline constexpr std::string_view kArrogantIsHeight = "arrogant_is_height";
inline constexpr std::string_view kArrogantIsLow = "arrogant_is_low";
inline constexpr std::string_view kEnvyIsHeight = "envy_is_height";
inline constexpr std::string_view kEnvyIsLow = "envy_is_low";
inline constexpr std::string_view kRageIsHeight = "rage_is_height";
inline constexpr std::string_view kRageIsLow = "rage_is_low";
inline constexpr std::string_view kLazyIsHeight = "lazy_is_height";
inline constexpr std::string_view kLazyIsLow = "lazy_is_low";
inline constexpr std::string_view kGreedyIsHeight = "greedy_is_height";
inline constexpr std::string_view kGreedyIsLow = "greedy_is_low";
inline constexpr std::string_view kGluttonyIsHeight = "gluttony_is_height";
inline constexpr std::string_view kGluttonyIsLow = "gluttony_is_low";

// Personality, by nature pole; target forms "target_" + id, except the one named below.
inline constexpr std::string_view kIsLively = "is_lively";
// Each pole has a word of its own, so unlike the body ids an opposite cannot be formed by putting
// "not_" in front.
inline constexpr std::string_view kIsLowKey = "is_low_key";
inline constexpr std::string_view kIsGregarious = "is_gregarious";
inline constexpr std::string_view kIsSolitary = "is_solitary";
inline constexpr std::string_view kIsOptimistic = "is_optimistic";
inline constexpr std::string_view kIsPessimism = "is_pessimism";
inline constexpr std::string_view kIsKeepPromises = "is_keep_promises";
inline constexpr std::string_view kIsDeceitful = "is_deceitful";
inline constexpr std::string_view kIsSelfless = "is_selfless";
inline constexpr std::string_view kIsSelfish = "is_selfish";
inline constexpr std::string_view kIsHeavyFeeling = "is_heavy_feeling";
inline constexpr std::string_view kIsUngrateful = "is_ungrateful";
inline constexpr std::string_view kIsRigorous = "is_rigorous";
inline constexpr std::string_view kIsRelax = "is_relax";
inline constexpr std::string_view kIsAutonomy = "is_autonomy";
inline constexpr std::string_view kIsIndulge = "is_indulge";
inline constexpr std::string_view kIsSteady = "is_steady";
inline constexpr std::string_view kIsChildish = "is_childish";
inline constexpr std::string_view kIsResolution = "is_resolution";
inline constexpr std::string_view kIsHesitate = "is_hesitate";
inline constexpr std::string_view kIsTenacity = "is_tenacity";
inline constexpr std::string_view kIsFragile = "is_fragile";
inline constexpr std::string_view kIsAstute = "is_astute";
inline constexpr std::string_view kIsSlow = "is_slow";
// Easily confused with is_tolerant a few lines below. They are two separate ids that differ in
// their last letters.
inline constexpr std::string_view kIsTolerance = "is_tolerance";
inline constexpr std::string_view kIsImpetuous = "is_impetuous";
// The extra "a" in "staraightforward" belongs to the key; the target form repeats it.
inline constexpr std::string_view kIsStaraightforward = "is_staraightforward";
inline constexpr std::string_view kIsInsidious = "is_insidious";
inline constexpr std::string_view kIsTolerant = "is_tolerant";
inline constexpr std::string_view kIsNarrow = "is_narrow";
inline constexpr std::string_view kIsEnthusiasm = "is_enthusiasm";
inline constexpr std::string_view kIsApathy = "is_apathy";
inline constexpr std::string_view kIsSelfConfidence = "is_self_confidence";
inline constexpr std::string_view kIsInferiority = "is_inferiority";
// Double "f" and no "di" in the key. A search for the usual spelling will not find it.
inline constexpr std::string_view kIsInfferent = "is_infferent";
inline constexpr std::string_view kIsKeen = "is_keen";

// Stature against the target or the averages of the age group.
inline constexpr std::string_view kTargetAgeSimilar = "target_age_similar";
inline constexpr std::string_view kTargetHeightLow = "target_height_low";
// A stature id in its own right, not the target form of some "is_height"; no such id is listed
// here. Its counterpart target_height_low lacks the "is_".
inline constexpr std::string_view kTargetIsHeight = "target_is_height";
inline constexpr std::string_view kTargetAverageHeightSimilar = "target_average_height_similar";
inline constexpr std::string_view kTargetAverageHeightLow = "target_average_height_low";
inline constexpr std::string_view kTargetAverageStatureSimilar = "target_average_stature_similar";
inline constexpr std::string_view kTargetAverageStatureHeight = "target_average_stature_height";
// The one stature id without the "target_" prefix.
inline constexpr std::string_view kIsAverageStatureLow = "is_average_stature_low";

// Kind of scene.
inline constexpr std::string_view kInSquare = "in_square";
inline constexpr std::string_view kInCafeteria = "in_cafeteria";
// The negatives of the places mix "no_in" and "not_in": this one and the restaurant take "no_in",
// the toilet and the music classroom "not_in". Copy the id rather than composing it.
inline constexpr std::string_view kNoInCafeteria = "no_in_cafeteria";
inline constexpr std::string_view kInRestaurant = "in_restaurant";
inline constexpr std::string_view kNoInRestaurant = "no_in_restaurant";
inline constexpr std::string_view kInSwimmingPool = "in_swimming_pool";
inline constexpr std::string_view kInShop = "in_shop";
inline constexpr std::string_view kInToilet = "in_toilet";
inline constexpr std::string_view kNotInToilet = "not_in_toilet";
inline constexpr std::string_view kInMusicClassroom = "in_music_classroom";
inline constexpr std::string_view kNotInMusicClassroom = "not_in_music_classroom";
inline constexpr std::string_view kInRooftopScene = "in_rooftop_scene";

// Fixed places and own rooms.
inline constexpr std::string_view kInFountain = "in_fountain";
inline constexpr std::string_view kInItemShop = "in_item_shop";
// Takes "no_in", as the grove and the classroom do, while the dormitory below takes "not_in".
inline constexpr std::string_view kNoInItemShop = "no_in_item_shop";
inline constexpr std::string_view kInStudentUnionOffice = "in_student_union_office";
inline constexpr std::string_view kInGrove = "in_grove";
inline constexpr std::string_view kNoInGrove = "no_in_grove";
inline constexpr std::string_view kInClassroom = "in_classroom";
inline constexpr std::string_view kNoInClassroom = "no_in_classroom";
inline constexpr std::string_view kInDormitory = "in_dormitory";
inline constexpr std::string_view kNotInDormitory = "not_in_dormitory";
// "target" sits inside the id here, so this is not the mirrored form of in_dormitory, which would
// read "target_in_dormitory".
inline constexpr std::string_view kInTargetDormitory = "in_target_dormitory";

// Company in the scene.
inline constexpr std::string_view kInPlayerScene = "in_player_scene";
inline constexpr std::string_view kSceneHaveOtherCharacter = "scene_have_other_character";
// The negation stands after "scene", in the middle of the id, whereas
// no_have_other_target_in_scene puts it first.
inline constexpr std::string_view kSceneNoHaveOtherCharacter = "scene_no_have_other_character";
inline constexpr std::string_view kHaveOtherTargetInScene = "have_other_target_in_scene";
inline constexpr std::string_view kNoHaveOtherTargetInScene = "no_have_other_target_in_scene";
inline constexpr std::string_view kSceneCharacterOnlyPlayerAndOne = "scene_character_only_player_and_one";
inline constexpr std::string_view kHavePlayPianoInScene = "have_play_piano_in_scene";
inline constexpr std::string_view kHaveSingingInScene = "have_singing_in_scene";
// Not to be mixed up with in_player_scene: this id names the target's scene, that one the
// player's.
inline constexpr std::string_view kPlayerInTargetScene = "player_in_target_scene";
inline constexpr std::string_view kPlayerNotInTargetScene = "player_not_in_target_scene";
inline constexpr std::string_view kHasNoCharacterScene = "has_no_character_scene";
// The negative comes first in this pair and uses "no_in", while the player's pair just above uses
// "not_in".
inline constexpr std::string_view kTeacherNoInClassroom = "teacher_no_in_classroom";
inline constexpr std::string_view kTeacherInClassroom = "teacher_in_classroom";
inline constexpr std::string_view kHaveStudentsInClassroom = "have_students_in_classroom";
inline constexpr std::string_view kInTeachingClassroom = "in_teaching_classroom";
// Concerns the teaching classroom and is separate from no_in_classroom, which also has a different
// negative prefix.
inline constexpr std::string_view kNotInTeachingClassroom = "not_in_teaching_classroom";

// Time of day and calendar.
inline constexpr std::string_view kInBreakfastTime = "in_breakfast_time";
inline constexpr std::string_view kInLunchTime = "in_lunch_time";
inline constexpr std::string_view kInDinnerTime = "in_dinner_time";
inline constexpr std::string_view kInSleepTime = "in_sleep_time";
// Sleep time takes "no_in" and class time below takes "not_in". The meal times and the siesta have
// no negative id in this list.
inline constexpr std::string_view kNoInSleepTime = "no_in_sleep_time";
inline constexpr std::string_view kInSiestaTime = "in_siesta_time";
inline constexpr std::string_view kAttendClassToday = "attend_class_today";
inline constexpr std::string_view kInClassTime = "in_class_time";
inline constexpr std::string_view kNotInClassTime = "not_in_class_time";
inline constexpr std::string_view kApproachingClassTime = "approaching_class_time";
inline constexpr std::string_view kTonightIsFullMoon = "tonight_is_full_moon";
inline constexpr std::string_view kIsSpring = "is_spring";
// Spring and summer stand here; the ids for fall and winter are at the end of the header.
inline constexpr std::string_view kIsSummer = "is_summer";

// The cafeteria's stock.
inline constexpr std::string_view kCafeteriaHasFood = "cafeteria_has_food";
// Singular "drink", where the id for the character's own bag is "have_drinks".
inline constexpr std::string_view kCafeteriaHasDrink = "cafeteria_has_drink";

// Feelings between the character and its target.
inline constexpr std::string_view kTargetIsAdore = "target_is_adore";
inline constexpr std::string_view kTargetIsAdmire = "target_is_admire";
inline constexpr std::string_view kPlayerIsAdore = "player_is_adore";
// One "is_" apart from target_is_adore, yet a separate key. The same holds for target_admire and
// target_is_admire, so check the full string when choosing one.
inline constexpr std::string_view kTargetAdore = "target_adore";
inline constexpr std::string_view kTargetAdmire = "target_admire";
inline constexpr std::string_view kTargetIsBeyondFriendship = "target_is_beyond_friendship";
inline constexpr std::string_view kIsBeyondFriendshipTarget = "is_beyond_friendship_target";
// Negates by replacing "is_" with "no_", while target_is_beyond_friendship above puts the target
// first and has no negative here.
inline constexpr std::string_view kNoBeyondFriendshipTarget = "no_beyond_friendship_target";
inline constexpr std::string_view kTargetNotStranger = "target_not_stranger";
inline constexpr std::string_view kDislikeTarget = "dislike_target";
inline constexpr std::string_view kDetestTarget = "detest_target";
inline constexpr std::string_view kHateTarget = "hate_target";
// "hatred" and "hate" are two separate ids, in this group and in the target-first group below.
inline constexpr std::string_view kHatredTarget = "hatred_target";
inline constexpr std::string_view kDeadlyEnemyTarget = "deadly_enemy_target";
// From here the word order turns round: "target_dislike" against "dislike_target". The five ids of
// this group match the five above one for one, and swapping the words selects a different premise.
inline constexpr std::string_view kTargetDislike = "target_dislike";
inline constexpr std::string_view kTargetDetest = "target_detest";
inline constexpr std::string_view kTargetHate = "target_hate";
inline constexpr std::string_view kTargetHatred = "target_hatred";
inline constexpr std::string_view kTargetDeadlyEnemy = "target_deadly_enemy";
// Carries no "in_scene"; the ids with that ending are separate premises in the next group.
inline constexpr std::string_view kHaveLikeTarget = "have_like_target";
inline constexpr std::string_view kHaveDislikeTarget = "have_dislike_target";

// Liked and disliked people in the scene.
inline constexpr std::string_view kHaveLikeTargetInScene = "have_like_target_in_scene";
// Differs from have_like_target_in_scene in more than the negation: "has" replaces "have" and
// "character" replaces "target". The dislike pair keeps "target" in both forms.
inline constexpr std::string_view kNotHasLikeCharacterInScene = "not_has_like_character_in_scene";
inline constexpr std::string_view kBeyondFriendshipTargetInScene = "beyond_friendship_target_in_scene";
inline constexpr std::string_view kHaveDislikeTargetInScene = "have_dislike_target_in_scene";
inline constexpr std::string_view kNotHasDislikeTargetInScene = "not_has_dislike_target_in_scene";
// One "is_" longer than beyond_friendship_target_in_scene above; both exist as keys, so neither
// can stand in for the other.
inline constexpr std::string_view kIsBeyondFriendshipTargetInScene = "is_beyond_friendship_target_in_scene";

// Irregular ids outside the pole tables.
inline constexpr std::string_view kIsHumorMan = "is_humor_man";
inline constexpr std::string_view kTargetIsHumorMan = "target_is_humor_man";
// The regular mirrored form would be "target_arrogant_is_height". The low id has no such exception
// listed here.
inline constexpr std::string_view kTargetArrogantHeight = "target_arrogant_height";

// The two seasons the others imply.
inline constexpr std::string_view kIsFall = "is_fall";
// Completes the four seasons together with is_spring, is_summer and is_fall.
inline constexpr std::string_view kIsWinter = "is_winter";

}  // namespace velmora::premise_id
