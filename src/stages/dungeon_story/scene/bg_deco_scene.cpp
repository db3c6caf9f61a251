/*
 * Stacks the sky decoration, the weather container and a particle light that exists only at high
 * stages. build makes the first two; each reset then makes, shows again or drops the light by the
 * current stage. The light loads on its own time, so its emitter setup and first show wait for the
 * loaded event.
 */
#include "stages/dungeon_story/scene/bg_deco_scene.h"

#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "logic/enums.h"
#include "logic/game/game_etc_manager.h"
#include "obj/effect/logic/effect_enum.h"
#include "obj/effect/logic/effect_info_manager.h"
#include "obj/effect/logic/info/particle/effect_base_info_particle.h"
#include "stages/dungeon_story/bg_deco/bg_deco_list.h"
#include "ui/gpu/particle_obj.h"

namespace vesk::stages::dungeon_story::scene {

bg_deco_scene::~bg_deco_scene() = default;

void bg_deco_scene::build() {
  set_touchable(false);
  bg_deco_ = bg_deco::bg_deco_list::create();
  add_child(bg_deco_);
  particle_ = platform::display_object_container::create();
  add_child(particle_);
}

bool bg_deco_scene::reset() {
  if (!bg_deco_) return false;
  bg_deco_->reset();
  reset_light();
  (void)logic::game::game_etc_manager::getInstance().dispatch_bg_particle_reset(particle_, false);
  return true;
}

void bg_deco_scene::reset_light() {
  const int stage = contents::dungeon::logic::dungeon_info_manager::getInstance().get_current_stage();
  if (stage < DEVILDOM_STAGE_MIN) {
    // The listener goes before the light, so a load still under way no longer calls back into this
    // layer.
    light_loaded_.reset();
    light_ = platform::dispose(light_);
    return;
  }
  if (!light_) {
    make_light();
    return;
  }
  light_->set_visible(true);
  // A light still loading is left alone, since on_light_loaded shows it; one already playing is
  // not started again.
  if (light_->is_loaded() && !light_->is_playing()) light_->show();
}

void bg_deco_scene::make_light() {
  auto base = std::dynamic_pointer_cast<obj::effect::logic::info::particle::effect_base_info_particle>(
      obj::effect::logic::effect_info_manager::getInstance().get_base_item(
          obj::effect::logic::effect_enum::BASE_TYPE_DEVILDOM_LIGHT));
  // Without the effect's base record there is no light, and the next reset tries again.
  if (!base) return;
  light_ = ui::gpu::particle_obj::create(base->path(), base->filename());
  light_loaded_ = platform::listen(*light_, ui::gpu::particle_obj::EVENT_LOADED,
                                   [this](const platform::common_event&) { on_light_loaded(); });
  add_child(light_);
}

void bg_deco_scene::on_light_loaded() {
  // One load needs one call, so the listener ends itself here.
  light_loaded_.reset();
  if (!light_) return;
  light_->set_emitter_x(0);
  light_->set_emitter_x_variance(logic::enums::WIDTH);
  light_->set_emitter_y(0);
  light_->set_emitter_y_variance(LIGHT_HEIGHT);
  light_->show();
}

// Children go before the base layer; the members are replaced by what platform::dispose returns,
// and reset relies on bg_deco_ being null to refuse.
void bg_deco_scene::dispose() {
  light_loaded_.reset();
  light_ = platform::dispose(light_);
  bg_deco_ = platform::dispose(bg_deco_);
  particle_ = platform::dispose(particle_);
  layer_abstract::dispose();
}

}  // namespace vesk::stages::dungeon_story::scene
