/*
 * Ties the shared act dungeon brain to the boss dungeon through the run_info table and its own
 * type of run data.
 */
#include "stages/dungeon_boss/brain.h"

#include "stages/dungeon_boss/game_data.h"
#include "stages/dungeon_boss/stage_dungeon_boss.h"

namespace vesk::stages::dungeon_boss {

brain::brain(common_lib::state::state_owner* in_owner)
    : brain_act_dungeon_abstract(in_owner, stage_dungeon_boss::run_info()) {
  // Called from this body because virtual calls reach this class's overrides here, which they
  // would not from the base constructor.
  construct();
}

dungeon_boss::game_data* brain::run_data() const { return run_data_as<dungeon_boss::game_data>(); }

bool brain::init_game_data() { return make_game_data<dungeon_boss::game_data>(); }

}  // namespace vesk::stages::dungeon_boss
