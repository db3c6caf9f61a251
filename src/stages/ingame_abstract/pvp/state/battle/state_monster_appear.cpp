/*
 * Does the whole entrance in one frame: the units are placed, flashed and set idle, then sorted
 * for depth once their positions are final. The brain's bridge state carries the wait that
 * follows, so execute has nothing to do.
 */
#include "stages/ingame_abstract/pvp/state/battle/state_monster_appear.h"

#include "logic/battle/battle_manager.h"
#include "logic/enums.h"
#include "obj/team/enemy_team.h"
#include "obj/team/util/util_enemy_team.h"
#include "obj/unit/unit.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/pvp/pvp_enum.h"
#include "stages/ingame_abstract/pvp/state/pvp_state_util.h"
#include "stages/ingame_abstract/scene/character_scene.h"

namespace vesk::stages::ingame_abstract::pvp::state {

void state_monster_appear::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  // The brain is needed for the last step, so without it no unit is moved.
  if (!stage || !stage->brain_abstract()) return;
  auto& theirs = obj::team::util::util_enemy_team::getInstance();
  (void)theirs.refresh_pos(true);
  (void)theirs.refresh_start_pos(false, HERO_X_RATIO * logic::enums::WIDTH, false);
  // Both the list and its entries are tested for null before use.
  if (auto units = theirs.get_unit_vec(true, nullptr, false))
    for (const auto& u : *units)
      if (u) (void)u->ani_bright(BRIGHT_S, 1, true, true);
  if (auto cs = stage->character_scene(); cs && cs->enemy_team()) (void)cs->enemy_team()->set_idle();
  (void)logic::battle::battle_manager::getInstance().sort_character_all(-1);
  (void)stage->brain_abstract()->set_bridge_state(pvp_enum::STATE_READY_VS, BRIDGE_S);
}

}  // namespace vesk::stages::ingame_abstract::pvp::state
