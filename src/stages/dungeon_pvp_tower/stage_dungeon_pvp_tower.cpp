#include "stages/dungeon_pvp_tower/stage_dungeon_pvp_tower.h"

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_kind_registry.h"
#include "stages/dungeon_pvp_tower/dungeon_pvp_tower_enum.h"

namespace vesk::stages::dungeon_pvp_tower {

// The stage kind: its id and its maker.
VESK_STAGE_KIND(
    dungeon_pvp_tower, .ids = {{.id = common_lib::stage::stage_enum::ID_DUNGEON_PVP_TOWER}},
    .make = []() -> std::shared_ptr<common_lib::stage::stage_abstract> { return stage_dungeon_pvp_tower::create(); })

const char* stage_dungeon_pvp_tower::make_monster_error() const { return dungeon_pvp_tower_enum::MAKE_MONSTER_ERROR; }

}  // namespace vesk::stages::dungeon_pvp_tower
