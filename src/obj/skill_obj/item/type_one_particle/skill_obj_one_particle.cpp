/*
 * Runs a skill's show through one particle emitter. init builds the emitter and waits for its
 * loaded event, which calls the derived kind's set_pos and then do_process; a kind can then use
 * show_effect and effect_after, whose wait ends in do_effect. The wait before the effect and the
 * wait before completion both go through timeout_obj_, so dropping it in dispose ends either one.
 */
#include "obj/skill_obj/item/type_one_particle/skill_obj_one_particle.h"

#include "conf.h"
#include "logic/game/save_data.h"
#include "obj/unit/skill_record/skill_data.h"
#include "ui/gpu/particle_obj.h"

namespace vesk::obj::skill_obj::item::type_one_particle {

skill_obj_one_particle::skill_obj_one_particle(row_ptr in_data, skill_obj_ptr in_obj_data,
                                               const std::shared_ptr<platform::display_object_container>& in_container)
    : skill_obj_abstract(std::move(in_data), std::move(in_obj_data)), container_(in_container) {}

void skill_obj_one_particle::init() {
  auto container = container_.lock();
  if (!container || !data_) return;
  timeout_obj_ = std::make_unique<::vesk::logic::util::timeout_obj>();
  const std::string& file = data_->obj_filename();
  particle_obj_ = ui::gpu::particle_obj::create(conf::cdnurl() + "particle/" + file + "/", file);
  auto weak = weak_self<skill_obj_one_particle>();
  // The emitter holds this listener and this object holds the emitter, so the capture is weak to
  // avoid an ownership cycle. It is in place before add_child lets the load begin.
  particle_obj_->hold(::vesk::platform::listen(
      *particle_obj_, ui::gpu::particle_obj::EVENT_LOADED, [weak](const platform::common_event&) {
        auto self = weak.lock();
        if (!self || self->is_disposed()) return;
        self->particle_obj_->remove_event_listeners(ui::gpu::particle_obj::EVENT_LOADED);
        self->set_pos();
        self->do_process();
      }));
  container->add_child(particle_obj_);
}

bool skill_obj_one_particle::show_effect() {
  if (!particle_obj_ || !::vesk::logic::game::save_data::getInstance().use_game_effect()) return false;
  particle_obj_->show();
  return true;
}

void skill_obj_one_particle::effect_after(double in_ms) {
  if (!timeout_obj_) return;
  timeout_obj_->set_timeout([this] { do_effect(); }, scaled(in_ms));
}

bool skill_obj_one_particle::do_effect() {
  // A repeated call ends here, so completion is not scheduled twice.
  if (!skill_obj_abstract::do_effect()) return false;
  if (particle_obj_) particle_obj_->stop(false);
  // This wait is not game-speed scaled. If no timer can be set, completion goes out at once so
  // that the object does not linger.
  if (!timeout_obj_ || !timeout_obj_->set_timeout([this] { dispatch_complete(); }, COMPLETE_MS)) dispatch_complete();
  return true;
}

void skill_obj_one_particle::dispose() {
  container_.reset();
  if (particle_obj_) {
    particle_obj_->remove_event_listeners();
    particle_obj_->remove_from_parent(true);
    particle_obj_.reset();
  }
  timeout_obj_.reset();
  skill_obj_abstract::dispose();
}

}  // namespace vesk::obj::skill_obj::item::type_one_particle
