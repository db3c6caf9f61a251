/*
 * Makes the skill background the first time the layer enters the display tree, closes it to
 * touches and disposes it ahead of the base container.
 */
#include "stages/ingame_abstract/scene/deco_btm_scene.h"

#include "obj/effect/ui/skill_bg_effect/skill_bg_effect.h"

namespace vesk::stages::ingame_abstract::scene {

deco_btm_scene::~deco_btm_scene() = default;

void deco_btm_scene::build() {
  skill_bg_effect_ = obj::effect::ui::skill_bg_effect::skill_bg_effect::create();
  skill_bg_effect_->set_touchable(false);
  add_child(skill_bg_effect_);
}

void deco_btm_scene::dispose() {
  skill_bg_effect_ = platform::dispose(skill_bg_effect_);
  layer_abstract::dispose();
}

}  // namespace vesk::stages::ingame_abstract::scene
