/*
 * Drives one particle object through loading, sizing, delayed start and completion. build()
 * attaches the particle object and its listeners; the load event then runs on_loaded(), which
 * records the file's own sizes and colour, applies the stored settings and starts playback.
 * set_info() and show() may be called before that: their values are kept and take effect on
 * loading. hide() stops a run but keeps the object for another show(), while dispose() releases
 * it.
 */
#include "obj/effect/ui/particle_effect/particle_effect.h"

#include <algorithm>

#include "logic/battle/battle_manager.h"
#include "obj/effect/logic/info/particle/effect_base_info_particle.h"
#include "obj/effect/logic/info/particle/effect_info_particle.h"
#include "ui/gpu/particle_obj.h"

namespace vesk::obj::effect::ui::particle_effect {

std::shared_ptr<particle_effect> particle_effect::create(
    int32_t in_type, const logic::info::particle::effect_base_info_particle& in_base_info) {
  auto e = platform::make_node<particle_effect>(in_type, in_base_info);
  e->build(in_base_info);
  return e;
}

// Copies the numbers it needs, so the base info is not used again once create() has returned.
particle_effect::particle_effect(int32_t in_type, const logic::info::particle::effect_base_info_particle& in_base_info)
    : effect_abstract(in_base_info.type()),
      type_(in_type),
      duration_(in_base_info.duration()),
      x_variance_(in_base_info.emitter_x_variance()),
      y_variance_(in_base_info.emitter_y_variance()),
      max_scale_(in_base_info.max_scale()) {}

void particle_effect::build(const logic::info::particle::effect_base_info_particle& in_base_info) {
  particle_obj_ = vesk::ui::gpu::particle_obj::create(in_base_info.path(), in_base_info.filename());
  // shared_from_this() needs an existing shared owner, so this can't run in the constructor. The
  // listeners capture a weak pointer because this effect owns the particle object; a strong one
  // held there would keep both alive.
  std::weak_ptr<particle_effect> weak = std::static_pointer_cast<particle_effect>(shared_from_this());
  particle_obj_->hold(::vesk::platform::listen(*particle_obj_, vesk::ui::gpu::particle_obj::EVENT_LOADED,
                                               [weak](const platform::common_event&) {
                                                 if (auto self = weak.lock(); self && !self->is_disposed())
                                                   self->on_loaded();
                                               }));
  particle_obj_->hold(::vesk::platform::listen(*particle_obj_, vesk::ui::gpu::particle_obj::EVENT_COMPLETE,
                                               [weak](const platform::common_event&) {
                                                 // The visibility test drops a completion that
                                                 // arrives after hide().
                                                 if (auto self = weak.lock(); self && self->visible()) self->complete();
                                               }));
  add_child(particle_obj_);
}

void particle_effect::on_loaded() {
  particle_obj_->remove_event_listeners(vesk::ui::gpu::particle_obj::EVENT_LOADED);
  did_init_ = true;
  // These file values stay fixed as the reference for apply(); start_size_ and end_size_ hold the
  // scaled results.
  def_start_size_ = start_size_ = particle_obj_->start_size();
  def_end_size_ = end_size_ = particle_obj_->end_size();
  def_start_color_ = particle_obj_->start_color();
  apply();
  particle_obj_->set_emitter_x(0);
  particle_obj_->set_emitter_y(0);
  particle_obj_->set_emitter_x_variance(x_variance_);
  particle_obj_->set_emitter_y_variance(y_variance_);
  // Replays the last requested show, so a delay counts from the end of loading, not from the first
  // call.
  show(delay_);
}

bool particle_effect::set_info(const platform::display_object_container* in_parent,
                               const logic::info::particle::effect_info_particle* in_info, double in_scale_offset) {
  if (!in_parent || !in_info) return false;
  return set_info(in_parent->width(), in_info, in_scale_offset);
}

bool particle_effect::set_info(double in_parent_width, const logic::info::particle::effect_info_particle* in_info,
                               double in_scale_offset) {
  if (!in_info) return false;
  parent_width_ = in_parent_width;
  use_color_ = in_info->use_color();
  color_ = in_info->color();
  // A positive offset from the caller wins; 0 or less selects the info's own.
  scale_offset_ = in_scale_offset > 0 ? in_scale_offset : in_info->scale_offset();
  apply();
  return true;
}

// Scales from the file's values each time, so repeated calls don't compound. With sizes 40 and 20,
// parent width 100 and offset 0.8, the factor is 100 / 40 * 0.8 = 2; a maximum of 1.5 cuts it to
// 1.5, giving 60 and 30. If a size, width or offset is not positive the factor stays 1, still
// subject to the maximum.
void particle_effect::apply() {
  if (!did_init_ || !particle_obj_) return;
  const double def_size = std::max(def_start_size_, def_end_size_);
  double factor = 1;
  if (def_size > 0 && scale_offset_ > 0 && parent_width_ > 0) factor = parent_width_ / def_size * scale_offset_;
  if (max_scale_ > 0) factor = std::min(factor, max_scale_);
  start_size_ = def_start_size_ * factor;
  end_size_ = def_end_size_ * factor;
  particle_obj_->set_start_size(start_size_);
  particle_obj_->set_end_size(end_size_);
  // The mask fills the top byte: 0x3366CC becomes 0xFF3366CC. Without use_color_ the file's colour
  // is restored, which matters when a pooled effect was recoloured earlier.
  particle_obj_->set_start_color(use_color_ ? (0xFF000000u | color_) : def_start_color_);
}

bool particle_effect::set_life_span(double in_factor) {
  return particle_obj_ && particle_obj_->set_life_span(in_factor);
}

void particle_effect::show(double in_delay) {
  delay_ = in_delay;
  if (!did_init_) return;
  // A delay of 0.5 is passed on as 500. If the timeout is not accepted, playback starts at once.
  if (in_delay > 0 && timeout_obj_.set_timeout([this] { play(); }, in_delay * 1000)) return;
  play();
}

void particle_effect::play() {
  set_visible(true);
  // The game speed is read when playback starts, so each run uses the speed of that moment.
  if (duration_ > 0)
    particle_obj_->show(::vesk::logic::battle::battle_manager::getInstance().game_speed_divide(duration_));
  else
    particle_obj_->show();
}

void particle_effect::hide() {
  // Visibility goes first so that a completion raised while stopping is ignored.
  set_visible(false);
  timeout_obj_.clear_timeout();
  if (particle_obj_) particle_obj_->stop(true);
}

void particle_effect::dispose() {
  if (particle_obj_) {
    particle_obj_->remove_event_listeners();
    particle_obj_->remove_from_parent(true);
    particle_obj_.reset();
  }
  effect_abstract::dispose();
}

}  // namespace vesk::obj::effect::ui::particle_effect
