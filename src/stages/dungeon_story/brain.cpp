/*
 * Builds the dungeon's state objects by number and steers the two ways into a tutorial. make_state
 * answers for the four numbers this dungeon adds and passes the other numbers to the shared
 * normal-dungeon factory. The two setters store the follow-up state in the target state object
 * first and only then change state, so the object already knows where to go on when it is entered.
 */
#include "stages/dungeon_story/brain.h"

#include "stages/dungeon_story/game_data.h"
#include "stages/dungeon_story/state/state_battle.h"
#include "stages/dungeon_story/state/state_boss_ready.h"
#include "stages/dungeon_story/state/state_intro_run.h"
#include "stages/dungeon_story/state/state_make_monster.h"
#include "stages/dungeon_story/state/state_monster_appear.h"
#include "stages/dungeon_story/state/state_monster_appear_again.h"
#include "stages/dungeon_story/state/state_monster_appear_move.h"
#include "stages/dungeon_story/state/state_reset_formation.h"
#include "stages/dungeon_story/state/state_result.h"
#include "stages/dungeon_story/state/state_run.h"
#include "stages/dungeon_story/state/state_stage_clear.h"
#include "stages/dungeon_story/state/state_stage_clear_move.h"
#include "stages/dungeon_story/state/state_stage_clear_move_back.h"
#include "stages/dungeon_story/state/state_stage_fail.h"
#include "stages/dungeon_story/state/state_stage_fail_move.h"
#include "stages/ingame_abstract/state/state_tuto.h"
#include "stages/ingame_abstract/state/state_tuto_reset_formation.h"

namespace vesk::stages::dungeon_story {

// The formation walk counts as tutorial too, so is_origin_speed_mode holds through the walk as
// well as the tutorial itself.
bool brain::is_tuto_mode() const {
  const int t = current_state_type();
  return t == dungeon_story_enum::STATE_TUTO || t == dungeon_story_enum::STATE_TUTO_RESET_FORMATION;
}

bool brain::set_tuto_state(int in_next_state) {
  auto tuto = std::dynamic_pointer_cast<ingame_abstract::state::state_tuto>(get_state(dungeon_story_enum::STATE_TUTO));
  // A missing state or one of another type ends here with false, and the brain stays in its
  // current state.
  if (!tuto) return false;
  // State objects are reused, so the follow-up has to be set on each call; otherwise the one from
  // an earlier tutorial would still stand.
  tuto->set_next_state_type(in_next_state);
  return change_state(dungeon_story_enum::STATE_TUTO);
}

bool brain::set_tuto_reset_formation_state(int in_next_state) {
  auto walk = std::dynamic_pointer_cast<ingame_abstract::state::state_tuto_reset_formation>(
      get_state(dungeon_story_enum::STATE_TUTO_RESET_FORMATION));
  if (!walk) return false;
  // The follow-up is for the end of the tutorial, not the end of the walk.
  walk->set_next_state_type_when_tuto_end(in_next_state);
  return change_state(dungeon_story_enum::STATE_TUTO_RESET_FORMATION);
}

brain::state_ptr brain::make_state(int in_type) {
  namespace ia = ingame_abstract::state;
  namespace st = dungeon_story::state;
  using en = dungeon_story_enum;
  switch (in_type) {
    case en::STATE_RESET_FORMATION:
      return std::make_shared<st::state_reset_formation>();
    case en::STATE_TUTO:
      return std::make_shared<ia::state_tuto>();
    case en::STATE_TUTO_RESET_FORMATION:
      return std::make_shared<ia::state_tuto_reset_formation>();
    case en::STATE_STAGE_CLEAR_MOVE_BACK:
      return std::make_shared<st::state_stage_clear_move_back>();
    default:
      break;
  }
  // The state types are matched by position, so their order must stay that of the template's
  // parameters.
  return make_normal_state<st::state_battle, st::state_make_monster, st::state_monster_appear, st::state_run,
                           st::state_result, st::state_stage_clear, st::state_stage_clear_move, st::state_stage_fail,
                           st::state_stage_fail_move, st::state_intro_run, st::state_monster_appear_move,
                           st::state_monster_appear_again, st::state_boss_ready>(in_type);
}

}  // namespace vesk::stages::dungeon_story
