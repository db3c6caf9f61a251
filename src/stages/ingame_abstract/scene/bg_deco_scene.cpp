/*
 * Keeps one light above the decoration for stages from DEVILDOM_STAGE_MIN on: reset_over_deco
 * clears it below that stage, makes it when first needed and reuses it afterwards.
 */
#include "stages/ingame_abstract/scene/bg_deco_scene.h"

#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "obj/effect/logic/effect_enum.h"
#include "stages/ingame_abstract/util/util_screen_light.h"
#include "ui/gpu/particle_obj.h"

namespace vesk::stages::ingame_abstract::scene {

bg_deco_scene::bg_deco_scene() : light_(std::make_unique<ingame_abstract::util::util_screen_light>()) {}
bg_deco_scene::~bg_deco_scene() = default;

const std::shared_ptr<ui::gpu::particle_obj>& bg_deco_scene::devildom_light() const { return light_->light(); }

void bg_deco_scene::reset_over_deco() {
  const int stage = contents::dungeon::logic::dungeon_info_manager::getInstance().get_current_stage();
  if (stage < DEVILDOM_STAGE_MIN) {
    light_->clear();
    return;
  }
  const auto& light = light_->light();
  if (!light) {
    light_->make(obj::effect::logic::effect_enum::BASE_TYPE_DEVILDOM_LIGHT, LIGHT_HEIGHT, *this);
    return;
  }
  light->set_visible(true);
  // A light still loading is only made visible, and one already playing is not started over.
  if (light->is_loaded() && !light->is_playing()) light->show();
}

void bg_deco_scene::dispose() {
  // The light was made with this scene, so it is cleared before the base disposes the rest.
  light_->clear();
  bg_deco_scene_abstract::dispose();
}

}  // namespace vesk::stages::ingame_abstract::scene
