/*
 * Sets up a trial run in one pass of enter. The stored level is read once and handed to both
 * halves of the shared story-dungeon intro, the bottom bar is set to phase 1 between them, and a
 * bridge then leads to the ready state. The state does no per-frame work of its own, so moving on
 * rests on that bridge.
 */
#include "stages/dungeon_trial/state/intro/state_intro.h"

#include "common_lib/stage/stage_enum.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/logic/dungeon_manager.h"
#include "contents/dungeon/logic/dungeon_story_cooltime/dungeon_story_cooltime_info_manager.h"
#include "logic/battle/battle_manager.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "obj/team/my_team.h"
#include "obj/team/util/util_my_team.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_manager.h"
#include "stages/dungeon_trial/dungeon_trial_enum.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/game_ui/hud/hud_btm_abstract.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "stages/ingame_abstract/state/run_steps.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::stages::dungeon_trial::state {

void state_intro::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = trial_stage_of(in_owner);
  auto* b = stage ? stage->brain_abstract() : nullptr;
  // Without a brain nothing is set up at all, since no next state could be scheduled afterwards.
  if (!b) return;
  const int lv = trial_stage_lv();
  // The x handed over is a share of the screen width: a width of 1000 would give 740.
  ingame_abstract::state::begin_story_dungeon_intro(*stage, lv, common_lib::stage::stage_enum::ID_DUNGEON_TRIAL,
                                                    logic::enums::WIDTH * HERO_POS_X_RATIO, UNIT_GAP);
  set_trial_profile_phase(*stage, 1);
  ingame_abstract::state::finish_story_dungeon_intro(*stage, lv, common_lib::stage::stage_enum::ID_DUNGEON_TRIAL,
                                                     tutorial::tutorial_enum::TYPE_TRIAL_INTRO);
  b->set_bridge_state(dungeon_trial_enum::STATE_READY, BRIDGE_S);
}

}  // namespace vesk::stages::dungeon_trial::state
