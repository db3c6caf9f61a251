/*
 * Registers the tower as a stage kind and puts its contents together. The overridden hooks load
 * the tower atlas, make the brain and controller, and supply the tower's own background, field,
 * light and UI layers, leaving other layers to the base. The accessors narrow the base's parts to
 * the tower's types; the states check them for null before use.
 */
#include "stages/dungeon_infinity_tower/stage_dungeon_infinity_tower.h"

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_kind_registry.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"
#include "platform/display/texture_atlas.h"
#include "stages/dungeon_infinity_tower/bg/bg_list.h"
#include "stages/dungeon_infinity_tower/brain.h"
#include "stages/dungeon_infinity_tower/controller.h"
#include "stages/dungeon_infinity_tower/field/field_list.h"
#include "stages/dungeon_infinity_tower/game_data.h"
#include "stages/dungeon_infinity_tower/scene/bg_scene.h"
#include "stages/dungeon_infinity_tower/scene/deco_scene.h"
#include "stages/dungeon_infinity_tower/scene/field_scene.h"
#include "stages/dungeon_infinity_tower/scene/ui_scene.h"
#include "stages/ingame_abstract/scene/scene.h"
#include "stages/ingame_abstract/scene/scene_enum.h"

namespace vesk::stages::dungeon_infinity_tower {

// The stage kind: its id with its game type, group and traits, its dungeon record and its maker.
VESK_STAGE_KIND(
    ID_DUNGEON_INFINITY_TOWER, .game_type = logic::game::game_enum::GAME_TYPE_DUNGEON_INFINITY_TOWER,
    .group = common_lib::stage::stage_group::dungeon,
    .record = {.name_key = &logic::lang::lang_enum::INFINITY_TOWER, .party_slots = 5, .enter_lv = 200, .order = 70},
    .make = []() -> std::shared_ptr<common_lib::stage::stage_abstract> {
      return stage_dungeon_infinity_tower::create();
    })

namespace {

namespace se = ingame_abstract::scene::scene_enum;

}  // namespace

stage_dungeon_infinity_tower::~stage_dungeon_infinity_tower() = default;

dungeon_infinity_tower::brain* stage_dungeon_infinity_tower::brain() const {
  return brain_as<dungeon_infinity_tower::brain>();
}

dungeon_infinity_tower::game_data* stage_dungeon_infinity_tower::game_data() const {
  return game_data_as<dungeon_infinity_tower::game_data>();
}

scene::bg_scene* stage_dungeon_infinity_tower::bg_scene() const { return placed<scene::bg_scene>(layer::bg); }
scene::ui_scene* stage_dungeon_infinity_tower::ui_scene() const { return ui_layer_as<scene::ui_scene>(); }
scene::deco_scene* stage_dungeon_infinity_tower::deco_scene() const { return placed<scene::deco_scene>(layer::deco); }

bool stage_dungeon_infinity_tower::init_atlas() {
  // The tower atlas is requested first and nothing is returned for it here; the result passed on
  // is the base's alone.
  load_dungeon_atlas(TOWER_ATLAS, TOWER_ATLAS_FOLDER);
  return stage_dungeon_abstract::init_atlas();
}

void stage_dungeon_infinity_tower::init_parts() {
  make_parts<dungeon_infinity_tower::brain, dungeon_infinity_tower::controller>(this);
}

// Returned as the abstract type; ui_scene() narrows it to the tower's class again.
std::shared_ptr<ingame_abstract::scene::ui_scene_abstract> stage_dungeon_infinity_tower::make_ui_layer() {
  return scene::ui_scene::create();
}

// Handles one place per call, and a place without a branch of its own goes on to the base.
void stage_dungeon_infinity_tower::init_layer(layer in_place) {
  if (in_place == layer::bg) {
    place(in_place, scene::bg_scene::create());
  } else if (in_place == layer::field) {
    const auto floors = scene::field_scene::create();
    // The layer is placed before init_field because SCENE_FIELD, looked up just below, is the
    // place it fills.
    place(in_place, floors);
    // The high layer goes first. Both arguments have the same pointer type, so swapping them would
    // still compile but would draw the upper floors behind the characters.
    if (const auto& layers = this->scene())
      floors->init_field(layers->get_scene(se::SCENE_FIELD_HIGH), layers->get_scene(se::SCENE_FIELD));
  } else if (in_place == layer::deco) {
    if (const auto& tower_atlas = dungeon_atlas()) {
      // The result of init_light is dropped: if the atlas has no such texture, the layer stays in
      // place with only its particle holder.
      const auto light = scene::deco_scene::create();
      place(in_place, light);
      (void)light->init_light(tower_atlas->get_texture("light"));
    }
  } else {
    stage_dungeon_abstract::init_layer(in_place);
  }
}

// Null while the background layer is not placed, and also until that layer has built its list.
dungeon_infinity_tower::bg::bg_list* stage_dungeon_infinity_tower::bg_list() const {
  auto* floors = bg_scene();
  return floors ? floors->bg() : nullptr;
}
dungeon_infinity_tower::field::field_list* stage_dungeon_infinity_tower::field_list() const {
  // The layer can exist without its list, which init_field makes only after the layer has been
  // placed.
  auto* floors = placed<scene::field_scene>(layer::field);
  return floors ? floors->field() : nullptr;
}

}  // namespace vesk::stages::dungeon_infinity_tower
