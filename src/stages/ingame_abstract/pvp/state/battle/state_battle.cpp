/*
 * Runs the fight between switching the battle on in enter and off in exit. Each frame execute
 * moves the clock, the time display and the stage, then looks for a result. A result can come from
 * a death during the stage update, from the periodic end check or from the time limit, and
 * set_clear and set_fail carry it out. Both refuse unless the battle is still the brain's current
 * state, so a later decision cannot replace an earlier one.
 */
#include "stages/ingame_abstract/pvp/state/battle/state_battle.h"

#include "logic/battle/battle_manager.h"
#include "logic/game/game_etc_manager.h"
#include "obj/bullet/ui/bullet_list.h"
#include "obj/team/enemy_team.h"
#include "obj/team/my_team.h"
#include "obj/team/util/util_enemy_team.h"
#include "obj/team/util/util_my_team.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/game_ui/skill.h"
#include "stages/ingame_abstract/pvp/game_ui/hud/hud_btm.h"
#include "stages/ingame_abstract/pvp/game_ui/hud/obj/remain_time.h"
#include "stages/ingame_abstract/pvp/game_ui/word/result_word.h"
#include "stages/ingame_abstract/pvp/pvp_enum.h"
#include "stages/ingame_abstract/pvp/scene/ui_scene.h"
#include "stages/ingame_abstract/pvp/state/pvp_state_util.h"
#include "stages/ingame_abstract/scene/character_scene.h"

namespace vesk::stages::ingame_abstract::pvp::state {

namespace {

using en = pvp_enum;

// Null when the bottom bar is missing or is not the PvP one; callers test for it, so the fight
// runs on without a time display.
game_ui::hud::remain_time* remain_time_of(stage_pvp_abstract& in_stage) {
  auto* hud = dynamic_cast<game_ui::hud::hud_btm*>(in_stage.hud_btm());
  return hud ? hud->remain_time_widget() : nullptr;
}

bool is_battle_current(ingame_abstract::brain_abstract& in_brain) {
  return in_brain.current_state_type() == static_cast<int>(en::STATE_BATTLE);
}

}  // namespace

void state_battle::enter(common_lib::state::state_owner* in_owner) {
  refresh_speed();
  // The clock and the end check are members and keep their values between entries, so both start
  // afresh here.
  current_total_time_ = 0;
  util_check_game_end_.reset();
  auto* stage = stage_of(in_owner);
  if (!stage) return;
  logic::battle::battle_manager::getInstance().set_is_battle_enabled(true);
  if (auto cs = stage->character_scene(); cs && cs->my_team() && cs->enemy_team()) {
    (void)cs->my_team()->battle_start();
    (void)cs->enemy_team()->battle_start();
  }
  if (auto* skill = stage->skill()) (void)skill->refresh(true);
  if (auto* remain = remain_time_of(*stage)) {
    (void)remain->set_info(TOTAL_GAME_TIME);
    (void)remain->show();
  }
}

void state_battle::execute(common_lib::state::state_owner* in_owner, double in_elapsed) {
  auto* stage = stage_of(in_owner);
  auto* data = stage ? stage->game_data_abstract() : nullptr;
  auto* c = stage ? stage->controller() : nullptr;
  auto* b = stage ? stage->brain_abstract() : nullptr;
  if (!data || !c || !b) return;
  current_total_time_ += in_elapsed;
  // The frame that crosses the limit passes a value just below zero, such as 300 - 300.02 = -0.02.
  if (auto* remain = remain_time_of(*stage)) (void)remain->set_info(TOTAL_GAME_TIME - current_total_time_);
  (void)stage->update_game(in_elapsed, true);
  // A death during the frame may have decided already.
  if (!is_battle_current(*b)) return;
  // The check is fed real seconds, not in_elapsed, so its spacing does not shrink when the game
  // runs faster.
  if (util_check_game_end_.update(real_elapsed(), data->is_game_end_ing())) {
    // The loss is asked first, so two sides wiped out by the same check count as a loss. A
    // set_fail or set_clear that returns false decides nothing and lets the frame go on to the
    // time limit.
    if (c->is_failed(false) && set_fail(stage)) return;
    if (c->is_clear(false) && set_clear(stage)) return;
  }
  // Exactly 300 still fights on; 299.99 plus a frame of 0.02 gives 300.01 and ends it.
  if (current_total_time_ <= TOTAL_GAME_TIME) return;
  if (auto* remain = remain_time_of(*stage)) (void)remain->hide();
  // Told before the result state is set, so the stage knows about the time limit by the time the
  // report is sent.
  stage->note_time_up();
  const double mine = obj::team::util::util_my_team::getInstance().total_remain_hp();
  const double theirs = obj::team::util::util_enemy_team::getInstance().total_remain_hp();
  // With 500 hp against 800 the player loses; 800 against 800 wins.
  if (mine < theirs)
    (void)set_fail(stage);
  else
    (void)set_clear(stage);
}

void state_battle::exit(common_lib::state::state_owner* in_owner) {
  // Done before the stage is looked up, so the battle is switched off even when the owner is not a
  // PvP stage.
  logic::battle::battle_manager::getInstance().set_is_battle_enabled(false);
  auto* stage = stage_of(in_owner);
  if (stage && stage->game_data_abstract()) stage->game_data_abstract()->set_is_game_end_ing(false);
  refresh_speed();
  (void)logic::game::game_etc_manager::getInstance().dispatch_character_dark_layer_visible(false, true);
  if (auto* remain = stage ? remain_time_of(*stage) : nullptr) (void)remain->hide();
}

bool state_battle::set_clear(ingame_abstract::stage_ingame_abstract* in_stage) {
  auto* stage = dynamic_cast<stage_pvp_abstract*>(in_stage);
  auto* b = stage ? stage->brain_abstract() : nullptr;
  auto cs = stage ? stage->character_scene() : nullptr;
  // Everything is tested before anything is changed, so a false return leaves both sides as they
  // were.
  if (!b || !cs || !cs->enemy_team() || !is_battle_current(*b)) return false;
  (void)obj::team::util::util_my_team::getInstance().set_move_state();
  (void)cs->enemy_team()->clear_items();
  (void)cs->enemy_team()->reset_dead_index();
  // No bullet stays in flight during the two seconds before the result state.
  if (cs->bullet_list()) (void)cs->bullet_list()->reset();
  if (auto* ui = stage->ui_scene(); ui && ui->result_win()) (void)ui->result_win()->show(WORD_FADE_S);
  return b->set_bridge_state(en::STATE_CLEAR, RESULT_BRIDGE_S);
}

// Needs no character scene or enemy team, unlike set_clear, because it touches neither side. A
// missing lose word does not hold up the result.
bool state_battle::set_fail(ingame_abstract::stage_ingame_abstract* in_stage) {
  auto* stage = dynamic_cast<stage_pvp_abstract*>(in_stage);
  auto* b = stage ? stage->brain_abstract() : nullptr;
  if (!b || !is_battle_current(*b)) return false;
  if (auto* ui = stage->ui_scene(); ui && ui->result_lose()) (void)ui->result_lose()->show(WORD_FADE_S);
  return b->set_bridge_state(en::STATE_FAIL, RESULT_BRIDGE_S);
}

}  // namespace vesk::stages::ingame_abstract::pvp::state
