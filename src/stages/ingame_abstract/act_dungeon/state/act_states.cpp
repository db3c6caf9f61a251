/*
 * Plays an act dungeon as a chain of states that the stage's brain switches between: walk in, run,
 * make monsters, approach and battle, then regroup for the next act or walk off to the result,
 * with the fail state for a lost battle. enter and execute look the stage up from the owner and
 * return early when it or a part they need is absent. The act and the rewards live in the stage's
 * game data, and what differs between kinds comes from info(). State objects are entered
 * repeatedly, so enter has to restore their timers and flags.
 */
#include "stages/ingame_abstract/act_dungeon/state/act_states.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/logic/dungeon_manager.h"
#include "logic/battle/battle_manager.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "obj/bullet/ui/bullet_list.h"
#include "obj/reward/logic/reward_data.h"
#include "obj/reward/ui/reward_list.h"
#include "obj/team/enemy_team.h"
#include "obj/team/my_team.h"
#include "obj/team/util/util_enemy_team.h"
#include "obj/team/util/util_my_team.h"
#include "obj/unit/skill_record/skill_effect_data.h"
#include "obj/unit/stat/util/util_buff.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "platform/core/trace.h"
#include "stages/ingame_abstract/act_dungeon/act_dungeon_enum.h"
#include "stages/ingame_abstract/act_dungeon/controller_act_dungeon_abstract.h"
#include "stages/ingame_abstract/act_dungeon/game_ui/word/act.h"
#include "stages/ingame_abstract/act_dungeon/scene/act_ui_scene_abstract.h"
#include "stages/ingame_abstract/act_dungeon/stage_act_dungeon_abstract.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/dungeon_normal/state/normal_state_util.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/game_ui/dungeon_word/result_fail.h"
#include "stages/ingame_abstract/game_ui/hud/hud_btm_abstract.h"
#include "stages/ingame_abstract/game_ui/skill.h"
#include "stages/ingame_abstract/game_ui/word/result_clear.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::stages::ingame_abstract::act_dungeon::state {

namespace {

using act_en = act_dungeon_enum;
namespace act_ns = ingame_abstract::dungeon_normal::state;
namespace ia = ingame_abstract::state;

// Fade-in time of the act word. The word then hides itself over 0.3 s, so it is on screen for
// about 1.3 s.
constexpr double ACT_WORD_FADE_S = 1;
constexpr int ACT_SKILL_HEAL = 4;
constexpr int ACT_BUFF_HEAL = 9;

// Null for a null owner or one that is not an act dungeon stage; the null checks in the states
// rest on this.
stage_act_dungeon_abstract* act_stage_of(state_owner* in_owner) {
  return dynamic_cast<stage_act_dungeon_abstract*>(in_owner);
}

// Null when the stage has no controller or one of another type. States that need set_stage_text
// use this instead of the plain controller().
controller_act_dungeon_abstract* act_controller_of(stage_act_dungeon_abstract& in_stage) {
  return dynamic_cast<controller_act_dungeon_abstract*>(in_stage.controller());
}

logic::game::game_manager& act_hub() { return logic::game::game_manager::getInstance(); }

contents::dungeon::logic::dungeon_info_manager& act_records() {
  return contents::dungeon::logic::dungeon_info_manager::getInstance();
}

// Opens the dungeon result popup; when it cannot open the game goes back to the world.
void act_show_result(const stage_act_dungeon_abstract& in_stage, const ingame_abstract::game_data_abstract& in_data,
                     int in_acts, bool in_is_clear) {
  if (!contents::dungeon::logic::dungeon_manager::getInstance().show_result(
          in_stage.info().dungeon_id, ia::gained_rewards_json(in_data), in_acts, in_is_clear))
    (void)logic::game::game_etc_manager::getInstance().exit_ingame();
}

}  // namespace

ingame_abstract::stage_ingame_abstract* act_owner(state_owner* in_owner) { return act_stage_of(in_owner); }

// --- intro run ---------------------------------------------------------------------

void state_intro_run::enter(state_owner* in_owner) {
  auto* stage = act_stage_of(in_owner);
  auto* c = stage ? act_controller_of(*stage) : nullptr;
  if (!c) return;
  auto& side = obj::team::util::util_my_team::getInstance();
  speed_ = act_en::RUN_VEL;
  goal_x_ = side.home_pos_x();
  // A refused payment (a free entry spent since the fee was tested, too few stones)
  // starts no fight: the wallet has shown its shortage popup and the stage leaves.
  // It leaves on the state's first frame, outside this state change.
  did_leave_ = false;
  // The fee comes before the party is placed, rewards are gathered and the music starts, so a
  // refused entry returns with none of that done.
  is_refused_ = !contents::dungeon::logic::dungeon_manager::getInstance().use_admission_fee(true);
  if (is_refused_) return;
  side.refresh_pos(false);
  side.refresh_start_pos(true, side.start_pos_x());
  if (auto* hud = stage->hud_btm()) ia::set_dungeon_profile_text(*hud, stage->info().dungeon_id);
  c->set_stage_text();
  logic::battle::battle_manager::getInstance().set_is_battle_both_side(false);
  c->gain_all_reward();
  act_ns::refresh_speed();
  act_hub().dispatch_event(logic::game::game_enum::EVENT_PLAY_BGM);
}

void state_intro_run::execute(state_owner* in_owner, double in_elapsed) {
  auto* stage = act_stage_of(in_owner);
  auto* b = stage ? stage->brain_abstract() : nullptr;
  if (!b) return;
  if (is_refused_) {
    // The flag lets exit_ingame be asked for once, even if this state is still executed for some
    // frames before the stage is left.
    if (!did_leave_) (void)logic::game::game_etc_manager::getInstance().exit_ingame();
    did_leave_ = true;
    return;
  }
  walk_in_frame(*stage, in_elapsed);
  ia::update_scenery(*stage, in_elapsed);
  const auto hero = obj::team::util::util_my_team::getInstance().hero();
  // A missing hero ends the walk as well; otherwise the run would wait here for somebody who can
  // never reach the goal.
  if (!hero || hero->x() >= goal_x_) b->change_state(act_en::STATE_RUN);
}

// --- run into the act ----------------------------------------------------------------

void show_act_word(ingame_abstract::stage_ingame_abstract& in_stage) {
  auto& stage = static_cast<stage_act_dungeon_abstract&>(in_stage);
  // set_info both writes the number and decides whether to show: it refuses an act below 1, and
  // then no word appears.
  if (auto* ui = stage.act_ui_scene(); ui && ui->act() && ui->act()->set_info(stage.game_data_abstract()->act()))
    ui->act()->show(ACT_WORD_FADE_S);
}

// --- making the act's monsters ---------------------------------------------------------

bool state_make_monster::make_monster(ingame_abstract::stage_ingame_abstract* in_stage, bool in_use_loader) {
  auto* stage = dynamic_cast<stage_act_dungeon_abstract*>(in_stage);
  auto* data = stage ? stage->game_data_abstract() : nullptr;
  // Reserving clears the maker first, so making the same act again after the time limit does not
  // add a second set of enemies to the first.
  if (!data || !stage->reserve_act_enemies(util_make_monster_, *data)) return false;
  return util_make_monster_.load_enemy(in_stage, in_use_loader);
}

bool state_make_monster::begin_wave(ingame_abstract::stage_ingame_abstract& in_stage) {
  auto* data = in_stage.game_data_abstract();
  if (!data) return false;
  // The speed is worked out once as the wave begins: at game speed 2 the field scrolls at twice
  // RUN_VEL.
  scroll_vel_ = act_en::RUN_VEL * data->game_speed();
  scrolls_ = true;
  return true;
}

const char* state_make_monster::make_error(const ingame_abstract::stage_ingame_abstract& in_stage) const {
  return static_cast<const stage_act_dungeon_abstract&>(in_stage).info().make_error;
}

// --- monsters coming in -------------------------------------------------------------

void state_monster_appear_move::execute(state_owner* in_owner, double in_elapsed) {
  auto* stage = act_stage_of(in_owner);
  auto* b = stage ? stage->brain_abstract() : nullptr;
  auto* data = stage ? stage->game_data_abstract() : nullptr;
  auto cs = stage ? stage->character_scene() : nullptr;
  if (!b || !data || !cs) return;
  time_ += in_elapsed;
  // The frame that passes duration_ moves nothing and only picks the next state. With a duration_
  // of 1 and frames of 0.3 s, the frames at 0.3, 0.6 and 0.9 move and the one at 1.2 switches. A
  // negative state_boss_ready means the kind has no boss pause.
  if (time_ <= duration_) {
    // The enemy team and the field take the same step, so the enemies keep their place on the
    // ground as it scrolls.
    const double d = vel_ * in_elapsed;
    if (cs->my_team()) cs->my_team()->move_home(in_elapsed, false, true, false);
    if (cs->enemy_team()) cs->enemy_team()->move(d);
    ia::scroll_field(*stage, d);
    ia::update_scenery(*stage, in_elapsed);
    return;
  }
  // The kind's boss pause, where it has one, comes before the battle of a boss act.
  if (const int boss_ready = stage->info().state_boss_ready; boss_ready >= 0 && data->is_boss_appear_act())
    b->change_state(boss_ready);
  else
    b->set_battle_state();
}

// --- battle ----------------------------------------------------------------------------

namespace {

void act_battle_start(ingame_abstract::stage_ingame_abstract& in_stage) {
  in_stage.controller()->reset_camera();
  logic::battle::battle_manager::getInstance().sort_character_all(-1);
}

// The regroup state's id is read from the kind's info rather than fixed here, so a kind can put
// its own state between acts.
int act_next_act_state(const ingame_abstract::stage_ingame_abstract& in_stage) {
  return static_cast<const stage_act_dungeon_abstract&>(in_stage).info().state_reset_formation;
}

// The unnamed game data is there only to fit the callback's signature.
void act_clear_word(ingame_abstract::stage_ingame_abstract& in_stage, const ingame_abstract::game_data_abstract&) {
  if (auto* ui = static_cast<stage_act_dungeon_abstract&>(in_stage).act_ui_scene(); ui && ui->result_clear())
    ui->result_clear()->show(state_battle::CLEAR_WORD_FADE_S);
}

}  // namespace

// The fight itself runs in the shared run_battle_state; this constructor only supplies the owner
// lookup, the fail and clear states and the hooks defined above.
state_battle::state_battle()
    : run_battle_state({&ia::owner_as<stage_act_dungeon_abstract>, &ia::battle_frame_of<stage_act_dungeon_abstract>,
                        act_en::STATE_STAGE_FAIL, act_en::STATE_STAGE_CLEAR, false, &act_battle_start,
                        &act_next_act_state, &act_clear_word}) {}

// --- regroup between acts ---------------------------------------------------------------

void state_reset_formation::enter(state_owner* in_owner) {
  auto* stage = act_stage_of(in_owner);
  auto* c = stage ? act_controller_of(*stage) : nullptr;
  if (!c) return;
  // This state is entered again after each won act but the last. Without the zero, time_ would
  // still be at 1 s or more and the next regroup would end on its first frame.
  time_ = 0;
  ia::clear_field_for_walk(*stage);
  auto& side = obj::team::util::util_my_team::getInstance();
  side.refresh_start_pos(true, side.home_pos_x(), true, true);
  // The heal skill (4) on itself: buff 9 restores 20 % of the maximum hp, to the nearest
  // whole number, to each living unit; nobody is revived.
  if (auto units = side.get_unit_vec(false, nullptr, true)) {
    // One effect object serves the whole party: each unit is both giver and receiver, and the
    // share comes from the kind's heal_ratio. It lives only until the end of this block.
    const ::vesk::obj::unit::skill_record::skill_effect_data heal(ACT_SKILL_HEAL, 1, stage->info().heal_ratio, 1,
                                                                  ACT_BUFF_HEAL, nullptr, 0, false, 0, 0, false);
    auto& buffs = obj::unit::stat::util::util_buff::getInstance();
    for (const auto& u : *units)
      if (u && !u->is_dead()) (void)buffs.do_buff(u.get(), u.get(), &heal);
  }
  // The walk home gets the state's own length, so both end together.
  act_ns::send_my_side_home(DURATION);
  c->set_stage_text();
  if (auto cs = stage->character_scene(); cs && cs->my_team()) cs->my_team()->set_dir(obj::unit::unit_enum::DIR_RIGHT);
}

void state_reset_formation::execute(state_owner* in_owner, double in_elapsed) {
  auto* stage = act_stage_of(in_owner);
  auto* b = stage ? stage->brain_abstract() : nullptr;
  if (!b) return;
  time_ += in_elapsed;
  // The step is negative because the ground slides left while the party faces right.
  ia::walk_on_frame(*stage, -act_en::RUN_VEL * in_elapsed, in_elapsed);
  if (auto cs = stage->character_scene(); cs && cs->my_team()) cs->my_team()->move_home(in_elapsed, true, true, false);
  // Unlike the approach, the frame that reaches DURATION still walks before the state changes:
  // with frames of 0.4 s, those at 0.4, 0.8 and 1.2 all move.
  if (time_ >= DURATION) b->change_state(act_en::STATE_RUN);
}

// Placed in exit so that the positions are refreshed however the state is left, not only when the
// time runs out.
void state_reset_formation::exit(state_owner*) { obj::team::util::util_my_team::getInstance().refresh_pos(false); }

// --- clear -----------------------------------------------------------------------------

void state_stage_clear::enter(state_owner* in_owner) {
  auto* stage = act_stage_of(in_owner);
  auto* b = stage ? stage->brain_abstract() : nullptr;
  if (!b || !stage->controller()) return;
  // Rewards are gathered before the walk-off, ahead of the take_reward call in state_result.
  stage->controller()->gain_all_reward();
  ia::turn_to_walk_off(*stage, *b, act_en::STATE_STAGE_CLEAR_MOVE, BRIDGE_S);
}

// --- result ------------------------------------------------------------------------------

void state_result::enter(state_owner* in_owner) {
  auto* stage = act_stage_of(in_owner);
  auto* data = stage ? stage->game_data_abstract() : nullptr;
  if (!data || !stage->controller()) return;
  // Rewards are taken before the save, so that the save already finds them granted.
  data->take_reward();
  stage->controller()->save_basic_info();
  auto& dungeons = act_records();
  // Only a cleared run is counted here; the fail state makes no such call.
  dungeons.add_play_count(stage->info().dungeon_id, false);
  dungeons.save();
  if (auto hero = stage->hero()) hero->set_idle();
  ia::lighten_finished_run(*stage);
  // The popup's reward list is built from the same game data after take_reward, so that call must
  // leave the gathered rewards readable.
  act_show_result(*stage, *data, data->max_act(), true);
}

// --- fail --------------------------------------------------------------------------------

void state_stage_fail::enter(state_owner* in_owner) {
  auto* stage = act_stage_of(in_owner);
  auto* data = stage ? stage->game_data_abstract() : nullptr;
  auto* c = stage ? stage->controller() : nullptr;
  if (!data || !c) return;
  time_ = 0;
  // A challenge from the popup can lead to a second lost run on the same state object; with the
  // flag still set, that run would never show its result.
  did_show_result_ = false;
  data->take_reward();
  ia::freeze_lost_run(*stage, *c);
  c->save_basic_info();
  if (auto* ui = stage->act_ui_scene(); ui && ui->result_fail()) ui->result_fail()->show(FAIL_WORD_FADE_S);
  ia::darken_lost_run();
}

void state_stage_fail::execute(state_owner* in_owner, double in_elapsed) {
  auto* stage = act_stage_of(in_owner);
  auto* data = stage ? stage->game_data_abstract() : nullptr;
  if (!data) return;
  ia::update_scenery(*stage, in_elapsed);
  if (did_show_result_) return;
  // The wait counts the game manager's own elapsed time, while the scenery above moves on
  // in_elapsed. The scenery also keeps moving once the popup has been asked for.
  time_ += act_hub().elapsed_time();
  if (time_ < DURATION) return;
  // Set before the popup is opened, so a popup that cannot open leads to one request to leave, not
  // one per frame.
  did_show_result_ = true;
  // Only finished acts count: a party that falls in act 3 reports 2, one that falls in act 1
  // reports 0, and the lower bound keeps an act of 0 from giving -1.
  act_show_result(*stage, *data, std::max(data->act() - 1, 0), false);
}

// The popup's challenge starts the next run on this stage: the touches and the light
// come back with it.
void state_stage_fail::exit(state_owner* in_owner) {
  if (auto* stage = act_stage_of(in_owner)) stage->set_touchable(true);
  // The light needs no stage, so it is restored for any owner; only the touches depend on the
  // lookup.
  logic::game::game_etc_manager::getInstance().dispatch_character_dark_layer_visible(false, true);
}

}  // namespace vesk::stages::ingame_abstract::act_dungeon::state
