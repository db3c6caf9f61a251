/*
 * Builds the fire mountain's states and run data on top of the shared act dungeon brain, which
 * gets its settings from the stage's run_info.
 */
#include "stages/dungeon_fire_mountain/brain.h"

#include "stages/dungeon_fire_mountain/game_data.h"
#include "stages/dungeon_fire_mountain/stage_dungeon_fire_mountain.h"
#include "stages/dungeon_fire_mountain/state/act_states.h"

namespace vesk::stages::dungeon_fire_mountain {

brain::brain(common_lib::state::state_owner* in_owner)
    : brain_act_dungeon_abstract(in_owner, stage_dungeon_fire_mountain::run_info()) {
  // Called here and not left to the base constructor, because overrides of this class are not
  // reached while the base is still being built.
  construct();
}

dungeon_fire_mountain::game_data* brain::run_data() const { return run_data_as<dungeon_fire_mountain::game_data>(); }

bool brain::init_game_data() { return make_game_data<dungeon_fire_mountain::game_data>(); }

brain::state_ptr brain::make_state(int in_type) {
  if (in_type == dungeon_fire_mountain_enum::STATE_BOSS_READY)
    return std::make_shared<dungeon_fire_mountain::state::state_boss_ready>();
  // Every number but the boss pause is left to the shared brain.
  return brain_act_dungeon_abstract::make_state(in_type);
}

}  // namespace vesk::stages::dungeon_fire_mountain
