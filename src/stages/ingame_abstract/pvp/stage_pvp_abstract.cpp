/*
 * Supplies the framework's stage with the arena's own brain, controller and UI layer, and hands
 * the brain, run data and layer back under their concrete types.
 */
#include "stages/ingame_abstract/pvp/stage_pvp_abstract.h"

#include "stages/ingame_abstract/pvp/brain.h"
#include "stages/ingame_abstract/pvp/controller.h"
#include "stages/ingame_abstract/pvp/game_data.h"
#include "stages/ingame_abstract/pvp/scene/ui_scene.h"

namespace vesk::stages::ingame_abstract::pvp {

stage_pvp_abstract::~stage_pvp_abstract() = default;

pvp::brain* stage_pvp_abstract::brain() const { return brain_as<pvp::brain>(); }

pvp::game_data* stage_pvp_abstract::game_data() const { return game_data_as<pvp::game_data>(); }

scene::ui_scene* stage_pvp_abstract::ui_scene() const { return ui_layer_as<scene::ui_scene>(); }

void stage_pvp_abstract::init_parts() { make_parts<pvp::brain, pvp::controller>(this); }

std::shared_ptr<ingame_abstract::scene::ui_scene_abstract> stage_pvp_abstract::make_ui_layer() {
  return scene::ui_scene::create();
}

bool stage_pvp_abstract::reset_after_show() {
  // Without a controller the reset is refused before anything is touched.
  if (!controller()) return false;
  // Comes ahead of the base's reset, so the enemy buffs are already refreshed when that runs.
  refresh_enemy_buffs();
  return stage_dungeon_abstract::reset_after_show();
}

}  // namespace vesk::stages::ingame_abstract::pvp
