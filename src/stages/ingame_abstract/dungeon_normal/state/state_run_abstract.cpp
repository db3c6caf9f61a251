/*
 * Scrolls the ground and the buff doll past a party that stays in place, until the duration given
 * by the derived class has passed, then asks the brain for the wave state. Entering restarts the
 * clock and clears the field, so the same state object can be entered again for each run.
 */
#include "stages/ingame_abstract/dungeon_normal/state/state_run_abstract.h"

#include "obj/reward/ui/reward_list.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/dungeon_normal/dungeon_normal_enum.h"
#include "stages/ingame_abstract/dungeon_normal/state/normal_state_util.h"
#include "stages/ingame_abstract/game_ui/buff_doll.h"
#include "stages/ingame_abstract/state/run_steps.h"

namespace vesk::stages::ingame_abstract::dungeon_normal::state {

void state_run_abstract::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  if (!stage || !stage->controller()) return;
  time_ = 0;
  vel_ = -dungeon_normal_enum::RUN_VEL;
  ingame_abstract::state::clear_field_for_walk(*stage);
}

void state_run_abstract::execute(common_lib::state::state_owner* in_owner, double in_elapsed) {
  auto* stage = stage_of(in_owner);
  auto* b = stage ? stage->brain_abstract() : nullptr;
  if (!b || !stage->controller()) return;
  time_ += in_elapsed;
  // One signed distance drives both the ground and the doll, so the doll keeps its place on the
  // ground; separate steps would make it slide.
  const double d = vel_ * in_elapsed;
  ingame_abstract::state::scroll_field(*stage, d);
  if (const auto& doll = stage->buff_doll()) doll->set_x(static_cast<float>(doll->x() + d));
  stage->update_ui_scene(in_elapsed, false);
  stage->update_bg(in_elapsed);
  if (time_ >= duration_) b->set_make_monster_state();
}

// The battle UI is switched back on here and not in execute, so it also returns when something
// else ends the run early.
void state_run_abstract::exit(common_lib::state::state_owner* in_owner) {
  if (auto* stage = stage_of(in_owner); stage && stage->controller()) stage->controller()->set_visible_ui(true, false);
}

}  // namespace vesk::stages::ingame_abstract::dungeon_normal::state
