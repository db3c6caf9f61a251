/*
 * Registers the four expedition stage kinds and assembles the stage they share. Each kind's maker
 * creates the same class, so the rooms differ only in their registered data, such as entry levels
 * of 100, 300, 500 and 2000, and in code that checks the current stage id. The constructor hands
 * the common traits to the dungeon base: no background scrolling, the expedition clock, the
 * background and decoration layers and the buff doll. The overrides then supply the brain,
 * controller, UI layer and decoration layer, and the typed accessors give these back as their
 * expedition classes.
 */
#include "stages/dungeon_expedition/stage_dungeon_expedition.h"

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_kind_registry.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"
#include "stages/dungeon_expedition/brain.h"
#include "stages/dungeon_expedition/controller.h"
#include "stages/dungeon_expedition/game_data.h"
#include "stages/dungeon_expedition/scene/bg_deco_scene.h"
#include "stages/dungeon_expedition/scene/ui_scene.h"
#include "stages/ingame_abstract/bg/bg_enum.h"
#include "stages/ingame_abstract/bg_deco/bg_deco_enum.h"
#include "stages/ingame_abstract/bg_particle/bg_particle_enum.h"

namespace vesk::stages::dungeon_expedition {

// The stage kind: four ids, one object of this class each, with their game types, group and traits,
// their dungeon records, their scenery and their maker. Each expedition has its own background;
// the cursed door alone has a decoration (its light), and the slime rooms have no weather while
// the cursed door and the golem room draw theirs on each visit.
VESK_STAGE_KIND(
    ID_DUNGEON_EXPEDITION_SLIME_GOLD_ROOM,
    .game_type = logic::game::game_enum::GAME_TYPE_DUNGEON_EXPEDITION_SLIME_GOLD_ROOM,
    .group = common_lib::stage::stage_group::expedition, .hero_use = false,
    .record = {.name_key = &logic::lang::lang_enum::DUNGEON_SLIME_GOLD_ROOM,
               .party_slots = 5,
               .enter_lv = 100,
               .order = 120},
    .scenery = {.bg_type = static_cast<int>(ingame_abstract::bg::bg_enum::TYPE_EXPEDITION_SLIME_GOLD_ROOM),
                .bg_particle_type = static_cast<int>(ingame_abstract::bg_particle::bg_particle_enum::TYPE_NONE)},
    .make = []() -> std::shared_ptr<common_lib::stage::stage_abstract> { return stage_dungeon_expedition::create(); })
VESK_STAGE_KIND(
    ID_DUNGEON_EXPEDITION_SLIME_CAVE, .game_type = logic::game::game_enum::GAME_TYPE_DUNGEON_EXPEDITION_SLIME_CAVE,
    .group = common_lib::stage::stage_group::expedition, .hero_use = false,
    .record = {.name_key = &logic::lang::lang_enum::DUNGEON_SLIME_CAVE,
               .party_slots = 5,
               .enter_lv = 300,
               .order = 130},
    .scenery = {.bg_type = static_cast<int>(ingame_abstract::bg::bg_enum::TYPE_EXPEDITION_SLIME_CAVE),
                .bg_particle_type = static_cast<int>(ingame_abstract::bg_particle::bg_particle_enum::TYPE_NONE)},
    .make = []() -> std::shared_ptr<common_lib::stage::stage_abstract> { return stage_dungeon_expedition::create(); })
VESK_STAGE_KIND(
    ID_DUNGEON_EXPEDITION_CURSED_DOOR, .game_type = logic::game::game_enum::GAME_TYPE_DUNGEON_EXPEDITION_CURSED_DOOR,
    .group = common_lib::stage::stage_group::expedition, .hero_use = false,
    .record = {.name_key = &logic::lang::lang_enum::DUNGEON_CURSED_DOOR,
               .party_slots = 5,
               .enter_lv = 500,
               .order = 140},
    .scenery = {.bg_type = static_cast<int>(ingame_abstract::bg::bg_enum::TYPE_EXPEDITION_CURSED_DOOR),
                .bg_deco_type = static_cast<int>(ingame_abstract::bg_deco::bg_deco_enum::TYPE_CURSED_DOOR)},
    .make = []() -> std::shared_ptr<common_lib::stage::stage_abstract> { return stage_dungeon_expedition::create(); })
VESK_STAGE_KIND(
    ID_DUNGEON_EXPEDITION_GOLEM_ROOM, .game_type = logic::game::game_enum::GAME_TYPE_DUNGEON_EXPEDITION_GOLEM_ROOM,
    .group = common_lib::stage::stage_group::expedition, .hero_use = false,
    .record = {.name_key = &logic::lang::lang_enum::DUNGEON_GOLEM_ROOM,
               .party_slots = 5,
               .enter_lv = 2000,
               .order = 150},
    .scenery = {.bg_type = static_cast<int>(ingame_abstract::bg::bg_enum::TYPE_EXPEDITION_GOLEM_ROOM)},
    .make = []() -> std::shared_ptr<common_lib::stage::stage_abstract> { return stage_dungeon_expedition::create(); })

stage_dungeon_expedition::stage_dungeon_expedition()
    : stage_dungeon_abstract("stage_dungeon_expedition", {.sky_pos_y_min = 280,
                                                          .ground_pos_y_min = 450,
                                                          .scrolls_bg = false,
                                                          .clock = expedition_clock::start,
                                                          .layers = {.bg = true, .deco = true},
                                                          .buff_doll = true}) {}

// The type asked for here must stay the brain type given to make_parts() in init_parts(); change
// both together.
dungeon_expedition::brain* stage_dungeon_expedition::brain() const { return brain_as<dungeon_expedition::brain>(); }

// Gives the run data as the expedition's own class, the one that holds the run to a single act and
// a single enemy. No data is made here, so the result is only as good as what the base holds at
// the time of the call.
dungeon_expedition::game_data* stage_dungeon_expedition::game_data() const {
  return game_data_as<dungeon_expedition::game_data>();
}

// Pairs with make_ui_layer(), which makes a scene::ui_scene. Callers use it to reach members the
// abstract UI layer does not have, such as result_clear().
scene::ui_scene* stage_dungeon_expedition::expedition_ui_scene() const { return ui_layer_as<scene::ui_scene>(); }

// Only the two types are chosen here; the base template does the making. The controller takes the
// stage in its constructor and reaches the brain, the run data and the scene through it.
void stage_dungeon_expedition::init_parts() {
  make_parts<dungeon_expedition::brain, dungeon_expedition::controller>(this);
}

// Returns the new layer without adding it to the stage or keeping a pointer to it; placing it is
// left to the caller.
std::shared_ptr<ingame_abstract::scene::ui_scene_abstract> stage_dungeon_expedition::make_ui_layer() {
  return scene::ui_scene::create();
}

// Called with one layer at a time. Only the decoration layer is replaced, because it carries the
// light, the sparkle and the cursed door's decoration.
void stage_dungeon_expedition::init_layer(layer in_place) {
  if (in_place == layer::bg_deco) {
    place(in_place, scene::bg_deco_scene::create());
  } else {
    // All other layers must be passed on; without this call the stage would lack whatever the
    // dungeon base builds for them.
    stage_dungeon_abstract::init_layer(in_place);
  }
}

// Reads back the same slot that init_layer() fills. Slot and type must match the place() call
// there, so a new decoration scene class has to be changed in both methods.
scene::bg_deco_scene* stage_dungeon_expedition::expedition_bg_deco_scene() const {
  return placed<scene::bg_deco_scene>(layer::bg_deco);
}

}  // namespace vesk::stages::dungeon_expedition
