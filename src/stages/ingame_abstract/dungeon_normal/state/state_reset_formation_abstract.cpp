/*
 * Walks the party back into formation while the ground passes beneath it, then hands over to the
 * run state. Entering clears the field, works out the home places and sends the side towards them.
 * Each frame then scrolls and moves the party by the same elapsed time until the clock reaches
 * DURATION.
 */
#include "stages/ingame_abstract/dungeon_normal/state/state_reset_formation_abstract.h"

#include "obj/reward/ui/reward_list.h"
#include "obj/team/my_team.h"
#include "obj/team/util/util_my_team.h"
#include "obj/unit/unit_enum.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/dungeon_normal/dungeon_normal_enum.h"
#include "stages/ingame_abstract/dungeon_normal/state/normal_state_util.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "stages/ingame_abstract/state/run_steps.h"

namespace vesk::stages::ingame_abstract::dungeon_normal::state {

void state_reset_formation_abstract::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  if (!stage || !stage->controller()) return;
  time_ = 0;
  vel_ = -dungeon_normal_enum::RUN_VEL;
  ingame_abstract::state::clear_field_for_walk(*stage);
  // The start places are refreshed before the side is sent home, so the walk is set up from the
  // new places and not the old ones.
  auto& side = obj::team::util::util_my_team::getInstance();
  side.refresh_start_pos(true, side.home_pos_x(), true, true);
  send_my_side_home(DURATION);
  if (auto cs = stage->character_scene(); cs && cs->my_team()) cs->my_team()->set_dir(obj::unit::unit_enum::DIR_RIGHT);
}

void state_reset_formation_abstract::execute(common_lib::state::state_owner* in_owner, double in_elapsed) {
  auto* stage = stage_of(in_owner);
  auto* b = stage ? stage->brain_abstract() : nullptr;
  if (!b || !stage->controller()) return;
  time_ += in_elapsed;
  ingame_abstract::state::walk_on_frame(*stage, vel_ * in_elapsed, in_elapsed);
  if (auto cs = stage->character_scene(); cs && cs->my_team()) cs->my_team()->move_home(in_elapsed, true, true, false);
  // The frame that crosses the limit is still moved in full: with frames of 0.4 the clock reads
  // 0.4, 0.8, 1.2 and the third one ends the walk.
  if (time_ < DURATION) return;
  // A hook that returns true must see to the next state itself; while this state stays active it
  // is asked again on every frame.
  if (start_tuto_after_walk(*stage)) return;
  b->change_state(dungeon_normal_enum::STATE_RUN);
}

void state_reset_formation_abstract::exit(common_lib::state::state_owner*) {
  obj::team::util::util_my_team::getInstance().refresh_pos(false);
}

}  // namespace vesk::stages::ingame_abstract::dungeon_normal::state
