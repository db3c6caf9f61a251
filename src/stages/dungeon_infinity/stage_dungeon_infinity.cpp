/*
 * Registers the infinity dungeon as a stage kind and gives it its own brain and controller. The
 * registry entry makes the stage through create, and init_parts supplies the two parts that are
 * particular to this dungeon.
 */
#include "stages/dungeon_infinity/stage_dungeon_infinity.h"

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_kind_registry.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"
#include "stages/dungeon_infinity/brain.h"
#include "stages/dungeon_infinity/controller.h"
#include "stages/dungeon_infinity/game_data.h"

namespace vesk::stages::dungeon_infinity {

// The stage kind: its id with its game type, group and traits, its dungeon record and its maker.
VESK_STAGE_KIND(
    ID_DUNGEON_INFINITY, .game_type = logic::game::game_enum::GAME_TYPE_DUNGEON_INFINITY,
    .group = common_lib::stage::stage_group::normal, .level_up = common_lib::stage::stage_level_up_rule::always,
    .record = {.name_key = &logic::lang::lang_enum::BASIC_DUNGEON, .default_stage = 0, .order = 20},
    .make = []() -> std::shared_ptr<common_lib::stage::stage_abstract> { return stage_dungeon_infinity::create(); })

dungeon_infinity::brain* stage_dungeon_infinity::brain() const { return brain_as<dungeon_infinity::brain>(); }

// The header only forward-declares the data class, so this cast is defined here, where the type is
// complete.
dungeon_infinity::game_data* stage_dungeon_infinity::game_data() const {
  return game_data_as<dungeon_infinity::game_data>();
}

// Both constructors take this stage, the brain as the owner of its states.
void stage_dungeon_infinity::init_parts() { make_parts<dungeon_infinity::brain, dungeon_infinity::controller>(this); }

}  // namespace vesk::stages::dungeon_infinity
