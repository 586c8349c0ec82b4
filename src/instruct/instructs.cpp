/*
 * Turns each player instruction into a registry entry made of an id, a type, a display name,
 * premise ids and a handler, and runs the handler of the one picked. Registration walks two local
 * tables, for timed actions and screen switches, then adds the irregular instructions one by one.
 * At play time handle_instruct looks the id up and calls the handler with the world, which is the
 * state the handlers share. Handlers that take time set the player's behaviour first and then call
 * the advance service; sleeping moves the clock itself through sleep_night.
 */
#include "instruct/instructs.h"

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "character/body_model.h"
#include "core/autosave_queue.h"
#include "core/behavior_ids.h"
#include "core/catalogue.h"
#include "core/character_record.h"
#include "core/display.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "premise/premise_ids.h"
#include "ui/text_draw.h"
#include "world/calendar.h"
#include "world/character_move.h"
#include "world/map_path.h"
#include "world/school_timetable.h"

namespace velmora {

namespace {

using namespace instruct_type;
namespace ids = instruct;
namespace premise = premise_id;

// One chance in a hundred and one for each value 0 to 5: the strange water.
constexpr int kStrangeSpringMax = 5;
// The upper bound is inclusive, so a draw has 101 possible values. The six values 0 to 5 count as
// strange, about 5.9 percent.
constexpr int kSpringDrawMax = 100;

// Uses at(), so a world without the player's record is an error here and does not quietly gain a
// blank character.
Character& player(Cache& world) { return character_data(world).at(kPlayerCharacterId); }

// A behaviour of fixed minutes: the player does it and the world lives the same minutes.
struct TimedInstruct {
  int id;
  int type;
  std::string name;
  // Views are enough here because premise_list copies them into strings before they reach the
  // registry.
  std::vector<std::string_view> premises;
  int behavior;
  int minutes;
};

// A switch to another screen.
struct ScreenInstruct {
  int id;
  int type;
  std::string name;
  std::vector<std::string_view> premises;
  // Stored as the current panel id when the instruction runs; the handler itself draws nothing and
  // takes no game time.
  int panel;
};

std::vector<std::string> premise_list(const std::vector<std::string_view>& premises) {
  return {premises.begin(), premises.end()};
}

void show_waiting_text(const std::string& text) {
  WaitDraw(text, config_normal().text_width).draw();
}

}  // namespace

// Every field of a running behaviour is overwritten, course included: a call that leaves course_id
// at its default of 0 clears the course of an earlier lesson. State and behaviour id must carry
// the same number, so change them together.
void start_player_behavior(Cache& world, int behavior_id, int minutes, int course_id) {
  Character& character = player(world);
  character.behavior.start_time = game_time(world);
  character.behavior.duration = minutes;
  character.behavior.behavior_id = behavior_id;
  character.behavior.course_id = course_id;
  character.state = behavior_id;
}

LessonSpan attend_class_span(Cache& world, int character_id) {
  return pupil_lesson_at(world, character_id, game_time(world));
}

LessonSpan teach_lesson_span(const Cache& world, int character_id) {
  return teacher_lesson_at(world, character_id, game_time(world));
}

std::string drink_spring(Cache& world) {
  Character& character = player(world);
  // Drawn before the sex is looked at, so each drink uses the random engine once, whoever drinks.
  const int draw = std::uniform_int_distribution<int>(0, kSpringDrawMax)(random_engine(world));
  if (draw <= kStrangeSpringMax && character.sex == 0) {
    // The order matters: height is drawn for the new sex, and weight is computed from the new
    // height. The build itself carries over, since weight_tem and bodyfat_tem are read but not
    // changed. This branch returns early and leaves thirst as it was.
    character.sex = 1;
    character.height = get_height(character.sex, character.age);
    character.weight = get_weight(get_bmi(character.weight_tem), character.height.now_height);
    character.bodyfat = get_body_fat(character.sex, character.bodyfat_tem);
    return _("喝到了奇怪的泉水！身体变化了！！！");
  }
  // Also reached on a strange draw when the player's sex is not 0: a draw of 3 then simply
  // quenches thirst.
  character.status[kThirstStatus] = 0;
  return _("喝到了甜甜的泉水～");
}

void sleep_night(Cache& world, const NormalConfig& config) {
  // The clock moves first, because the loop below stamps each behaviour with the game time, which
  // has to be the new morning.
  to_next_day(world, config);
  for (auto it = character_data(world).begin(); it != character_data(world).end(); ++it) {
    const int id = it->first;
    // The dead keep their position, points and status values untouched.
    if (it->second.state == STATUS_DEAD) continue;
    Character& character = it.value();
    character.hit_point = character.hit_point_max;
    character.mana_point = character.mana_point_max;
    // A character without a dormitory wakes where it fell asleep.
    if (!character.dormitory.empty()) {
      // A copy, so the starting scene passed to the move does not depend on what the move does to
      // the record.
      const ScenePath from = character.position;
      character_move_scene(world, from, get_map_system_path_for_str(character.dormitory), id);
    }
    const Height& height = character.height;
    // The growth is the second part of the prediction and is added to the present height. The
    // reference above names this same record, but the prediction is complete before the sum is
    // stored.
    character.height.now_height +=
        predict_height(height.birth_height, height.expect_height, character.age, height.expect_age, character.sex)
            .second;
    character.state = STATUS_ARDER;
    // Entries are set to zero and not erased, so the record keeps the same status keys.
    for (auto status = character.status.begin(); status != character.status.end(); ++status) status.value() = 0;
    // The reset has to come before the start time is set, or it would wipe it.
    character.behavior = Behavior{};
    character.behavior.start_time = game_time(world);
    character.last_hunger_time = 0;
    character.extreme_exhaustion_time = 0;
  }
}

void handle_instruct(const Registry& registry, Cache& world, int instruct_id) {
  // Comes before the lookup, so even an id that was never registered queues an autosave request.
  autosave_queue().put(instruct_id);
  if (!registry.instruct_premise_data.contains(instruct_id)) return;
  auto handler = registry.handle_instruct_data.find(instruct_id);
  // An id with premises but an absent or empty handler does nothing; calling an empty
  // std::function would throw.
  if (handler != registry.handle_instruct_data.end() && handler->second) handler->second(world);
}

void register_instructs(Registry& registry, InstructServices services) {
  // Without a way to advance the world every timed instruction would silently take no time.
  if (!services.advance)
    throw std::invalid_argument("the instructions need a way to advance the world (InstructServices::advance)");
  // Copied out so that each timed handler can hold its own copy after services is gone.
  const auto advance = services.advance;

  // A new instruction of fixed length needs only a row here. The minutes serve both as the
  // behaviour's duration and as the time the world advances, so CHAT sets a 10 minute behaviour
  // and lets 10 minutes pass.
  const TimedInstruct timed[] = {
      {ids::CHAT, DIALOGUE, _("闲聊"), {premise::kHaveTarget}, behavior::CHAT, 10},
      {ids::ABUSE, DIALOGUE, _("辱骂"), {premise::kHaveTarget}, behavior::ABUSE, 10},
      {ids::WEAR, ACTIVE, _("穿衣"), {premise::kInDormitory}, behavior::WEAR, 2},
      {ids::SINGING, PERFORM, _("唱歌"), {}, behavior::SINGING, 5},
      {ids::DANCE, PERFORM, _("跳舞"), {}, behavior::DANCE, 5},
      {ids::PLAY_PIANO, PERFORM, _("弹钢琴"), {premise::kInMusicClassroom}, behavior::PLAY_PIANO, 30},
      {ids::PLAY_GUITAR, PERFORM, _("弹吉他"), {premise::kHaveGuitar}, behavior::PLAY_GUITAR, 10},
      {ids::REST, instruct_type::REST, _("休息"), {}, behavior::REST, 10},
  };
  const ScreenInstruct screens[] = {
      {ids::EAT, ACTIVE, _("进食"), {premise::kHaveFood}, FOOD_BAG},
      {ids::MOVE, ACTIVE, _("移动"), {}, SEE_MAP},
      {ids::BUY_ITEM, ACTIVE, _("购买道具"), {premise::kInShop}, ITEM_SHOP},
      {ids::BUY_FOOD, ACTIVE, _("购买食物"), {premise::kInCafeteria}, FOOD_SHOP},
      {ids::BUY_CLOTHING, ACTIVE, _("购买服装"), {premise::kInShop}, CLOTHING_SHOP},
      {ids::VIEW_THE_SCHOOL_TIMETABLE, STUDY, _("查看课程表"), {}, VIEW_SCHOOL_TIMETABLE},
      {ids::VIEW_CHARACTER_STATUS_LIST, SYSTEM, _("Alpha监控台"), {premise::kInStudentUnionOffice},
       VIEW_CHARACTER_STATUS_LIST},
  };
  // The reference to the registry is used only during registration; the handlers do not capture
  // it.
  const auto add = [&registry](int id, int type, const std::string& name,
                               const std::vector<std::string_view>& premises, InstructFunction handler) {
    registry.add_instruct(id, type, name, premise_list(premises), std::move(handler));
  };

  // The row is captured by value because the table is a local array that ends with this function.
  for (const TimedInstruct& row : timed)
    add(row.id, row.type, row.name, row.premises, [row, advance](Cache& world) {
      // The behaviour must be in place before the world advances, since advance expects to find it
      // set.
      start_player_behavior(world, row.behavior, row.minutes);
      advance(world, row.minutes);
    });
  for (const ScreenInstruct& row : screens)
    add(row.id, row.type, row.name, row.premises, [panel = row.panel](Cache& world) { now_panel_id(world) = panel; });

  // Acts at once: the player's behaviour is not changed and the clock does not advance.
  add(ids::DRINK_SPRING, ACTIVE, _("喝泉水"), {premise::kInFountain},
      [](Cache& world) { show_waiting_text("\n" + drink_spring(world) + "\n"); });

  // Lessons last until their slot ends, so the player leaves the classroom with the others.
  add(ids::ATTEND_CLASS, STUDY, _("上课"),
      {premise::kAttendClassToday, premise::kInClassroom, premise::kInClassTime, premise::kIsStudent},
      [advance](Cache& world) {
        // Read once, before time moves: the same span gives the behaviour's length, its course and
        // the minutes to advance.
        const LessonSpan span = attend_class_span(world, kPlayerCharacterId);
        start_player_behavior(world, behavior::ATTEND_CLASS, span.minutes, span.course);
        advance(world, span.minutes);
      });
  // A teacher has no classroom of its own: it teaches in the room of the slot running now.
  add(ids::TEACH_A_LESSON, STUDY, _("教课"),
      {premise::kAttendClassToday, premise::kInTeachingClassroom, premise::kInClassTime, premise::kIsTeacher},
      [advance](Cache& world) {
        const LessonSpan span = teach_lesson_span(world, kPlayerCharacterId);
        start_player_behavior(world, behavior::TEACHING, span.minutes, span.course);
        advance(world, span.minutes);
      });
  add(ids::SELF_STUDY, STUDY, _("自习"), {premise::kInClassroom, premise::kIsStudent}, [advance](Cache& world) {
    // The course is drawn anew for every 10 minute session. Keep the duration here equal to the
    // minutes advanced below.
    start_player_behavior(world, behavior::SELF_STUDY, 10, random_grade_course(world, kPlayerCharacterId));
    advance(world, 10);
  });

  // Does not use the advance service: sleep_night has already moved the clock and reset the
  // characters when the text appears.
  add(ids::SLEEP, instruct_type::REST, _("睡觉"), {premise::kInDormitory}, [](Cache& world) {
    sleep_night(world, config_normal());
    era_print("\n");
    show_waiting_text(_("一夜过去了，新的一天开始了。"));
    era_print("\n");
  });

  // Unlike advance, this service and save_list may be left empty; the instructions are still
  // registered, but picking them then has no effect.
  const auto show_info = services.show_character_info;
  add(ids::SEE_ATTR, SYSTEM, _("查看属性"), {premise::kHaveTarget}, [show_info](Cache& world) {
    if (show_info) show_info(world, player(world).target_character_id);
  });
  add(ids::SEE_OWNER_ATTR, SYSTEM, _("查看自身属性"), {}, [show_info](Cache& world) {
    if (show_info) show_info(world, kPlayerCharacterId);
  });
  add(ids::COLLECTION_CHARACTER, SYSTEM, _("收藏角色"), {premise::kTargetIsNotCollection, premise::kTargetNoPlayer},
      [](Cache& world) {
        Character& character = player(world);
        // The collection is kept on the player's record, not on the target's.
        character.collection_character.insert(character.target_character_id);
      });
  add(ids::UN_COLLECTION_CHARACTER, SYSTEM, _("取消收藏"), {premise::kTargetIsCollection, premise::kTargetNoPlayer},
      [](Cache& world) {
        Character& character = player(world);
        character.collection_character.erase(character.target_character_id);
      });
  add(ids::COLLECTION_SYSTEM, SYSTEM, _("启用收藏模式"), {premise::kUnCollectionSystem}, [](Cache& world) {
    // The flag is set before the message is drawn, so it already holds while the text is on
    // screen.
    is_collection(world) = 1;
    show_waiting_text(_("\n现在只会显示被收藏的角色的信息了！\n"));
  });
  add(ids::UN_COLLECTION_SYSTEM, SYSTEM, _("关闭收藏模式"), {premise::kIsCollectionSystem}, [](Cache& world) {
    is_collection(world) = 0;
    show_waiting_text(_("\n现在会显示所有角色的信息了！\n"));
  });
  const auto save_list = services.save_list;
  add(ids::SAVE, SYSTEM, _("读写存档"), {}, [save_list](Cache& world) {
    if (save_list) save_list(world);
  });
}

}  // namespace velmora
