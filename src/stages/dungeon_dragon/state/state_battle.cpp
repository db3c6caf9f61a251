/*
 * Settles how a won fight ends; the base class is given the numbers of the battle and fail states.
 * set_clear checks the current state, tidies the scene and lastly asks the brain for a bridge to
 * the clear state. Scene parts that are absent are skipped and do not hold up the change.
 */
#include "stages/dungeon_dragon/state/state_battle.h"

#include "obj/bullet/ui/bullet_list.h"
#include "obj/team/enemy_team.h"
#include "obj/team/util/util_my_team.h"
#include "stages/dungeon_dragon/dungeon_dragon_enum.h"
#include "stages/dungeon_dragon/scene/ui_scene.h"
#include "stages/dungeon_dragon/stage_dungeon_dragon.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/game_ui/word/result_clear.h"
#include "stages/ingame_abstract/scene/character_scene.h"

namespace vesk::stages::dungeon_dragon::state {

state_battle::state_battle()
    : state_battle_abstract(dungeon_dragon_enum::STATE_BATTLE, dungeon_dragon_enum::STATE_FAIL) {}

bool state_battle::set_clear(ingame_abstract::stage_ingame_abstract* in_stage) {
  auto* stage = dynamic_cast<stage_dungeon_dragon*>(in_stage);
  auto* b = stage ? stage->brain_abstract() : nullptr;
  // A call made while another state is current returns false before the party or the enemy side is
  // touched.
  if (!b || b->current_state_type() != dungeon_dragon_enum::STATE_BATTLE) return false;
  obj::team::util::util_my_team::getInstance().set_move_state();
  if (auto cs = stage->character_scene()) {
    if (cs->enemy_team()) {
      cs->enemy_team()->clear_items();
      cs->enemy_team()->reset_dead_index();
    }
    if (cs->bullet_list()) cs->bullet_list()->reset();
  }
  if (auto* ui = stage->ui_scene(); ui && ui->result_clear()) ui->result_clear()->show(CLEAR_WORD_FADE_S);
  // The brain's answer is the result; by then the scene has already been cleared.
  return b->set_bridge_state(dungeon_dragon_enum::STATE_CLEAR, CLEAR_BRIDGE_S);
}

}  // namespace vesk::stages::dungeon_dragon::state
