/*
 * Walks the party back to its home positions while the ground scrolls left, then goes on to the
 * run state. Entering collects rewards, refreshes the start positions and sends the party home;
 * each execute moves land, rewards and units by the elapsed time until DURATION is reached. A
 * tutorial may slip in before the run.
 */
#include "stages/dungeon_story/state/state_reset_formation.h"

#include "obj/reward/ui/reward_list.h"
#include "obj/team/my_team.h"
#include "obj/team/util/util_my_team.h"
#include "obj/unit/unit_enum.h"
#include "stages/dungeon_story/brain.h"
#include "stages/dungeon_story/dungeon_story_enum.h"
#include "stages/dungeon_story/state/story_state_util.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/scene/character_scene.h"

namespace vesk::stages::dungeon_story::state {

void state_reset_formation::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  if (!stage || !stage->controller()) return;
  time_ = 0;
  vel_ = -dungeon_story_enum::RUN_VEL;
  remove_not_enable_move_items(*stage);
  stage->controller()->gain_all_reward();
  auto& side = obj::team::util::util_my_team::getInstance();
  side.refresh_start_pos(true, side.home_pos_x(), true, true);
  // The walk home is given the same DURATION that execute waits for, so both are timed alike.
  send_my_side_home(DURATION);
  if (auto cs = stage->character_scene(); cs && cs->my_team()) cs->my_team()->set_dir(obj::unit::unit_enum::DIR_RIGHT);
}

void state_reset_formation::execute(common_lib::state::state_owner* in_owner, double in_elapsed) {
  auto* stage = stage_of(in_owner);
  auto* b = stage ? stage->brain() : nullptr;
  if (!b || !stage->controller()) return;
  time_ += in_elapsed;
  const double d = vel_ * in_elapsed;
  stage->controller()->move_land(d);
  // Rewards shift by the same d as the land, which keeps them in place on the ground.
  if (const auto& rewards = stage->reward_list()) rewards->move(d);
  stage->update_ui_scene(in_elapsed, false);
  stage->update_bg(in_elapsed);
  if (auto cs = stage->character_scene(); cs && cs->my_team()) cs->my_team()->move_home(in_elapsed, true, true, false);
  if (time_ < DURATION) return;
  // Both ways lead to the run: with a tutorial started, the brain parks first and enters STATE_RUN
  // when it ends.
  if (stage->controller()->check_tuto_start_intro_when_act2()) {
    b->set_tuto_state(dungeon_story_enum::STATE_RUN);
    return;
  }
  b->change_state(dungeon_story_enum::STATE_RUN);
}

void state_reset_formation::exit(common_lib::state::state_owner*) {
  obj::team::util::util_my_team::getInstance().refresh_pos(false);
}

}  // namespace vesk::stages::dungeon_story::state
