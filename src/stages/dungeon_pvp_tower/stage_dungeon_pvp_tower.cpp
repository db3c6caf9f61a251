#include "stages/dungeon_pvp_tower/stage_dungeon_pvp_tower.h"

#include "stages/dungeon_pvp_tower/dungeon_pvp_tower_enum.h"

namespace vesk::stages::dungeon_pvp_tower {

const char* stage_dungeon_pvp_tower::make_monster_error() const { return dungeon_pvp_tower_enum::MAKE_MONSTER_ERROR; }

}  // namespace vesk::stages::dungeon_pvp_tower
