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
#include "stages/ingame_abstract/state/state_bridge.h"
#include "stages/ingame_abstract/state/state_idle.h"
#include "stages/ingame_abstract/state/state_tuto.h"
#include "stages/ingame_abstract/state/state_tuto_reset_formation.h"

namespace vesk::stages::dungeon_story {

bool brain::is_tuto_mode() const {
  const int t = current_state_type();
  return t == dungeon_story_enum::STATE_TUTO || t == dungeon_story_enum::STATE_TUTO_RESET_FORMATION;
}

bool brain::set_tuto_state(int in_next_state) {
  auto tuto = std::dynamic_pointer_cast<ingame_abstract::state::state_tuto>(get_state(dungeon_story_enum::STATE_TUTO));
  if (!tuto) return false;
  tuto->set_next_state_type(in_next_state);
  return change_state(dungeon_story_enum::STATE_TUTO);
}

bool brain::set_tuto_reset_formation_state(int in_next_state) {
  auto walk = std::dynamic_pointer_cast<ingame_abstract::state::state_tuto_reset_formation>(
      get_state(dungeon_story_enum::STATE_TUTO_RESET_FORMATION));
  if (!walk) return false;
  walk->set_next_state_type_when_tuto_end(in_next_state);
  return change_state(dungeon_story_enum::STATE_TUTO_RESET_FORMATION);
}

dungeon_story::game_data* brain::run_data() const {
  return dynamic_cast<dungeon_story::game_data*>(brain_abstract::game_data());
}

bool brain::init_game_data() {
  set_game_data(std::make_shared<dungeon_story::game_data>());
  return true;
}

brain::state_ptr brain::make_state(int in_type) {
  namespace ia = ingame_abstract::state;
  using en = dungeon_story_enum;
  switch (in_type) {
    case en::STATE_IDLE:
      return std::make_shared<ia::state_idle>();
    case en::STATE_BATTLE:
      return std::make_shared<dungeon_story::state::state_battle>();
    case en::STATE_MAKE_MONSTER:
      return std::make_shared<dungeon_story::state::state_make_monster>();
    case en::STATE_MONSTER_APPEAR:
      return std::make_shared<dungeon_story::state::state_monster_appear>();
    case en::STATE_BRIDGE:
      return std::make_shared<ia::state_bridge>();
    case en::STATE_RUN:
      return std::make_shared<dungeon_story::state::state_run>();
    case en::STATE_RESULT:
      return std::make_shared<dungeon_story::state::state_result>();
    case en::STATE_STAGE_CLEAR:
      return std::make_shared<dungeon_story::state::state_stage_clear>();
    case en::STATE_STAGE_CLEAR_MOVE:
      return std::make_shared<dungeon_story::state::state_stage_clear_move>();
    case en::STATE_STAGE_FAIL:
      return std::make_shared<dungeon_story::state::state_stage_fail>();
    case en::STATE_STAGE_FAIL_MOVE:
      return std::make_shared<dungeon_story::state::state_stage_fail_move>();
    case en::STATE_INTRO_RUN:
      return std::make_shared<dungeon_story::state::state_intro_run>();
    case en::STATE_MONSTER_APPEAR_MOVE:
      return std::make_shared<dungeon_story::state::state_monster_appear_move>();
    case en::STATE_MONSTER_APPEAR_AGAIN:
      return std::make_shared<dungeon_story::state::state_monster_appear_again>();
    case en::STATE_BOSS_READY:
      return std::make_shared<dungeon_story::state::state_boss_ready>();
    case en::STATE_RESET_FORMATION:
      return std::make_shared<dungeon_story::state::state_reset_formation>();
    case en::STATE_TUTO:
      return std::make_shared<ia::state_tuto>();
    case en::STATE_TUTO_RESET_FORMATION:
      return std::make_shared<ia::state_tuto_reset_formation>();
    case en::STATE_STAGE_CLEAR_MOVE_BACK:
      return std::make_shared<dungeon_story::state::state_stage_clear_move_back>();
    default:
      return nullptr;
  }
}

}  // namespace vesk::stages::dungeon_story
