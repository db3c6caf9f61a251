/*
 * Registers the trial as a stage kind and fits the shared dragon-room stage with the trial's own
 * parts. The registered maker calls create(); the overrides then supply the brain and controller,
 * the HUD and the decoration layer. The getters hand those parts back under their trial types, so
 * the types asked for there must match the ones created here.
 */
#include "stages/dungeon_trial/stage_dungeon_trial.h"

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_kind_registry.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"
#include "stages/dungeon_trial/bg_deco/bg_deco_list.h"
#include "stages/dungeon_trial/brain.h"
#include "stages/dungeon_trial/controller.h"
#include "stages/dungeon_trial/game_data.h"
#include "stages/dungeon_trial/scene/bg_deco_scene.h"
#include "stages/dungeon_trial/scene/ui_scene.h"
#include "stages/ingame_abstract/bg_deco/bg_deco_list_abstract.h"

namespace vesk::stages::dungeon_trial {

// The stage kind: its id with its game type, group and traits, its dungeon record and its maker.
VESK_STAGE_KIND(
    ID_DUNGEON_TRIAL, .game_type = logic::game::game_enum::GAME_TYPE_DUNGEON_TRIAL,
    .group = common_lib::stage::stage_group::story,
    .party = common_lib::stage::stage_party_rule::lobby_party_on_first_stage,
    .level_up = common_lib::stage::stage_level_up_rule::first_stage,
    .record = {.name_key = &logic::lang::lang_enum::TRIAL_ROOM, .party_slots = 5, .order = 40},
    .make = []() -> std::shared_ptr<common_lib::stage::stage_abstract> { return stage_dungeon_trial::create(); })

stage_dungeon_trial::stage_dungeon_trial()
    : stage_dragon_room_abstract("stage_dungeon_trial", SKY_POS_Y_MIN, GROUND_POS_Y_MIN) {}
stage_dungeon_trial::~stage_dungeon_trial() = default;

// The namespace is spelled out because inside this class the plain name brain means the getter,
// not the type.
void stage_dungeon_trial::init_parts() { make_parts<dungeon_trial::brain, dungeon_trial::controller>(this); }

std::shared_ptr<ingame_abstract::scene::ui_scene_abstract> stage_dungeon_trial::make_ui_layer() {
  return scene::ui_scene::create();
}

void stage_dungeon_trial::init_layer(layer in_place) {
  // Only the decoration place is filled here, and every other one goes to the dragon room's
  // version. Another layer of the trial's own would need its branch before that fallback.
  if (in_place == layer::bg_deco) {
    place(in_place, scene::bg_deco_scene::create());
  } else {
    stage_dragon_room_abstract::init_layer(in_place);
  }
}

scene::bg_deco_scene* stage_dungeon_trial::bg_deco_scene() const {
  // Looks up the same place that init_layer() fills, so a change of place or type there has to be
  // repeated here.
  return placed<scene::bg_deco_scene>(layer::bg_deco);
}

scene::ui_scene* stage_dungeon_trial::ui_scene() const { return ui_layer_as<scene::ui_scene>(); }

dungeon_trial::brain* stage_dungeon_trial::brain() const { return brain_as<dungeon_trial::brain>(); }
dungeon_trial::game_data* stage_dungeon_trial::game_data() const { return game_data_as<dungeon_trial::game_data>(); }

}  // namespace vesk::stages::dungeon_trial
