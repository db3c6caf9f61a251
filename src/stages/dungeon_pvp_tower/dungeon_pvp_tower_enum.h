#pragma once
// State numbers of the PvP tower's battle stage (stage_enum::ID_DUNGEON_PVP_TOWER) and its fixed values.
#include "stages/ingame_abstract/pvp/pvp_enum.h"

namespace vesk::stages::dungeon_pvp_tower {

struct dungeon_pvp_tower_enum : ingame_abstract::pvp::pvp_enum {
  // The text of the internal error for an opponent of whom nothing can be made.
  static constexpr const char* MAKE_MONSTER_ERROR = "[dungeon_tower_pvp state_make_monster] make monster error!";
  // The stage's tag in trace lines.
  static constexpr const char* TAG = "stage_dungeon_pvp_tower";
};

}  // namespace vesk::stages::dungeon_pvp_tower
