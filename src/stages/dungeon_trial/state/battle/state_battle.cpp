/*
 * Closes a won fight and sends the trial on; the fight itself runs in the dragon-room base state.
 * set_clear() raises the act first and then asks the game data whether the stage is clear. That
 * answer decides both what is shown and which state follows.
 */
#include "stages/dungeon_trial/state/battle/state_battle.h"

#include "obj/bullet/ui/bullet_list.h"
#include "obj/team/enemy_team.h"
#include "obj/team/util/util_my_team.h"
#include "stages/dungeon_trial/dungeon_trial_enum.h"
#include "stages/dungeon_trial/scene/ui_scene.h"
#include "stages/dungeon_trial/stage_dungeon_trial.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/game_ui/word/result_clear.h"
#include "stages/ingame_abstract/scene/character_scene.h"

namespace vesk::stages::dungeon_trial::state {

state_battle::state_battle()
    : state_battle_abstract(dungeon_trial_enum::STATE_BATTLE, dungeon_trial_enum::STATE_FAIL) {}

void state_battle::prepare_battle(ingame_abstract::dragon_room::stage_dragon_room_abstract& in_stage) {
  if (auto* c = in_stage.controller()) (void)c->set_fps(BATTLE_FPS);
}

bool state_battle::set_clear(ingame_abstract::stage_ingame_abstract* in_stage) {
  using en = dungeon_trial_enum;
  auto* stage = dynamic_cast<stage_dungeon_trial*>(in_stage);
  auto* b = stage ? stage->brain_abstract() : nullptr;
  auto* data = stage ? stage->game_data_abstract() : nullptr;
  // Once the brain has left the fight state, a further call ends here, so one victory cannot raise
  // the act twice.
  if (!b || !data || b->current_state_type() != en::STATE_BATTLE) return false;
  obj::team::util::util_my_team::getInstance().set_move_state();
  auto cs = stage->character_scene();
  if (cs && cs->bullet_list()) cs->bullet_list()->reset();
  // The act must rise before is_stage_clear() is asked, because both questions below are about the
  // new act. Winning phase 1 makes it 2 and leads to the recovery; winning phase 3 makes it 4 and
  // leads to the clear state.
  data->set_act(data->act() + 1);
  if (data->is_stage_clear()) {
    if (cs && cs->enemy_team()) cs->enemy_team()->hide_all();
    if (auto* ui = stage->ui_scene(); ui && ui->result_clear()) ui->result_clear()->show(CLEAR_WORD_FADE_S);
  }
  return b->set_bridge_state(data->is_stage_clear() ? en::STATE_CLEAR : en::STATE_RESET, CLEAR_BRIDGE_S);
}

}  // namespace vesk::stages::dungeon_trial::state
