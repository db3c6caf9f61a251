/*
 * Restores the party between two acts and times the way to the next announcement. enter relies on
 * the act having been advanced already, since the bar's text and the walking flag both come from
 * it. execute then adds up game time until DURATION, and exit turns the party to the right.
 */
#include "stages/dungeon_trial/state/state_reset.h"

#include "obj/team/my_team.h"
#include "obj/team/util/util_my_team.h"
#include "obj/unit/unit_enum.h"
#include "stages/dungeon_trial/dungeon_trial_enum.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/dungeon_normal/state/normal_state_util.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/scene/character_scene.h"

namespace vesk::stages::dungeon_trial::state {

void state_reset::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = trial_stage_of(in_owner);
  auto* data = stage ? stage->game_data_abstract() : nullptr;
  if (!data) return;
  // A sum left from an earlier recovery would already have reached DURATION and end this one on
  // its first frame.
  total_time_ = 0;
  if (auto* c = stage->controller()) (void)c->gain_all_reward();
  set_trial_profile_phase(*stage, data->act());
  // False in the last act: execute then skips the walk but still waits the full time.
  is_enable_return_home_ = data->act() != dungeon_trial_enum::MAX_ACT;
  if (auto cs = stage->character_scene(); cs && cs->my_team()) {
    cs->my_team()->revival_all(false);
    cs->my_team()->reset_buff_all();
  }
  (void)obj::team::util::util_my_team::getInstance().refresh_start_pos(true, -1, true, true);
  (void)ingame_abstract::dungeon_normal::state::send_my_side_home(DURATION);
}

void state_reset::execute(common_lib::state::state_owner* in_owner, double in_elapsed) {
  auto* stage = trial_stage_of(in_owner);
  auto* b = stage ? stage->brain_abstract() : nullptr;
  if (!b) return;
  // The change comes on the first frame that reaches the limit: with steps of 0.2 s the sums are
  // 0.2, 0.4 and 0.6, so the third one leaves.
  total_time_ += in_elapsed;
  if (is_enable_return_home_)
    if (auto cs = stage->character_scene(); cs && cs->my_team()) cs->my_team()->move_home(in_elapsed, true, true, true);
  if (total_time_ >= DURATION) b->change_state(dungeon_trial_enum::STATE_READY);
}

void state_reset::exit(common_lib::state::state_owner* in_owner) {
  auto* stage = trial_stage_of(in_owner);
  if (auto cs = stage ? stage->character_scene() : nullptr; cs && cs->my_team())
    cs->my_team()->set_dir(obj::unit::unit_enum::DIR_RIGHT);
}

}  // namespace vesk::stages::dungeon_trial::state
