/*
 * Holds the fight back for a pause before the boss battle. Entering starts the pause, stops the
 * expedition timer and shows the party's bubble; each frame then asks the base class whether the
 * pause is over, and the battle state follows unless a tutorial steps in.
 */
#include "stages/ingame_abstract/dungeon_normal/state/state_boss_ready_abstract.h"

#include "logic/game/game_etc_manager.h"
#include "logic/services/expedition_service.h"
#include "logic/services/registry.h"
#include "obj/unit/unit_enum.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/dungeon_normal/state/normal_state_util.h"
#include "stages/ingame_abstract/game_ui/boss_stage.h"

namespace vesk::stages::ingame_abstract::dungeon_normal::state {

namespace {
constexpr int BUBBLE_TYPE_SURPRISE = 2;
}  // namespace

void state_boss_ready_abstract::enter(common_lib::state::state_owner*) {
  start_pause();
  logic::services::expeditions().stop_timer();
  logic::game::game_etc_manager::getInstance().bubble_show(BUBBLE_TYPE_SURPRISE, obj::unit::unit_enum::TEAM_MY, -1, -1);
}

void state_boss_ready_abstract::execute(common_lib::state::state_owner* in_owner, double in_elapsed) {
  auto* stage = stage_of(in_owner);
  auto* b = stage ? stage->brain_abstract() : nullptr;
  // The pause is fed with the frame's time by this very call, so it has to be made every frame
  // until it answers true.
  if (!b || !is_pause_over(*stage, in_elapsed)) return;
  // When the hook answers true, the next change of state is left to the tutorial; setting the
  // battle state here would cut it off.
  if (start_tuto_before_battle(*stage)) return;
  b->set_battle_state();
}

}  // namespace vesk::stages::ingame_abstract::dungeon_normal::state
