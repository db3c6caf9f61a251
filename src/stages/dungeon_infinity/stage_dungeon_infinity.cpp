#include "stages/dungeon_infinity/stage_dungeon_infinity.h"

#include "stages/dungeon_infinity/brain.h"
#include "stages/dungeon_infinity/controller.h"
#include "stages/dungeon_infinity/game_data.h"

namespace vesk::stages::dungeon_infinity {

dungeon_infinity::brain* stage_dungeon_infinity::brain() const { return brain_as<dungeon_infinity::brain>(); }

dungeon_infinity::game_data* stage_dungeon_infinity::game_data() const {
  return game_data_as<dungeon_infinity::game_data>();
}

bool stage_dungeon_infinity::init_brain() { return make_brain<dungeon_infinity::brain>(this); }

bool stage_dungeon_infinity::init_controller() { return make_controller<dungeon_infinity::controller>(this); }

}  // namespace vesk::stages::dungeon_infinity
