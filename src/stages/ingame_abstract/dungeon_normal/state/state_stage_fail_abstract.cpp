/*
 * Handles a lost stage in a single pass on entry: it freezes the run, stores the stage to fall
 * back to, saves, shows the fail word and darkens the scene. The bridge then leads to the fail
 * walk, as execute does nothing. Derived classes supply the failed stage and may change the
 * fallback or add a last step.
 */
#include "stages/ingame_abstract/dungeon_normal/state/state_stage_fail_abstract.h"

#include <algorithm>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "logic/game/game_etc_manager.h"
#include "obj/bullet/ui/bullet_list.h"
#include "obj/team/enemy_team.h"
#include "obj/team/my_team.h"
#include "obj/unit/unit_enum.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/dungeon_normal/dungeon_normal_enum.h"
#include "stages/ingame_abstract/dungeon_normal/state/normal_state_util.h"
#include "stages/ingame_abstract/game_ui/word/result_fail.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "stages/ingame_abstract/scene/ui_scene.h"
#include "stages/ingame_abstract/state/run_steps.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::stages::ingame_abstract::dungeon_normal::state {

void state_stage_fail_abstract::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  auto* b = stage ? stage->brain_abstract() : nullptr;
  auto* c = stage ? stage->controller() : nullptr;
  if (!b || !c) return;
  // The failed stage is read before anything is frozen or stored, so the setback is counted from
  // the stage that was really played.
  const auto failed = failed_stage(*stage);
  if (!failed) return;
  ingame_abstract::state::freeze_lost_run(*stage, *c);
  const int d = static_cast<int>(common_lib::stage::stage_manager::getInstance().current_stage_id());
  const int s = *failed;
  const int back = stage_after_fail(s);
  // Failing stage 5 stores 4. Failing stage 1 gives 1 again, so nothing is written. The store
  // comes before save_basic_info, so the save is made with the setback already in place.
  if (back != s) contents::dungeon::logic::dungeon_info_manager::getInstance().set_current_stage(d, back, true);
  c->save_basic_info();
  if (auto* ui = stage->ui_scene(); ui && ui->result_fail()) ui->result_fail()->show(FAIL_WORD_FADE_S);
  ingame_abstract::state::darken_lost_run();
  after_fail(*stage);
  b->set_bridge_state(dungeon_normal_enum::STATE_STAGE_FAIL_MOVE, WALK_BRIDGE_S);
}

}  // namespace vesk::stages::ingame_abstract::dungeon_normal::state
