/*
 * Opens the records of a save body and brings them up to the current format. open_records splits
 * off the field list where the format carries one and otherwise takes the bytes whole as values,
 * then walks the table of steps once, letting each step that fits change the body in place. A body
 * that has not reached the current format by the end is refused. The field list that format 1
 * lacks is kept below as text, in the syntax parse_schema reads.
 */
#include "save/format_steps.h"

namespace velmora::save_body {

namespace {

// A step changes only what differs between the two formats; open_records raises the body's format
// number itself, so `apply` need not touch it.
struct FormatStep {
  std::uint32_t from;  // brings a body of this format to the next
  void (*apply)(StoredBody& body);
};

// Format 1 held the same values as format 2, walked in the declared order of the records as
// they stood then, but not the list of those fields.
void name_format1_fields(StoredBody& body) { body.schema = parse_schema(kFormat1Fields); }

// Entries must stand in ascending order of `from`, because the table is walked only once. Were a
// step from 2 listed before the step from 1, a format 1 body would pass it by while still at 1 and
// then stop at 2.
constexpr FormatStep kSteps[] = {
    {1, name_format1_fields},
};

}  // namespace

// A format 1 body starts with an empty schema and the step from 1 fills it from kFormat1Fields,
// after which its format is 2. A format 2 body gets its schema from split_records and passes that
// step by.
StoredBody open_records(std::string_view records, std::uint32_t format) {
  StoredBody body;
  // Format 1 bytes begin with the values themselves, so split_records would take their first eight
  // bytes for the length of a field list. Format 0 also goes to the second branch, fits no step
  // and is refused at the end.
  if (format >= 2) {
    body = split_records(records, format);
  } else {
    body.format = format;
    // Nothing is copied in either branch: the values stay a view into `records`, which must live
    // until read_values is done with the body.
    body.values = records;
  }
  // The test uses the body's number as the steps have raised it so far, not the `format` passed
  // in, so one pass can carry a body through several steps.
  for (const FormatStep& step : kSteps) {
    if (step.from != body.format) continue;
    step.apply(body);
    body.format = step.from + 1;
  }
  // Reached for a format the table does not know, a gap in the steps or a format above the current
  // one. The message names the format the caller passed, even if some steps have already run.
  if (body.format != kCurrentFormat)
    throw RecordFault(RecordFault::Kind::older, "no step brings save format " + std::to_string(format) +
                                                    " up to format " + std::to_string(kCurrentFormat));
  // From here on the body's origin no longer matters to the reader: its schema is filled, from its
  // own list or by a step, and its values can be matched by field name.
  return body;
}

// Written out from the field list of the last version that saved format 1; never edited.
const std::string_view kFormat1Fields =
    // record 0
    "now_panel_id:i32 back_save_panel:i32 window_input:#1 instruct_filter:map<i32,i32> is_collection:i32 "
    "game_time:i64 school_longitude:f64 school_latitude:f64 sun_phase:map<text,map<i32,map<i32,i32>>> "
    "moon_phase:map<text,i32> character_data:map<i32,#3> npc_tem_data:list<#8> random_npc_list:list<#8> "
    "npc_name_data:set<text> total_number_of_people_of_all_ages:map<i32,map<i32,f64>> "
    "total_height_by_age:map<i32,map<i32,f64>> total_bodyfat_by_age:map<i32,map<i32,f64>> "
    "average_height_by_age:map<i32,map<i32,f64>> average_bodyfat_by_age:map<i32,map<i32,f64>> "
    "character_vector_data:list<list<f64>> classroom_students_data:map<text,set<i32>> map_data:map<text,#9> "
    "scene_data:map<text,#14> no_character_scene_set:set<text> over_behavior_character:set<i32> "
    "character_target_data:map<i32,#15> character_target_score_data:map<i32,f64> "
    "character_premise_target_data:map<text,map<text,i32>> course_data:map<i32,map<i32,map<i32,i32>>> "
    "course_time_table_data:map<i32,map<i32,map<i32,map<i32,i32>>>> "
    "course_school_phase_knowledge_experience:map<i32,map<i32,map<i32,f64>>> "
    "course_school_phase_language_experience:map<i32,map<i32,map<i32,f64>>> "
    "teacher_course_experience:map<i32,map<i32,f64>> "
    "classroom_teacher_data:map<text,map<text,map<i32,list<i32>>>> "
    "teacher_school_timetable:map<i32,list<#16>> teacher_class_week_day_data:map<i32,set<i32>> "
    "class_timetable_teacher_data:map<i32,map<i32,map<text,map<i32,map<i32,i32>>>>> "
    "teacher_class_time_table:map<i32,map<i32,map<i32,text>>> recipe_data:map<i32,#17> "
    "restaurant_data:map<id,map<text,#6>> clothing_shop:map<i32,map<text,#7>> random_engine:rng\n"
    // record 1
    "wframe_mouse:#2 input_cache:list<text> input_position:i32\n"
    // record 2
    "w_frame_up:i32 mouse_leave_cmd:i32 w_frame_skip_wait_mouse:i32\n"
    // record 3
    "cid:i32 name:text nick_name:text sex:i32 age:i32 end_age:f64 birthday:i64 adv:i32 intimate:i32 "
    "hit_point:f64 hit_point_max:f64 mana_point:f64 mana_point_max:f64 hit_point_tem:i32 mana_point_tem:i32 "
    "height:#4 weight:f64 weight_tem:i32 bodyfat_tem:i32 bodyfat:f64 state:i32 status:map<i32,f64> "
    "behavior:#5 position:list<text> classroom:text officeroom:list<text> dormitory:text "
    "knowledge:map<i32,f64> language:map<i32,f64> mother_tongue:i32 knowledge_interest:map<i32,f64> "
    "language_interest:map<i32,f64> nature:map<i32,f64> clothing:map<i32,map<text,#7>> "
    "clothing_data:map<i32,set<text>> put_on:map<i32,text> clothing_tem:i32 item:set<i32> "
    "food_bag:map<text,#6> social_contact:map<i32,set<i32>> social_contact_data:map<i32,i32> "
    "social_contact_last_time:map<i32,i64> social_contact_last_cut_down_time:map<i32,i64> "
    "favorability:map<i32,f64> target_character_id:i32 follow:i32 collection_character:set<i32> dead:i32 "
    "cause_of_death:i32 last_hunger_time:i64 extreme_exhaustion_time:i64 ai_target:text "
    "premise_data:map<text,f64>\n"
    // record 4
    "now_height:f64 growth_height:f64 expect_age:f64 expect_height:f64 birth_height:f64\n"
    // record 5
    "start_time:i64 duration:i32 behavior_id:i32 move_target:list<text> move_src:list<text> eat_food:opt<#6> "
    "food_name:text food_quality:i32 course_id:i32\n"
    // record 6
    "id:id uid:opt<text> quality:i32 weight:f64 feel:map<i32,f64> maker:text recipe:i32 cook:bool eat:bool "
    "seasoning:bool fruit:bool liquid:bool cook_type:i32\n"
    // record 7
    "uid:text tem_id:i32 sexy:f64 handsome:f64 elegant:f64 fresh:f64 sweet:f64 warm:f64 cleanliness:f64 "
    "price:f64 evaluation:text wear:i32\n"
    // record 8
    "Name:text Sex:i32 Age:i32 Weight:i32 BodyFat:i32 MotherTongue:id Position:list<text> AdvNpc:i32\n"
    // record 9
    "map_path:text map_name:text path_edge:map<text,map<text,i32>> map_draw:#10 "
    "sorted_path:map<text,map<text,#13>>\n"
    // record 10
    "draw_text:list<#11>\n"
    // record 11
    "width:i32 draw_list:list<#12>\n"
    // record 12
    "text:text is_button:i32\n"
    // record 13
    "path:list<text> time:list<i32>\n"
    // record 14
    "scene_path:text scene_name:text in_door:bool scene_tag:text character_list:set<i32>\n"
    // record 15
    "uid:text affiliation:text weight:f64 score:f64\n"
    // record 16
    "class_room:list<text> week_day:i32 class_times:i32 course:i32 time:i32 end_time:i32\n"
    // record 17
    "name:text time:i32 base:list<i32> ingredients:list<i32> seasoning:list<i32> cook_type:i32\n";

}  // namespace velmora::save_body
