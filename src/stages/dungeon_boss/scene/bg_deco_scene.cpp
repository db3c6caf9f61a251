#include "stages/dungeon_boss/scene/bg_deco_scene.h"

#include "logic/game/game_etc_manager.h"
#include "platform/display/image.h"
#include "platform/display/texture.h"
#include "stages/ingame_abstract/bg_deco/bg_deco_list.h"

namespace vesk::stages::dungeon_boss::scene {

bg_deco_scene::bg_deco_scene() = default;
bg_deco_scene::~bg_deco_scene() = default;

void bg_deco_scene::build() {
  set_touchable(false);
  bg_deco_ = ingame_abstract::bg_deco::bg_deco_list::create();
  add_child(bg_deco_);
  particle_ = platform::display_object_container::create();
  add_child(particle_);
}

bool bg_deco_scene::init_light(const std::shared_ptr<platform::texture>& in_texture) {
  if (!in_texture || light_) return false;
  light_ = platform::image::create(in_texture);
  light_->set_x(LIGHT_X);
  light_->set_y(0);
  add_child(light_);
  return true;
}

bool bg_deco_scene::reset() {
  if (!bg_deco_) return false;
  bg_deco_->reset();
  (void)logic::game::game_etc_manager::getInstance().dispatch_bg_particle_reset(particle_, false);
  return true;
}

void bg_deco_scene::dispose() {
  bg_deco_ = platform::dispose(bg_deco_);
  particle_ = platform::dispose(particle_);
  light_ = platform::dispose(light_);
  layer_abstract::dispose();
}

}  // namespace vesk::stages::dungeon_boss::scene
