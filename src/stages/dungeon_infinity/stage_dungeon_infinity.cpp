#include "stages/dungeon_infinity/stage_dungeon_infinity.h"

#include "stages/dungeon_infinity/brain.h"
#include "stages/dungeon_infinity/controller.h"
#include "stages/dungeon_infinity/game_data.h"

namespace vesk::stages::dungeon_infinity {

dungeon_infinity::brain* stage_dungeon_infinity::brain() const { return brain_as<dungeon_infinity::brain>(); }

dungeon_infinity::game_data* stage_dungeon_infinity::game_data() const {
  return game_data_as<dungeon_infinity::game_data>();
}

void stage_dungeon_infinity::init_parts() { make_parts<dungeon_infinity::brain, dungeon_infinity::controller>(this); }

}  // namespace vesk::stages::dungeon_infinity
