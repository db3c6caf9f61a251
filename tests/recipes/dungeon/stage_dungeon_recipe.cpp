#include "recipes/dungeon/stage_dungeon_recipe.h"

#include "common_lib/stage/stage_kind_registry.h"
#include "logic/lang/lang_enum.h"
#include "recipes/dungeon/brain.h"
#include "recipes/dungeon/controller.h"
#include "recipes/recipe_ids.h"
#include "stages/ingame_abstract/scene/ui_scene_abstract.h"

namespace vesk::test::recipes::dungeon {

// The stage kind: its id with its game type, group and traits, its dungeon record and its maker.
VESK_STAGE_KIND(
    ID_DUNGEON_RECIPE, .game_type = GAME_TYPE_DUNGEON_RECIPE, .group = common_lib::stage::stage_group::dungeon,
    .hero_use = false, .party = common_lib::stage::stage_party_rule::standard,
    .camera = common_lib::stage::stage_camera_mode::enemy_stand,
    .record = {.name_key = &logic::lang::lang_enum::DUNGEON, .party_slots = 6, .enter_lv = 1, .order = 200},
    .make = []() -> std::shared_ptr<common_lib::stage::stage_abstract> { return stage_dungeon_recipe::create(); })

std::shared_ptr<stage_dungeon_recipe> stage_dungeon_recipe::create() {
  return platform::make_node<stage_dungeon_recipe>();
}

stage_dungeon_recipe::stage_dungeon_recipe() : stage_dungeon_abstract("stage_dungeon_recipe", {}) {}

std::shared_ptr<stages::ingame_abstract::scene::ui_scene_abstract> stage_dungeon_recipe::make_ui_layer() {
  return stages::ingame_abstract::scene::ui_scene_abstract::create();
}

void stage_dungeon_recipe::init_parts() { make_parts<dungeon::brain, dungeon::controller>(this); }

}  // namespace vesk::test::recipes::dungeon
