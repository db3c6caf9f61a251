/*
 * Runs one act's battle from start to outcome. Entering opens the battle for both teams, each step
 * updates the game and then asks the controller for defeat or victory, and set_clear or set_fail
 * moves the brain on. A clear advances the act and picks the next state by what that act is.
 * Leaving closes the battle and drops the game-end flag, so a later battle starts without it.
 */
#include "stages/dungeon_infinity/state/state_battle.h"

#include "logic/battle/battle_manager.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "obj/bullet/ui/bullet_list.h"
#include "obj/team/enemy_team.h"
#include "obj/team/my_team.h"
#include "obj/team/util/util_my_team.h"
#include "obj/unit/unit_list.h"
#include "stages/dungeon_infinity/brain.h"
#include "stages/dungeon_infinity/dungeon_infinity_enum.h"
#include "stages/dungeon_infinity/game_data.h"
#include "stages/dungeon_infinity/state/infinity_state_util.h"
#include "stages/dungeon_story/game_ui/word/next_stage.h"
#include "stages/dungeon_story/game_ui/word/result_clear.h"
#include "stages/dungeon_story/scene/ui_scene.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/game_ui/hud/hud_btm_abstract.h"
#include "stages/ingame_abstract/game_ui/skill.h"
#include "stages/ingame_abstract/scene/character_scene.h"

namespace vesk::stages::dungeon_infinity::state {

namespace {
constexpr int CONTROL_TYPE_AUTO = 0;
}  // namespace

void state_battle::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  auto* data = stage ? stage->game_data() : nullptr;
  if (!data || !stage->controller()) return;
  // The state object is reused for later battles, so both checks are cleared of the last one's
  // timing.
  check_game_end_.reset();
  check_stage_fail_.reset();
  auto& bm = logic::battle::battle_manager::getInstance();
  auto cs = stage->character_scene();
  if (cs && cs->my_team() && cs->enemy_team()) {
    bm.set_is_battle_enabled(true);
    cs->my_team()->battle_start();
    cs->enemy_team()->battle_start();
  }
  if (auto* skill = stage->skill()) skill->refresh(true);
  // Touch rewards come at the start of act 1 only: the star stone first, else the gold.
  if (auto* hud = stage->hud_btm(); hud && data->act() == 1 && !data->is_boss_appear_act()) {
    if (!hud->check_touch_rewrad_star_stone_apepar()) hud->check_touch_rewrad_gold_apepar();
  }
  data->set_is_battle_clear(false);
  // Under automatic control the pets' skills are checked right at the start of the battle.
  if (logic::game::save_data::getInstance().control_type() == CONTROL_TYPE_AUTO && cs && cs->my_team() &&
      cs->my_team()->pet_list())
    cs->my_team()->pet_list()->check_use_skill();
  stage->controller()->reset_camera();
  bm.sort_character_all(-1);
  refresh_speed();
}

void state_battle::execute(common_lib::state::state_owner* in_owner, double in_elapsed) {
  auto* stage = stage_of(in_owner);
  auto* data = stage ? stage->game_data() : nullptr;
  auto* c = stage ? stage->controller() : nullptr;
  if (!data || !c) return;
  stage->update_game(in_elapsed, true);
  // The two checks run on the game manager's elapsed time, not on the step length given to
  // execute.
  const double real_s = logic::game::game_manager::getInstance().elapsed_time();
  if (check_game_end_.update(real_s, data->is_game_end_ing())) {
    // Failure is asked first, so a step in which both sides qualify counts as a fail.
    if (c->is_failed(false)) {
      // A refused change does not return, so the fail check below still gets its turn.
      if (set_fail(stage)) return;
    } else if (c->is_clear(false)) {
      if (set_clear(stage)) return;
    }
  }
  // Skipped while a game end is under way, which leaves that outcome to the check above.
  if (!data->is_game_end_ing() && check_stage_fail_.update(real_s)) set_fail(stage);
}

void state_battle::exit(common_lib::state::state_owner* in_owner) {
  // Runs even when the owner is not this stage, so leaving the state disables the battle in any
  // case.
  logic::battle::battle_manager::getInstance().set_is_battle_enabled(false);
  if (auto* stage = stage_of(in_owner); stage && stage->game_data()) stage->game_data()->set_is_game_end_ing(false);
  refresh_speed();
}

bool state_battle::set_clear(ingame_abstract::stage_ingame_abstract* in_stage) {
  auto* stage = dynamic_cast<stage_dungeon_infinity*>(in_stage);
  auto* data = stage ? stage->game_data() : nullptr;
  auto* b = stage ? stage->brain() : nullptr;
  if (!data || !b) return false;
  if (auto cs = stage->character_scene(); cs && cs->bullet_list()) cs->bullet_list()->reset();
  obj::team::util::util_my_team::getInstance().set_move_state();
  // The act moves on before the questions below, which therefore concern the next act or the
  // finished stage.
  data->set_act(data->act() + 1);
  data->set_is_battle_clear(true);
  if (data->is_stage_clear()) {
    if (auto cs = stage->character_scene(); cs && cs->enemy_team()) cs->enemy_team()->hide_all();
    if (auto* ui = stage->ui_scene()) {
      if (ui->result_clear()) ui->result_clear()->show(CLEAR_WORD_FADE_S);
      if (auto* banner = ui->next_stage()) {
        // stage_level still holds the cleared stage here, hence the 1 added for the banner.
        banner->set_info(data->stage_level() + 1);
        banner->show(NEXT_STAGE_FADE_S);
      }
    }
    return b->set_bridge_state(dungeon_infinity_enum::STATE_STAGE_CLEAR, CLEAR_BRIDGE_S);
  }
  // A boss act goes by way of the formation reset; other acts go straight to making monsters.
  if (data->is_boss_appear_act())
    return b->set_bridge_state(dungeon_infinity_enum::STATE_RESET_FORMATION, BOSS_ACT_BRIDGE_S);
  return b->set_bridge_state(dungeon_infinity_enum::STATE_MAKE_MONSTER, NEXT_ACT_BRIDGE_S);
}

bool state_battle::set_fail(ingame_abstract::stage_ingame_abstract* in_stage) {
  auto* stage = dynamic_cast<stage_dungeon_infinity*>(in_stage);
  auto* b = stage ? stage->brain() : nullptr;
  return b && b->change_state(dungeon_infinity_enum::STATE_STAGE_FAIL);
}

}  // namespace vesk::stages::dungeon_infinity::state
