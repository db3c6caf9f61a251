/*
 * Registers the time attack as a stage kind and puts its stage together from a brain, a controller
 * and a UI layer. In each battle frame the battle state first adds the elapsed time to the run
 * data and then calls update_game, so the remaining time on the bar already includes that frame.
 * The typed accessors can give null, which the update methods answer with false.
 */
#include "stages/dungeon_time_attack/stage_dungeon_time_attack.h"

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_kind_registry.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"
#include "stages/dungeon_time_attack/brain.h"
#include "stages/dungeon_time_attack/controller.h"
#include "stages/dungeon_time_attack/game_data.h"
#include "stages/dungeon_time_attack/game_ui/hud/hud_btm.h"
#include "stages/dungeon_time_attack/scene/ui_scene.h"
#include "stages/ingame_abstract/controller_abstract.h"

namespace vesk::stages::dungeon_time_attack {

// The stage kind: its id with its game type, group and traits, its dungeon record and its maker.
VESK_STAGE_KIND(
    ID_DUNGEON_TIME_ATTACK, .game_type = logic::game::game_enum::GAME_TYPE_DUNGEON_TIME_ATTACK,
    .group = common_lib::stage::stage_group::dungeon, .hero_use = false,
    .camera = common_lib::stage::stage_camera_mode::enemy_stand,
    .record = {.name_key = &logic::lang::lang_enum::DUNGEON_TIME_ATTACK, .party_slots = 6, .enter_lv = 1, .order = 90},
    .make = []() -> std::shared_ptr<common_lib::stage::stage_abstract> { return stage_dungeon_time_attack::create(); })

namespace {

// The camera of this stage runs on twice the frame time.
constexpr double LAND_TIME_FACTOR = 2;

}  // namespace

// The buff doll is made, but this stage never asks it to appear.
stage_dungeon_time_attack::stage_dungeon_time_attack()
    : stage_dungeon_abstract("stage_dungeon_time_attack",
                             {.layers = {.bg = true, .bg_deco = true, .bg_effect = true, .field = true, .deco = true},
                              .buff_doll = true}) {}

stage_dungeon_time_attack::~stage_dungeon_time_attack() = default;

dungeon_time_attack::brain* stage_dungeon_time_attack::brain() const { return brain_as<dungeon_time_attack::brain>(); }

dungeon_time_attack::game_data* stage_dungeon_time_attack::game_data() const {
  return game_data_as<dungeon_time_attack::game_data>();
}

scene::ui_scene* stage_dungeon_time_attack::ui_scene() const { return ui_layer_as<scene::ui_scene>(); }

void stage_dungeon_time_attack::init_parts() {
  make_parts<dungeon_time_attack::brain, dungeon_time_attack::controller>(this);
}

std::shared_ptr<ingame_abstract::scene::ui_scene_abstract> stage_dungeon_time_attack::make_ui_layer() {
  return scene::ui_scene::create();
}

bool stage_dungeon_time_attack::update_game(double in_elapsed, bool in_need_update_cooltime) {
  // When the base refuses the frame, the time text and the camera stand still as well.
  if (!stage_dungeon_abstract::update_game(in_elapsed, in_need_update_cooltime)) return false;
  update_time();
  // A frame of 0.016 s moves the camera as if 0.032 s had passed.
  if (auto* c = controller()) c->update_land(LAND_TIME_FACTOR * in_elapsed, false);
  return true;
}

bool stage_dungeon_time_attack::update_time() {
  auto* data = game_data();
  auto* layer = ui_scene();
  auto* hud = layer ? layer->hud_btm_time_attack() : nullptr;
  // On the frame that runs past the limit the value drops below zero: 299.99 s used plus 0.02
  // leaves -0.01, which falls under the empty text for less than 1 s.
  return data && hud && hud->set_remain_time(data->remain_time());
}

// This is not part of the frame, unlike the time. The intro run calls it on entry and the battle
// state after a won act; other code that changes the act has to call it too, or the bar keeps the
// old distance.
bool stage_dungeon_time_attack::update_distance() {
  auto* data = game_data();
  auto* layer = ui_scene();
  auto* hud = layer ? layer->hud_btm_time_attack() : nullptr;
  return data && hud && hud->set_distance(data->act());
}

}  // namespace vesk::stages::dungeon_time_attack
