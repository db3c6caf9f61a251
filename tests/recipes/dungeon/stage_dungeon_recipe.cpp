#include "recipes/dungeon/stage_dungeon_recipe.h"

#include "common_lib/stage/stage_kind_registry.h"
#include "logic/lang/lang_enum.h"
#include "recipes/dungeon/brain.h"
#include "recipes/dungeon/controller.h"
#include "recipes/recipe_ids.h"
#include "stages/ingame_abstract/game_ui/hud/hud_btm_abstract.h"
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

namespace {

// The stage's battle bar: the pause menu's, the way out's and the sleep screen's buttons of the
// bar's base, which the bar joins as it makes them. The main dungeons' bar would ask for their
// character bar too (its level-up buttons act on it).
class recipe_dungeon_bar : public stages::ingame_abstract::game_ui::hud::hud_btm_abstract {
 public:
  recipe_dungeon_bar() = default;

 protected:
  void init() override {
    init_btn_option();
    init_btn_back();
    init_btn_sleep();
  }
};

// The stage's UI layer: the base's layer holding that bar, which it shows and hides with the
// rest of the layer (set_visible_ui).
class recipe_dungeon_ui_scene : public stages::ingame_abstract::scene::ui_scene_abstract {
 public:
  recipe_dungeon_ui_scene() = default;

 protected:
  void init() override {
    hud_btm_ = platform::make_node<recipe_dungeon_bar>();
    add_child(hud_btm_);
  }
};

}  // namespace

std::shared_ptr<stages::ingame_abstract::scene::ui_scene_abstract> stage_dungeon_recipe::make_ui_layer() {
  return platform::make_node<recipe_dungeon_ui_scene>();
}

void stage_dungeon_recipe::init_parts() { make_parts<dungeon::brain, dungeon::controller>(this); }

}  // namespace vesk::test::recipes::dungeon
