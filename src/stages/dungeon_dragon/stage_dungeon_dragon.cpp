/*
 * Ties the hunt's own classes to the shared dragon-room stage. The registered kind makes the
 * stage, init_parts names its brain and controller, and make_ui_layer supplies its HUD. The typed
 * getters hand those parts back under their concrete types, so the states can use what is
 * particular to the hunt without casting.
 */
#include "stages/dungeon_dragon/stage_dungeon_dragon.h"

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_kind_registry.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"
#include "stages/dungeon_dragon/brain.h"
#include "stages/dungeon_dragon/controller.h"
#include "stages/dungeon_dragon/game_data.h"
#include "stages/dungeon_dragon/scene/ui_scene.h"

namespace vesk::stages::dungeon_dragon {

// The stage kind: its id with its game type, group and traits, its dungeon record and its maker.
VESK_STAGE_KIND(
    ID_DUNGEON_DRAGON, .game_type = logic::game::game_enum::GAME_TYPE_DUNGEON_DRAGON,
    .group = common_lib::stage::stage_group::story,
    .party = common_lib::stage::stage_party_rule::lobby_party_on_first_stage,
    .level_up = common_lib::stage::stage_level_up_rule::first_stage,
    .record = {.name_key = &logic::lang::lang_enum::DRAGON_ROOM, .party_slots = 5, .order = 30},
    .make = []() -> std::shared_ptr<common_lib::stage::stage_abstract> { return stage_dungeon_dragon::create(); })

stage_dungeon_dragon::stage_dungeon_dragon()
    : stage_dragon_room_abstract("stage_dungeon_dragon", SKY_POS_Y_MIN, GROUND_POS_Y_MIN) {}
stage_dungeon_dragon::~stage_dungeon_dragon() = default;

// The run data is not named here: its type is a template argument of the brain's base class.
void stage_dungeon_dragon::init_parts() { make_parts<dungeon_dragon::brain, dungeon_dragon::controller>(this); }

// ui_scene() asks for this layer as scene::ui_scene, so the type made here and the type asked for
// there must change together.
std::shared_ptr<ingame_abstract::scene::ui_scene_abstract> stage_dungeon_dragon::make_ui_layer() {
  return scene::ui_scene::create();
}

scene::ui_scene* stage_dungeon_dragon::ui_scene() const { return ui_layer_as<scene::ui_scene>(); }

dungeon_dragon::brain* stage_dungeon_dragon::brain() const { return brain_as<dungeon_dragon::brain>(); }
dungeon_dragon::game_data* stage_dungeon_dragon::game_data() const { return game_data_as<dungeon_dragon::game_data>(); }

}  // namespace vesk::stages::dungeon_dragon
