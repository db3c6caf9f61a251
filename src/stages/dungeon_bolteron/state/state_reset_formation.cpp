/*
 * Moves the party to its new start line between two levels while the ground scrolls beneath it.
 * Entering clears the field, collects the rewards and fixes the new start positions; each execute
 * moves the ground, the tokens and the party by the elapsed time, and after 2.5 seconds the brain
 * goes to the run.
 */
#include "stages/dungeon_bolteron/state/state_reset_formation.h"

#include "obj/reward/ui/reward_list.h"
#include "obj/team/my_team.h"
#include "obj/team/util/util_my_team.h"
#include "obj/unit/unit_enum.h"
#include "stages/dungeon_bolteron/controller.h"
#include "stages/dungeon_bolteron/dungeon_bolteron_enum.h"
#include "stages/dungeon_bolteron/state/bolteron_state_util.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/scene/character_scene.h"

namespace vesk::stages::dungeon_bolteron::state {

namespace normal = ingame_abstract::dungeon_normal::state;

void state_reset_formation::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  if (!stage || !stage->controller()) return;
  time_ = 0;
  // Negative, so the ground goes left while the party faces right.
  vel_ = -dungeon_bolteron_enum::RUN_VEL;
  (void)normal::remove_not_enable_move_items(*stage);
  (void)stage->controller()->gain_all_reward();
  auto& side = obj::team::util::util_my_team::getInstance();
  // The new start positions are set before the party is sent home, since that walk leads to them.
  side.refresh_start_pos(true, side.home_pos_x(), true, true);
  (void)normal::send_my_side_home(DURATION);
  if (auto* c = dynamic_cast<dungeon_bolteron::controller*>(stage->controller())) (void)c->set_stage_text();
  if (auto cs = stage->character_scene(); cs && cs->my_team()) cs->my_team()->set_dir(obj::unit::unit_enum::DIR_RIGHT);
}

void state_reset_formation::execute(common_lib::state::state_owner* in_owner, double in_elapsed) {
  auto* stage = stage_of(in_owner);
  auto* b = stage ? stage->brain_abstract() : nullptr;
  if (!b || !stage->controller()) return;
  time_ += in_elapsed;
  const double d = vel_ * in_elapsed;
  (void)stage->controller()->move_land(d);
  // Tokens move by the same distance as the land, so they seem to rest on it; at 1000 px/s a step
  // of 0.02 s shifts both by -20.
  if (const auto& rewards = stage->reward_list()) rewards->move(d);
  (void)stage->update_ui_scene(in_elapsed, false);
  (void)stage->update_bg(in_elapsed);
  if (auto cs = stage->character_scene(); cs && cs->my_team()) cs->my_team()->move_home(in_elapsed, true, true, false);
  // Checked after the movement, so the step that reaches 2.5 still moves everything by its full
  // elapsed time.
  if (time_ < DURATION) return;
  (void)b->change_state(dungeon_bolteron_enum::STATE_RUN);
}

// Runs as the state is left, after the last step of the walk.
void state_reset_formation::exit(common_lib::state::state_owner*) {
  obj::team::util::util_my_team::getInstance().refresh_pos(false);
}

}  // namespace vesk::stages::dungeon_bolteron::state
