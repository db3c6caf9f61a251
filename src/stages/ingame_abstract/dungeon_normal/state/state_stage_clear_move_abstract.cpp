#include "stages/ingame_abstract/dungeon_normal/state/state_stage_clear_move_abstract.h"

#include "logic/enums.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/dungeon_normal/dungeon_normal_enum.h"
#include "stages/ingame_abstract/dungeon_normal/state/normal_state_util.h"

namespace vesk::stages::ingame_abstract::dungeon_normal::state {

void state_stage_clear_move_abstract::execute(common_lib::state::state_owner* in_owner, double in_elapsed) {
  auto* stage = stage_of(in_owner);
  auto* b = stage ? stage->brain_abstract() : nullptr;
  if (!b) return;
  stage->update_bg(in_elapsed);
  stage->update_bg_effect(in_elapsed);
  if (move_my_side_off(dungeon_normal_enum::RUN_VEL * in_elapsed, logic::enums::WIDTH + OFF_SCREEN_MARGIN)) return;
  b->change_state(dungeon_normal_enum::STATE_RESULT);
}

void state_stage_clear_move_abstract::exit(common_lib::state::state_owner* in_owner) {
  if (auto* stage = stage_of(in_owner); stage && stage->controller()) stage->controller()->reset_skill_obj();
}

}  // namespace vesk::stages::ingame_abstract::dungeon_normal::state
