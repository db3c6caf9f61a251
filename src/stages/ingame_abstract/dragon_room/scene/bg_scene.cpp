/*
 * Makes the background list in build, closed to touch, and returns it to its battle look in reset.
 */
#include "stages/ingame_abstract/dragon_room/scene/bg_scene.h"

#include "stages/ingame_abstract/bg/bg_list.h"

namespace vesk::stages::ingame_abstract::dragon_room::scene {

bg_scene::~bg_scene() = default;

void bg_scene::build() {
  bg_ = ingame_abstract::bg::bg_list::create();
  bg_->set_touchable(false);
  add_child(bg_);
}

bool bg_scene::reset() {
  if (!bg_) return false;
  bg_->reset();
  // The start brightness goes in before the animation, so the breathing sets out from it.
  bg_->set_bright(BATTLE_BRIGHT_START);
  bg_->ani_battle();
  return true;
}

void bg_scene::dispose() {
  bg_ = platform::dispose(bg_);
  layer_abstract::dispose();
}

}  // namespace vesk::stages::ingame_abstract::dragon_room::scene
