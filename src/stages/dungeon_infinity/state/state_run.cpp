/*
 * Scrolls the world to the left past the party between waves. Enter restarts the clock and
 * collects the open rewards, execute shifts land, rewards and buff doll by one shared step until
 * the time is up, and exit brings the UI back.
 */
#include "stages/dungeon_infinity/state/state_run.h"

#include "obj/reward/ui/reward_list.h"
#include "stages/dungeon_infinity/brain.h"
#include "stages/dungeon_infinity/dungeon_infinity_enum.h"
#include "stages/dungeon_infinity/state/infinity_state_util.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/game_ui/buff_doll.h"

namespace vesk::stages::dungeon_infinity::state {

void state_run::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  if (!stage || !stage->controller()) return;
  time_ = 0;
  vel_ = -dungeon_infinity_enum::RUN_VEL;
  remove_not_enable_move_items(*stage);
  stage->controller()->gain_all_reward();
}

void state_run::execute(common_lib::state::state_owner* in_owner, double in_elapsed) {
  auto* stage = stage_of(in_owner);
  auto* b = stage ? stage->brain() : nullptr;
  if (!b || !stage->controller()) return;
  time_ += in_elapsed;
  const double d = vel_ * in_elapsed;
  stage->controller()->move_land(d);
  if (const auto& rewards = stage->reward_list()) rewards->move(d);
  if (const auto& doll = stage->buff_doll()) doll->set_x(static_cast<float>(doll->x() + d));
  stage->update_ui_scene(in_elapsed, false);
  stage->update_bg(in_elapsed);
  // Checked after the movement, so the last step counts in full: with steps of 0.25 s the state
  // ends on the third, at 0.75 s, having scrolled 0.75 times RUN_VEL.
  if (time_ >= DURATION) b->set_make_monster_state();
}

void state_run::exit(common_lib::state::state_owner* in_owner) {
  if (auto* stage = stage_of(in_owner); stage && stage->controller()) stage->controller()->set_visible_ui(true, false);
}

}  // namespace vesk::stages::dungeon_infinity::state
