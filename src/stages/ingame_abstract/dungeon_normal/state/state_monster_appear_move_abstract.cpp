/*
 * Moves the wave, the ground and the rewards together until the handed-over duration has passed,
 * then opens the fight. Duration and velocity must be set before the state is entered; entering
 * only resets the clock, picks what moves from the state before, and announces a boss. A boss act
 * goes on to boss ready, any other act to the battle or a tutorial. Leaving sets the enemies idle
 * and fixes the places for a big monster.
 */
#include "stages/ingame_abstract/dungeon_normal/state/state_monster_appear_move_abstract.h"

#include "logic/battle/battle_manager.h"
#include "logic/enums.h"
#include "obj/reward/ui/reward_list.h"
#include "obj/team/enemy_team.h"
#include "obj/team/my_team.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_list.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/dungeon_normal/dungeon_normal_enum.h"
#include "stages/ingame_abstract/dungeon_normal/state/normal_state_util.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/game_ui/buff_doll.h"
#include "stages/ingame_abstract/scene/character_scene.h"

namespace vesk::stages::ingame_abstract::dungeon_normal::state {

namespace {
constexpr double BIG_BOSS_HERO_OFFSET = 100;
constexpr double BIG_BOSS_PET_X = 512;
}  // namespace

// Decides whose notice is shown on entry; an empty pointer means no notice.
std::shared_ptr<obj::unit::unit> state_monster_appear_move_abstract::wave_boss(
    const obj::team::enemy_team& in_enemies) const {
  return in_enemies.get_boss();
}

void state_monster_appear_move_abstract::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  auto* b = stage ? stage->brain_abstract() : nullptr;
  if (!b) return;
  time_ = 0;
  // The party either moves along with the scroll (after appear again) or walks home by its own
  // velocity (otherwise), never both, as the two flags are opposites. The buff doll moves only in
  // the second case.
  const bool again = b->prev_state_type() == dungeon_normal_enum::STATE_MONSTER_APPEAR_AGAIN;
  is_move_my_team_ = again;
  is_move_home_ = !again;
  is_move_buff_doll_ = !again;
  if (auto cs = stage->character_scene(); cs && cs->enemy_team()) {
    if (auto boss = wave_boss(*cs->enemy_team())) show_boss_notice(*boss);
  }
}

void state_monster_appear_move_abstract::execute(common_lib::state::state_owner* in_owner, double in_elapsed) {
  auto* stage = stage_of(in_owner);
  auto* b = stage ? stage->brain_abstract() : nullptr;
  auto* data = stage ? stage->game_data_abstract() : nullptr;
  auto cs = stage ? stage->character_scene() : nullptr;
  if (!b || !data || !cs || !stage->controller()) return;
  time_ += in_elapsed;
  // The clock is advanced before this test, so a duration of 0 ends the walk on the first frame
  // with any elapsed time. With a duration of 1 and frames of 0.4, two frames move (0.4 and 0.8)
  // and the third, at 1.2, goes on to the fight.
  if (time_ <= duration_) {
    const double d = vel_ * in_elapsed;
    // A frame without a step moves nothing, the walk home included, though its time has been
    // counted.
    if (d == 0) return;
    if (is_move_my_team_ && cs->my_team()) cs->my_team()->move(d);
    if (is_move_home_ && cs->my_team()) cs->my_team()->move_home(in_elapsed, false, true, false);
    // Enemies, rewards and land take the same step d, which keeps their distances to each other
    // while the ground scrolls.
    if (cs->enemy_team()) cs->enemy_team()->move(d);
    if (const auto& rewards = stage->reward_list()) rewards->move(d);
    stage->controller()->move_land(d);
    stage->update_bg(in_elapsed);
    stage->update_bg_effect(in_elapsed);
    if (const auto& doll = stage->buff_doll(); doll && is_move_buff_doll_)
      doll->set_x(static_cast<float>(doll->x() + d));
    return;
  }
  // The boss act leaves before the tutorial hook below, as boss ready has a hook of its own.
  if (data->is_boss_appear_act()) {
    b->change_state(dungeon_normal_enum::STATE_BOSS_READY);
    return;
  }
  if (start_tuto_before_battle(*stage)) return;
  b->set_battle_state();
}

void state_monster_appear_move_abstract::exit(common_lib::state::state_owner* in_owner) {
  auto* stage = stage_of(in_owner);
  auto cs = stage ? stage->character_scene() : nullptr;
  if (!cs) return;
  if (cs->enemy_team()) cs->enemy_team()->set_idle();
  const auto& big = logic::battle::battle_manager::getInstance().enemy_monster_big();
  // The fixed places below are for a fight against a big monster; without one the party stays
  // where the walk left it.
  if (!big) return;
  if (auto my = cs->my_team()) {
    // The hero stands 100 left of the middle: a WIDTH of 1000 would put him at 400.
    if (my->hero()) my->hero()->set_x(static_cast<float>(logic::enums::WIDTH / 2.0 - BIG_BOSS_HERO_OFFSET));
    if (my->pet_list()) my->pet_list()->set_pos_x(BIG_BOSS_PET_X);
  }
  // The big monster's home becomes the place where its approach ended, so it must be set after the
  // walk and not on entry.
  big->set_home_pos(big->x(), big->y(), true);
}

}  // namespace vesk::stages::ingame_abstract::dungeon_normal::state
