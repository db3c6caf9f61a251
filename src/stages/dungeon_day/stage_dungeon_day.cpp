#include "stages/dungeon_day/stage_dungeon_day.h"

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_kind_registry.h"

namespace vesk::stages::dungeon_day {

// The stage kind: its id, a dungeon without a game type or a record of its own, and its maker.
VESK_STAGE_KIND(
    ID_DUNGEON_DAY, .group = common_lib::stage::stage_group::dungeon,
    .make = []() -> std::shared_ptr<common_lib::stage::stage_abstract> { return stage_dungeon_day::create(); })

}  // namespace vesk::stages::dungeon_day
