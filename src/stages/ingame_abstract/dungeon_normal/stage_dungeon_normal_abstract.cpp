/*
 * Creates the UI layer through make_ui_scene, whose return type ensures that it is a
 * scene::ui_scene, the type ui_scene() reads it back as. A kind with its own HUD should therefore
 * override make_ui_scene and leave make_ui_layer alone.
 */
#include "stages/ingame_abstract/dungeon_normal/stage_dungeon_normal_abstract.h"

#include "stages/ingame_abstract/scene/ui_scene.h"

namespace vesk::stages::ingame_abstract::dungeon_normal {

bool stage_dungeon_normal_abstract::reset() { return bg() && stage_dungeon_abstract::reset(); }

ingame_abstract::scene::ui_scene* stage_dungeon_normal_abstract::ui_scene() const {
  return ui_layer_as<ingame_abstract::scene::ui_scene>();
}

std::shared_ptr<ingame_abstract::scene::ui_scene_abstract> stage_dungeon_normal_abstract::make_ui_layer() {
  return make_ui_scene();
}

std::shared_ptr<ingame_abstract::scene::ui_scene> stage_dungeon_normal_abstract::make_ui_scene() {
  return ingame_abstract::scene::ui_scene::create();
}

}  // namespace vesk::stages::ingame_abstract::dungeon_normal
