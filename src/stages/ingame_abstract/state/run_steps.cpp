/*
 * Drives a run from the party's walk-in through its waves and battles to the win or loss that ends
 * it. The state methods hold the timing and the order of steps, while kind-specific behaviour
 * comes in through overrides, function pointers and the kind_ table. A wave passes from making, to
 * a set-up that works out how long the approach takes, to the approach itself, whose exit settles
 * the enemies. A won battle moves the act up and bridges to the next state, and a lost one changes
 * state at once. States reach one another by number through the stage's brain, and they share the
 * act and flags in the run data as well as the battle switch in battle_manager.
 */
#include "stages/ingame_abstract/state/run_steps.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/logic/dungeon_manager.h"
#include "contents/dungeon/logic/dungeon_story_cooltime/dungeon_story_cooltime_info_manager.h"
#include "logic/battle/battle_manager.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "obj/bullet/ui/bullet_list.h"
#include "obj/reward/logic/reward_data.h"
#include "obj/reward/ui/reward_list.h"
#include "obj/team/enemy_team.h"
#include "obj/team/my_team.h"
#include "obj/team/util/util_enemy_team.h"
#include "obj/team/util/util_my_team.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_manager.h"
#include "platform/core/trace.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/dungeon_normal/state/normal_state_util.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/game_ui/boss_stage.h"
#include "stages/ingame_abstract/game_ui/hud/hud_btm_abstract.h"
#include "stages/ingame_abstract/game_ui/skill.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "stages/ingame_abstract/stage_ingame_abstract.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::stages::ingame_abstract::state {

namespace ns = ingame_abstract::dungeon_normal::state;

void run_battle_state::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = battle_stage(in_owner);
  if (!stage || !stage->game_data_abstract() || !stage->controller()) return;
  check_game_end_.reset();
  start_battle(*stage);
  if (kind_.on_start) kind_.on_start(*stage);
  ns::refresh_speed();
}

// The kind's frame takes in_elapsed, but the end check is fed the game manager's own elapsed time.
// Win and loss are looked at only on frames where update returns true.
void run_battle_state::execute(common_lib::state::state_owner* in_owner, double in_elapsed) {
  auto* stage = battle_stage(in_owner);
  auto* data = stage ? stage->game_data_abstract() : nullptr;
  auto* c = stage ? stage->controller() : nullptr;
  if (!data || !c) return;
  kind_.frame(*stage, in_elapsed);
  if (!check_game_end_.update(logic::game::game_manager::getInstance().elapsed_time(), data->is_game_end_ing())) return;
  // Loss is tested first, so a check at which both conditions hold ends as a loss.
  if (c->is_failed(false))
    set_fail(stage);
  else if (c->is_clear(false))
    set_clear(stage);
}

void intro_walk_state::exit(common_lib::state::state_owner* in_owner) {
  if (is_refused_) return;
  if (auto* stage = stage_of_(in_owner); stage && stage->controller()) stage->controller()->set_visible_ui(true, false);
}

// The game speed is applied once, here, so a speed change during the walk does not move the due
// time. At speed 2 a delay of 1 is stored as 0.5.
void intro_walk_state::start_word_clock(double in_delay) {
  time_ = 0;
  show_game_start_ui_time_ = logic::battle::battle_manager::getInstance().game_speed_divide(in_delay);
  did_show_game_start_ui_ = false;
}

// time_ goes on counting after the word has been reported; the flag is what keeps a later frame
// from returning true again.
bool intro_walk_state::is_start_word_due(double in_elapsed) {
  time_ += in_elapsed;
  if (did_show_game_start_ui_ || time_ < show_game_start_ui_time_) return false;
  did_show_game_start_ui_ = true;
  return true;
}

void intro_walk_state::walk_in_frame(stage_ingame_abstract& in_stage, double in_elapsed) {
  // The cap keeps a long frame from throwing the party far ahead: speed 300 over 0.5 s would be
  // 150 and is cut to 100. The land uses the same capped step, so the two stay matched.
  const double step = std::min(speed_ * in_elapsed, MAX_STEP);
  if (auto cs = in_stage.character_scene(); cs && cs->my_team()) cs->my_team()->move(step);
  if (auto* c = in_stage.controller()) c->move_land(-step);
}

// A null stage is fine here: end_battle still switches battles off and refreshes the speed.
void battle_state::exit(common_lib::state::state_owner* in_owner) { end_battle(battle_stage(in_owner)); }

bool run_battle_state::set_clear(stage_ingame_abstract* in_stage) {
  // The stage goes through the kind's own cast again, so a stage of another kind comes out null
  // and win_act then returns null.
  auto* stage = in_stage ? battle_stage(in_stage) : nullptr;
  auto* b = win_act(stage, kind_.marks_battle_clear);
  // A non-null brain also proves that the stage and its run data exist, which is why both are used
  // unchecked below.
  if (!b) return false;
  // Asked after win_act has raised the act, so the run data answers with the new act number
  // already in place. Asking before win_act would test the act just won.
  if (!stage->game_data_abstract()->is_stage_clear())
    return b->set_bridge_state(kind_.next_act_state(*stage), CLEAR_BRIDGE_S);
  if (auto cs = stage->character_scene(); cs && cs->enemy_team()) cs->enemy_team()->hide_all();
  kind_.show_clear_word(*stage, *stage->game_data_abstract());
  return b->set_bridge_state(kind_.clear_state, CLEAR_BRIDGE_S);
}

// Unlike a win, this leaves the act alone and changes state directly, with no bridge.
bool run_battle_state::set_fail(stage_ingame_abstract* in_stage) {
  auto* b = in_stage ? in_stage->brain_abstract() : nullptr;
  return b && b->change_state(kind_.fail_state);
}

brain_abstract* win_act(stage_ingame_abstract* in_stage, bool in_marks_battle_clear) {
  auto* data = in_stage ? in_stage->game_data_abstract() : nullptr;
  auto* b = in_stage ? in_stage->brain_abstract() : nullptr;
  // Both are checked before anything changes, so a missing brain cannot leave the act raised with
  // no state to go on to.
  if (!data || !b) return nullptr;
  advance_act(*in_stage, *data);
  if (in_marks_battle_clear) data->set_is_battle_clear(true);
  return b;
}

void walk_on_state::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = stage_of_(in_owner);
  if (!stage || !stage->game_data_abstract() || !stage->controller()) return;
  time_ = 0;
  clear_field_for_walk(*stage);
  // Runs after the field is cleared, so the kind's step does not meet the objects and rewards that
  // were just removed.
  if (on_start_) on_start_(*stage);
}

void walk_on_state::execute(common_lib::state::state_owner* in_owner, double in_elapsed) {
  auto* stage = stage_of_(in_owner);
  auto* b = stage ? stage->brain_abstract() : nullptr;
  if (!b || !stage->controller()) return;
  // vel_ is a speed to the right, so the field scrolls by its negative: 200 over 0.1 s moves it by
  // -20. The frame on which the walk ends still scrolls before the brain is told to make the wave.
  walk_on_frame(*stage, -vel_ * in_elapsed, in_elapsed);
  time_ += in_elapsed;
  if (time_ >= duration_) b->set_make_monster_state();
}

void walk_on_state::exit(common_lib::state::state_owner* in_owner) {
  if (auto* stage = stage_of_(in_owner); stage && stage->controller()) stage->controller()->set_visible_ui(true, false);
}

void wave_make_state::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = stage_of_(in_owner);
  if (!stage || !begin_wave(*stage)) return;
  time_ = 0;
  make_or_trace(*stage, true);
}

// Nothing in this method leaves the state, so the change that follows a finished wave has to come
// from elsewhere.
void wave_make_state::execute(common_lib::state::state_owner* in_owner, double in_elapsed) {
  auto* stage = stage_of_(in_owner);
  if (!stage || !stage->game_data_abstract() || !stage->controller()) return;
  if (scrolls_) {
    (void)stage->controller()->move_land(-scroll_vel_ * in_elapsed);
    update_scenery(*stage, in_elapsed);
  }
  // time_ is passed by reference and set back to zero when the rebuild is due, so the retry
  // repeats at that interval for as long as the state lasts.
  if (!is_wave_rebuild_due(*stage, time_, rebuild_after_s_)) return;
  if (rebuild_note_) platform::trace(stage->tag(), rebuild_note_);
  make_or_trace(*stage, false);
}

void wave_make_state::make_or_trace(stage_ingame_abstract& in_stage, bool in_use_loader) {
  if (!make_monster(&in_stage, in_use_loader)) platform::trace_tagged_line(make_error(in_stage), in_stage.tag());
}

void wave_appear_state::enter(common_lib::state::state_owner* in_owner) {
  if (!stage_of_(in_owner)) return;
  // The speed is passed as positive because it divides a distance. The hand-over in execute uses
  // the same value negated, as a leftward velocity: a run speed of 100 gives 70 here and -70
  // there.
  duration_ = start_wave_approach(run_vel_ * VEL_OFFSET);
  logic::battle::battle_manager::getInstance().sort_character_all(-1);
}

// The result is dropped: if the hand-over fails, the state stays and the next frame tries again.
void wave_appear_state::execute(common_lib::state::state_owner* in_owner, double) {
  (void)hand_over_approach(stage_of_(in_owner), move_state_, duration_, -run_vel_ * VEL_OFFSET);
}

// duration_ and vel_ are not reset here, because hand_over_approach has already set them by the
// time this runs.
void wave_approach_state::enter(common_lib::state::state_owner* in_owner) {
  time_ = 0;
  auto* stage = stage_of_(in_owner);
  auto cs = stage ? stage->character_scene() : nullptr;
  if (!cs || !cs->enemy_team()) return;
  if (auto boss = cs->enemy_team()->get_boss()) (void)ns::show_boss_notice(*boss);
}

void wave_approach_state::exit(common_lib::state::state_owner* in_owner) { settle_wave(stage_of_(in_owner)); }

bool hand_over_approach(stage_ingame_abstract* in_stage, int in_move_state, double in_duration, double in_vel) {
  auto* b = in_stage ? in_stage->brain_abstract() : nullptr;
  if (!b) return false;
  // The cast yields null both for a missing state and for one that is not a wave_approach_state,
  // and the brain then stays where it is.
  auto move = std::dynamic_pointer_cast<wave_approach_state>(b->get_state(in_move_state));
  if (!move) return false;
  move->set_duration(in_duration);
  move->set_vel(in_vel);
  // The change comes last so that the approach state's enter already finds its duration and
  // velocity.
  return b->change_state_using_state(move);
}

// start_pause must run first: step_ begins at -1, which matches neither step and would report the
// pause as over at once. Each step restarts time_ at zero and drops any overshoot. With frames of
// 0.5 s the word shows on frame 3, step 2 is reached on frame 7 and true first comes back on frame
// 8.
bool boss_pause_state::is_pause_over(stage_ingame_abstract& in_stage, double in_elapsed) {
  time_ += in_elapsed;
  if (step_ == 0) {
    if (time_ < STEP1_DURATION) return false;
    time_ = 0;
    step_ = 1;
    if (auto* word = in_stage.boss_stage()) word->show();
    return false;
  }
  if (step_ == 1) {
    if (time_ < STEP2_DURATION) return false;
    time_ = 0;
    step_ = 2;
    return false;
  }
  return true;
}

nlohmann::json gained_rewards_json(const game_data_abstract& in_data) {
  using obj::reward::logic::reward_data;
  // Created as an array so that a run without rewards gives an empty list; a default json value
  // would be null.
  nlohmann::json out = nlohmann::json::array();
  for (const auto& r : in_data.gain_reward_vec()) {
    if (!r) continue;
    out.push_back({{reward_data::KEY_TYPE, r->type()},
                   {reward_data::KEY_INDEX, r->index()},
                   {reward_data::KEY_VALUE, r->value()},
                   {reward_data::KEY_RATIO, r->ratio()}});
  }
  return out;
}

void update_scenery(stage_ingame_abstract& in_stage, double in_elapsed) {
  in_stage.update_bg(in_elapsed);
  in_stage.update_bg_effect(in_elapsed);
}

void set_dungeon_profile_text(game_ui::hud::hud_btm_abstract& in_hud, int in_dungeon_id) {
  auto& texts = logic::lang::lang_manager::getInstance();
  in_hud.set_profile_text(logic::lang::lang_manager::fill(
      texts.get_text(logic::lang::lang_enum::DUNGEON_ING),
      {contents::dungeon::logic::dungeon_info_manager::getInstance().get_name(in_dungeon_id)}));
}

// Land and rewards take the same in_dx, so a reward keeps its place on the ground while the field
// scrolls.
void scroll_field(stage_ingame_abstract& in_stage, double in_dx) {
  if (auto* c = in_stage.controller()) c->move_land(in_dx);
  if (const auto& rewards = in_stage.reward_list()) rewards->move(in_dx);
}

// Moves the background but not its effects, unlike update_scenery.
void walk_on_frame(stage_ingame_abstract& in_stage, double in_dx, double in_elapsed) {
  scroll_field(in_stage, in_dx);
  in_stage.update_ui_scene(in_elapsed, false);
  in_stage.update_bg(in_elapsed);
}

void clear_field_for_walk(stage_ingame_abstract& in_stage) {
  ns::remove_not_enable_move_items(in_stage);
  if (auto* c = in_stage.controller()) c->gain_all_reward();
}

void start_battle(stage_ingame_abstract& in_stage) {
  // With either side missing, the battle switch is left as it was and neither team starts, but the
  // skill bar is still refreshed.
  if (auto cs = in_stage.character_scene(); cs && cs->my_team() && cs->enemy_team()) {
    logic::battle::battle_manager::getInstance().set_is_battle_enabled(true);
    cs->my_team()->battle_start();
    cs->enemy_team()->battle_start();
  }
  if (auto* skill = in_stage.skill()) skill->refresh(true);
}

void end_battle(stage_ingame_abstract* in_stage) {
  logic::battle::battle_manager::getInstance().set_is_battle_enabled(false);
  if (in_stage && in_stage->game_data_abstract()) in_stage->game_data_abstract()->set_is_game_end_ing(false);
  ns::refresh_speed();
}

void advance_act(stage_ingame_abstract& in_stage, game_data_abstract& in_data) {
  obj::team::util::util_my_team::getInstance().set_move_state();
  if (auto cs = in_stage.character_scene(); cs && cs->bullet_list()) cs->bullet_list()->reset();
  // No upper limit is applied here; whether the last act has been passed is for the caller to ask.
  in_data.set_act(in_data.act() + 1);
}

double start_wave_approach(double in_vel) {
  auto& enemy = obj::team::util::util_enemy_team::getInstance();
  // in_vel must be above zero. The absolute value makes the result independent of which side the
  // enemies come from: start 900, home 400 and speed 100 give 5 s.
  const double duration = std::abs(enemy.start_pos_x() - enemy.home_pos_x()) / in_vel;
  ns::send_my_side_home(duration);
  enemy.refresh_pos_when_appear_state(enemy.start_pos_x());
  return duration;
}

void settle_wave(stage_ingame_abstract* in_stage) {
  auto cs = in_stage ? in_stage->character_scene() : nullptr;
  if (!cs || !cs->enemy_team()) return;
  cs->enemy_team()->set_idle();
  // Takes the boss's actual position at this moment, not the planned home line, so an approach
  // that stopped short or ran over does not pull it elsewhere.
  if (auto boss = cs->enemy_team()->get_boss()) boss->set_home_pos(boss->x(), boss->y(), true);
}

// The limit itself is not yet due: with 5 s and frames of 0.5 s, the call at 5.0 returns false and
// the one at 5.5 returns true.
bool is_wave_rebuild_due(stage_ingame_abstract& in_stage, double& io_time, double in_after_s) {
  io_time += logic::game::game_manager::getInstance().elapsed_time();
  if (io_time <= in_after_s) return false;
  io_time = 0;
  // What the earlier attempt left is cleared before the caller makes the wave again. True is
  // returned even when there is no enemy side to clear.
  if (auto cs = in_stage.character_scene(); cs && cs->enemy_team()) {
    cs->enemy_team()->clear_items();
    cs->enemy_team()->reset_reserve_data();
  }
  return true;
}

// The scene and its parts are checked one by one, so a missing team or bullet list does not hold
// back the other steps.
void freeze_lost_run(stage_ingame_abstract& in_stage, controller_abstract& in_controller) {
  in_stage.set_touchable(false);
  auto cs = in_stage.character_scene();
  if (cs && cs->bullet_list()) cs->bullet_list()->reset();
  in_controller.reset_skill_obj();
  in_controller.set_visible_ui(false, false);
  if (cs && cs->enemy_team()) cs->enemy_team()->hide_all();
  if (cs && cs->my_team()) cs->my_team()->set_dir(obj::unit::unit_enum::DIR_LEFT);
}

void darken_lost_run() {
  logic::game::game_etc_manager::getInstance().dispatch_character_dark_layer_visible(true, true);
  ns::refresh_speed();
  ui::popup::gpu::popup_manager::getInstance().hide(common_lib::popup::popup_enums::POPUP_STAT);
}

void reset_skill_objects(stage_ingame_abstract* in_stage) {
  if (in_stage && in_stage->controller()) (void)in_stage->controller()->reset_skill_obj();
}

void walk_off_after_clear(stage_ingame_abstract* in_stage, double in_elapsed, double in_vel, double in_margin,
                          int in_next_state) {
  auto* b = in_stage ? in_stage->brain_abstract() : nullptr;
  if (!b) return;
  update_scenery(*in_stage, in_elapsed);
  // True means part of the party is still short of the limit, so the state change waits for a
  // later frame.
  if (ns::move_my_side_off(in_vel * in_elapsed, logic::enums::WIDTH + in_margin)) return;
  b->change_state(in_next_state);
}

void turn_to_walk_off(stage_ingame_abstract& in_stage, brain_abstract& in_brain, int in_walk_state,
                      double in_bridge_s) {
  if (auto cs = in_stage.character_scene(); cs && cs->my_team())
    cs->my_team()->set_dir(obj::unit::unit_enum::DIR_RIGHT);
  ns::remove_not_enable_move_items(in_stage);
  in_brain.set_bridge_state(in_walk_state, in_bridge_s);
}

void lighten_finished_run(stage_ingame_abstract& in_stage) {
  if (auto cs = in_stage.character_scene(); cs && cs->my_team()) cs->my_team()->reset_buff_all();
  ns::refresh_speed();
  logic::game::game_etc_manager::getInstance().dispatch_character_dark_layer_visible(false, true);
}

void begin_story_dungeon_intro(stage_ingame_abstract& in_stage, int in_lv, int in_dungeon_id, double in_hero_x,
                               double in_gap) {
  auto& rules = contents::dungeon::logic::dungeon_manager::getInstance();
  // The result is dropped, so the intro goes on whatever the call returns. Level 1 pays nothing
  // here.
  if (in_lv > 1) (void)rules.use_admission_fee(true);
  auto& etc = logic::game::game_etc_manager::getInstance();
  (void)obj::team::util::util_my_team::getInstance().refresh_pos(true);
  auto hero = in_stage.hero();
  // The general placement above comes first because the positions set from here on override it.
  if (hero) {
    hero->set_x(static_cast<float>(in_hero_x));
    hero->set_y(static_cast<float>(etc.ground_pos_y_mid()));
  }
  if (auto cs = in_stage.character_scene(); cs && cs->my_team()) {
    // One running position per row, so sky and ground units do not push each other back.
    double sky_x = in_hero_x, ground_x = in_hero_x;
    for (const auto& u : cs->my_team()->unit_items_alive()) {
      if (!u || u == hero) continue;
      const bool sky = obj::unit::unit_manager::is_sky_type(u->pos_type());
      double& row_x = sky ? sky_x : ground_x;
      // row_x is a reference, so the step carries over to the next unit of the same row. With the
      // hero at 300, a gap of 10 and ground units 50 and 40 wide, they land at 240 and 190, while
      // a first sky unit 50 wide also lands at 240.
      row_x -= u->width() + in_gap;
      u->set_x(static_cast<float>(row_x));
      u->set_y(static_cast<float>(sky ? etc.sky_pos_y_mid() : etc.ground_pos_y_mid()));
    }
  }
  if (auto* hud = in_stage.hud_btm()) hud->set_profile_text(rules.str_dungeon_story_name_for_ui(in_dungeon_id));
}

void finish_story_dungeon_intro(stage_ingame_abstract& in_stage, int in_lv, int in_dungeon_id, int in_tutorial) {
  // The counterpart of the fee in begin_story_dungeon_intro: level 1 registers the cooldown and
  // higher levels pay instead, so no run does both.
  if (!logic::services::tutorial().is_playing(in_tutorial) && in_lv == 1)
    contents::dungeon::logic::dungeon_story_cooltime::dungeon_story_cooltime_info_manager::getInstance().add_item(
        in_dungeon_id);
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_PLAY_BGM);
  if (auto* c = in_stage.controller()) c->set_visible_ui(true, false);
  logic::battle::battle_manager::getInstance().set_is_battle_both_side(true);
}

}  // namespace vesk::stages::ingame_abstract::state
