#include "stages/dungeon_trial/state/battle/state_battle.h"

#include "logic/battle/battle_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "obj/bullet/ui/bullet_list.h"
#include "obj/team/enemy_team.h"
#include "obj/team/my_team.h"
#include "obj/team/util/util_my_team.h"
#include "stages/dungeon_trial/dungeon_trial_enum.h"
#include "stages/dungeon_trial/scene/ui_scene.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/game_ui/skill.h"
#include "stages/ingame_abstract/game_ui/word/result_clear.h"
#include "stages/ingame_abstract/scene/character_scene.h"

namespace vesk::stages::dungeon_trial::state {

namespace {
void trial_refresh_speed() {
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_REFRESH_SPEED);
}
}  // namespace

void state_battle::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = trial_stage_of(in_owner);
  if (!stage) return;
  trial_refresh_speed();
  check_game_end_.reset();
  if (auto* c = stage->controller()) (void)c->set_fps(BATTLE_FPS);
  logic::battle::battle_manager::getInstance().set_is_battle_enabled(true);
  if (auto cs = stage->character_scene(); cs && cs->my_team() && cs->enemy_team()) {
    cs->my_team()->battle_start();
    cs->enemy_team()->battle_start();
  }
  if (auto* skill = stage->skill()) skill->refresh(true);
}

void state_battle::execute(common_lib::state::state_owner* in_owner, double in_elapsed) {
  auto* stage = trial_stage_of(in_owner);
  auto* data = stage ? stage->game_data_abstract() : nullptr;
  auto* c = stage ? stage->controller() : nullptr;
  if (!data || !c) return;
  stage->update_game(in_elapsed, true);
  if (!check_game_end_.update(logic::game::game_manager::getInstance().elapsed_time(), data->is_game_end_ing())) return;
  if (c->is_failed(false))
    set_fail(stage);
  else if (c->is_clear(false))
    set_clear(stage);
}

void state_battle::exit(common_lib::state::state_owner* in_owner) {
  logic::battle::battle_manager::getInstance().set_is_battle_enabled(false);
  if (auto* stage = trial_stage_of(in_owner); stage && stage->game_data_abstract())
    stage->game_data_abstract()->set_is_game_end_ing(false);
  trial_refresh_speed();
  logic::game::game_etc_manager::getInstance().dispatch_character_dark_layer_visible(false, true);
}

bool state_battle::set_clear(ingame_abstract::stage_ingame_abstract* in_stage) {
  using en = dungeon_trial_enum;
  auto* stage = dynamic_cast<stage_dungeon_trial*>(in_stage);
  auto* b = stage ? stage->brain_abstract() : nullptr;
  auto* data = stage ? stage->game_data_abstract() : nullptr;
  if (!b || !data || b->current_state_type() != en::STATE_BATTLE) return false;
  obj::team::util::util_my_team::getInstance().set_move_state();
  auto cs = stage->character_scene();
  if (cs && cs->bullet_list()) cs->bullet_list()->reset();
  data->set_act(data->act() + 1);
  if (data->is_stage_clear()) {
    if (cs && cs->enemy_team()) cs->enemy_team()->hide_all();
    if (auto* ui = stage->ui_scene(); ui && ui->result_clear()) ui->result_clear()->show(CLEAR_WORD_FADE_S);
  }
  return b->set_bridge_state(data->is_stage_clear() ? en::STATE_CLEAR : en::STATE_RESET, CLEAR_BRIDGE_S);
}

bool state_battle::set_fail(ingame_abstract::stage_ingame_abstract* in_stage) {
  auto* b = in_stage ? in_stage->brain_abstract() : nullptr;
  if (!b || b->current_state_type() != dungeon_trial_enum::STATE_BATTLE) return false;
  return b->change_state(dungeon_trial_enum::STATE_FAIL);
}

}  // namespace vesk::stages::dungeon_trial::state
