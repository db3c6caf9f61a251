/*
 * Prepares the approach of a wave and passes it on. Entering sets the wave up and keeps the
 * duration of its walk; the first frame hands that duration to the appear move, which does the
 * walking.
 */
#include "stages/ingame_abstract/dungeon_normal/state/state_monster_appear_abstract.h"

#include "logic/battle/battle_manager.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/dungeon_normal/dungeon_normal_enum.h"
#include "stages/ingame_abstract/dungeon_normal/state/normal_state_util.h"
#include "stages/ingame_abstract/state/run_steps.h"

namespace vesk::stages::ingame_abstract::dungeon_normal::state {

void state_monster_appear_abstract::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  if (!stage || !stage->controller()) return;
  // The duration belongs to this exact speed, so execute must hand over the same product, negative
  // because the wave comes leftwards. Changing one alone would end the walk short of its mark or
  // beyond it.
  duration_ = ingame_abstract::state::start_wave_approach(dungeon_normal_enum::RUN_VEL * VEL_OFFSET);
  stage->controller()->check_make_buff_doll();
  logic::battle::battle_manager::getInstance().sort_character_all(-1);
}

void state_monster_appear_abstract::execute(common_lib::state::state_owner* in_owner, double) {
  hand_over_to_appear_move(in_owner, duration_, -dungeon_normal_enum::RUN_VEL * VEL_OFFSET);
}

}  // namespace vesk::stages::ingame_abstract::dungeon_normal::state
