#include "stages/dungeon_boss/brain.h"

#include "stages/dungeon_boss/game_data.h"
#include "stages/dungeon_boss/stage_dungeon_boss.h"

namespace vesk::stages::dungeon_boss {

brain::brain(common_lib::state::state_owner* in_owner)
    : brain_act_dungeon_abstract(in_owner, stage_dungeon_boss::run_info()) {
  construct();
}

dungeon_boss::game_data* brain::run_data() const {
  return dynamic_cast<dungeon_boss::game_data*>(brain_abstract::game_data());
}

bool brain::init_game_data() {
  set_game_data(std::make_shared<dungeon_boss::game_data>());
  return true;
}

}  // namespace vesk::stages::dungeon_boss
