/*
 * Adds the climb's battle start to the normal dungeons' battle: the boss gauge is shown, then the
 * pets may check their skills.
 */
#include "stages/dungeon_bolteron/state/state_battle.h"

#include "logic/game/save_data.h"
#include "obj/team/my_team.h"
#include "obj/unit/unit_list.h"
#include "stages/dungeon_bolteron/dungeon_bolteron_enum.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/dungeon_normal/stage_dungeon_normal_abstract.h"
#include "stages/ingame_abstract/scene/character_scene.h"

namespace vesk::stages::dungeon_bolteron::state {

namespace {
constexpr int CONTROL_TYPE_AUTO = 0;
}  // namespace

// The base is handed the reset formation state as the one to go to.
state_battle::state_battle() : state_battle_abstract(dungeon_bolteron_enum::STATE_RESET_FORMATION) {}

void state_battle::on_battle_start(ingame_abstract::dungeon_normal::stage_dungeon_normal_abstract& in_stage) {
  if (auto* c = in_stage.controller()) (void)c->show_boss_gauge();
  // The gauge above is shown under either kind of control; the skill check below is for automatic
  // control and needs a scene, a team and a pet list.
  if (logic::game::save_data::getInstance().control_type() != CONTROL_TYPE_AUTO) return;
  auto cs = in_stage.character_scene();
  if (cs && cs->my_team() && cs->my_team()->pet_list()) cs->my_team()->pet_list()->check_use_skill();
}

}  // namespace vesk::stages::dungeon_bolteron::state
