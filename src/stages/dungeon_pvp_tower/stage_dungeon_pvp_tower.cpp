#include "stages/dungeon_pvp_tower/stage_dungeon_pvp_tower.h"

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_kind_registry.h"
#include "logic/lang/lang_enum.h"
#include "stages/dungeon_pvp_tower/dungeon_pvp_tower_enum.h"

namespace vesk::stages::dungeon_pvp_tower {

// The stage kind: its id in the PvP group, without a game type of its own, its dungeon record and
// its maker.
VESK_STAGE_KIND(
    ID_DUNGEON_PVP_TOWER, .group = common_lib::stage::stage_group::pvp,
    .record = {.name_key = &logic::lang::lang_enum::PVP_TOWER, .party_slots = 6, .enter_lv = 1, .order = 110},
    .make = []() -> std::shared_ptr<common_lib::stage::stage_abstract> { return stage_dungeon_pvp_tower::create(); })

const char* stage_dungeon_pvp_tower::make_monster_error() const { return dungeon_pvp_tower_enum::MAKE_MONSTER_ERROR; }

}  // namespace vesk::stages::dungeon_pvp_tower
