/*
 * Prepares a hunt through the two story-dungeon steps shared with other stages, then sends the
 * brain on to make the dragon. It also defines dragon_stage_lv, the one reading of the hunt level
 * that the hunt's other states and its reward maker use.
 */
#include "stages/dungeon_dragon/state/state_intro.h"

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
#include "stages/dungeon_dragon/dungeon_dragon_enum.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/game_ui/hud/hud_btm_abstract.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "stages/ingame_abstract/state/run_steps.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::stages::dungeon_dragon::state {

// Asks the record on every call and caches nothing, so the answer changes within a run: a hunt
// begun at level 4 reads 4 until the clear state stores 5, and 5 from then on.
int dragon_stage_lv() {
  return contents::dungeon::logic::dungeon_info_manager::getInstance().get_current_stage(
      common_lib::stage::stage_enum::ID_DUNGEON_DRAGON);
}

void state_intro::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = dragon_stage_of(in_owner);
  auto* b = stage ? stage->brain_abstract() : nullptr;
  // Without a brain there is no way on to the next state, so not even the first intro step is
  // begun.
  if (!b) return;
  // One reading serves both steps, so they work on the same level.
  const int lv = dragon_stage_lv();
  ingame_abstract::state::begin_story_dungeon_intro(*stage, lv, common_lib::stage::stage_enum::ID_DUNGEON_DRAGON,
                                                    logic::enums::WIDTH * HERO_POS_X_RATIO, UNIT_GAP);
  if (auto* hud = stage->hud_btm()) hud->set_profile_text_btm("");
  ingame_abstract::state::finish_story_dungeon_intro(*stage, lv, common_lib::stage::stage_enum::ID_DUNGEON_DRAGON,
                                                     tutorial::tutorial_enum::TYPE_INTRO);
  // Comes last, so both intro steps have been called before the dragon's making begins.
  b->change_state(dungeon_dragon_enum::STATE_MAKE_MONSTER);
}

}  // namespace vesk::stages::dungeon_dragon::state
