/*
 * Runs a fight from its start to the choice of the state that follows. Entering resets both end
 * checks, starts the battle and gives the derived kind its hook; each frame then advances the
 * game, calls the second hook and looks for an end. Failure and clear go through set_fail and
 * set_clear, which can also be called from outside. A failure changes state at once, while a clear
 * leaves through a bridge with a delay.
 */
#include "stages/ingame_abstract/dungeon_normal/state/state_battle_abstract.h"

#include "logic/battle/battle_manager.h"
#include "logic/game/game_manager.h"
#include "obj/bullet/ui/bullet_list.h"
#include "obj/team/enemy_team.h"
#include "obj/team/my_team.h"
#include "obj/team/util/util_my_team.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/dungeon_normal/dungeon_normal_enum.h"
#include "stages/ingame_abstract/dungeon_normal/state/normal_state_util.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/game_ui/hud/hud_btm_abstract.h"
#include "stages/ingame_abstract/game_ui/skill.h"
#include "stages/ingame_abstract/game_ui/word/next_stage.h"
#include "stages/ingame_abstract/game_ui/word/result_clear.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "stages/ingame_abstract/scene/ui_scene.h"
#include "stages/ingame_abstract/state/run_steps.h"

namespace vesk::stages::ingame_abstract::dungeon_normal::state {

state_battle_abstract::state_battle_abstract(int in_reset_formation_state)
    : battle_state(&ingame_abstract::state::owner_as<stage_dungeon_normal_abstract>),
      reset_formation_state_(in_reset_formation_state) {}

void state_battle_abstract::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  auto* data = stage ? stage->game_data_abstract() : nullptr;
  if (!data || !stage->controller()) return;
  // The same state object serves one act after another, so the time both checks have gathered in
  // the last battle must be dropped here, or the next fight would begin with part of its time used
  // up.
  check_game_end_.reset();
  check_stage_fail_.reset();
  ingame_abstract::state::start_battle(*stage);
  // Touch rewards come at the start of act 1 only: the star stone first, else the gold.
  if (data->act() == 1 && !data->is_boss_appear_act()) {
    if (auto* hud = stage->hud_btm(); hud && !hud->check_touch_rewrad_star_stone_apepar())
      hud->check_touch_rewrad_gold_apepar();
  }
  data->set_is_battle_clear(false);
  on_battle_start(*stage);
  stage->controller()->reset_camera();
  logic::battle::battle_manager::getInstance().sort_character_all(-1);
  refresh_speed();
}

void state_battle_abstract::execute(common_lib::state::state_owner* in_owner, double in_elapsed) {
  auto* stage = stage_of(in_owner);
  auto* data = stage ? stage->game_data_abstract() : nullptr;
  auto* c = stage ? stage->controller() : nullptr;
  if (!data || !c) return;
  // The battle frame comes first, so the checks below judge the units as this frame leaves them.
  stage->update_game(in_elapsed, true);
  after_battle_frame(*stage, in_elapsed);
  // The end check and the time limit count the game manager's elapsed time, not in_elapsed, which
  // drives the battle itself.
  const double real_s = logic::game::game_manager::getInstance().elapsed_time();
  if (check_game_end_.update(real_s, data->is_game_end_ing())) {
    // Failure is asked before clear: if both hold in the same check, the act is lost. A change
    // that succeeds returns at once, so the limit below cannot change the state a second time.
    if (c->is_failed(false)) {
      if (set_fail(stage)) return;
    } else if (c->is_clear(false)) {
      if (set_clear(stage)) return;
    }
  }
  // While the game is already ending, the limit is neither tested nor advanced, since the
  // condition stops before the update.
  if (has_time_limit() && !data->is_game_end_ing() && check_stage_fail_.update(real_s)) set_fail(stage);
}

bool state_battle_abstract::set_clear(stage_ingame_abstract* in_stage) {
  auto* stage = dynamic_cast<stage_dungeon_normal_abstract*>(in_stage);
  // win_act comes before the run data is read, so the tests below see the act and the clear flag
  // as it leaves them.
  auto* b = ingame_abstract::state::win_act(stage, true);
  if (!b) return false;
  auto* data = stage->game_data_abstract();
  if (data->is_stage_clear()) {
    if (auto cs = stage->character_scene(); cs && cs->enemy_team()) cs->enemy_team()->hide_all();
    if (auto* ui = stage->ui_scene()) {
      if (ui->result_clear()) ui->result_clear()->show(CLEAR_WORD_FADE_S);
      if (auto* banner = shows_next_stage() ? ui->next_stage() : nullptr) {
        // The banner names the coming stage: with stage 12 in the data it shows 13.
        banner->set_info(data->stage_level() + 1);
        banner->show(NEXT_STAGE_FADE_S);
      }
    }
    return b->set_bridge_state(dungeon_normal_enum::STATE_STAGE_CLEAR, CLEAR_BRIDGE_S);
  }
  // Without a stage clear, a boss act goes through the kind's reset-formation state after 0.5 s;
  // any other act goes straight to making its monsters after 0.1 s.
  if (data->is_boss_appear_act()) return b->set_bridge_state(reset_formation_state_, BOSS_ACT_BRIDGE_S);
  return b->set_bridge_state(dungeon_normal_enum::STATE_MAKE_MONSTER, NEXT_ACT_BRIDGE_S);
}

bool state_battle_abstract::set_fail(stage_ingame_abstract* in_stage) {
  auto* stage = dynamic_cast<stage_dungeon_normal_abstract*>(in_stage);
  auto* b = stage ? stage->brain_abstract() : nullptr;
  return b && b->change_state(dungeon_normal_enum::STATE_STAGE_FAIL);
}

}  // namespace vesk::stages::ingame_abstract::dungeon_normal::state
