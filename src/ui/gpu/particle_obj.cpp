/*
 * Wraps a particle emitter that arrives asynchronously. create wires two weak callbacks, one for
 * reaching the stage and one for the loader's answer; the first starts the load and the second
 * fills ps_, which stays null until then. Until ps_ is set the tuning setters do nothing and the
 * getters answer a fixed default, so callers tune after EVENT_LOADED. is_playing_ is the state
 * that show, stop and on_complete share: it is set when the emitter starts and joins the main
 * juggler, and it lets one stop call succeed per start.
 */
#include "ui/gpu/particle_obj.h"

#include <algorithm>
#include <cmath>

#include "common_lib/file_loader/particle/particle_loader.h"
#include "platform/core/weak_call.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/display_events.h"
#include "platform/display/particle/particle_system.h"

namespace vesk::ui::gpu {

using common_lib::file_loader::particle::particle_loader;

std::shared_ptr<particle_obj> particle_obj::create(const std::string& in_path, const std::string& in_file_name, double,
                                                   double) {
  auto obj = platform::make_node<particle_obj>(in_path, in_file_name);
  std::weak_ptr<particle_obj> weak = obj;
  // The id is kept so that on_added_to_stage can remove this listener. The capture is weak because
  // a strong one, stored in the node's own listener, would keep the node alive for good.
  obj->added_listener_ =
      obj->add_event_listener(platform::display_events::ADDED_TO_STAGE, [weak](const platform::common_event&) {
        if (auto self = weak.lock()) self->on_added_to_stage();
      });
  // A weak handle: the loader may answer after the sprite is gone.
  obj->load_callback_ = common_lib::file_loader::make_callback<void(const std::string&,
                                                                    const std::shared_ptr<platform::particle_system>&)>(
      [weak](const std::string&, const std::shared_ptr<platform::particle_system>& in_system) {
        if (auto self = weak.lock()) self->on_loaded(in_system);
      });
  return obj;
}

particle_obj::particle_obj(const std::string& in_path, const std::string& in_file_name)
    : full_path_(in_path + in_file_name) {
  set_touchable(false);
}

particle_obj::~particle_obj() = default;

void particle_obj::on_added_to_stage() {
  // Removing the listener first makes the load a one-time step: leaving the stage and coming back
  // does not ask the loader again.
  remove_event_listener(added_listener_);
  added_listener_ = 0;
  if (full_path_.empty()) return;
  particle_loader::getInstance().load(full_path_ + ".pex", full_path_ + ".png", load_callback_);
}

void particle_obj::on_loaded(const std::shared_ptr<platform::particle_system>& in_system) {
  if (!in_system || is_disposed()) return;
  // A further answer refreshes this base value and announces EVENT_LOADED again, but the first
  // emitter stays in ps_ and gets no second listener or parent.
  life_span_ = in_system->lifespan();
  if (!ps_) {
    ps_ = in_system;
    std::weak_ptr<display_object> weak = weak_from_this();
    complete_listener_ =
        platform::listen(*ps_, platform::display_events::COMPLETE,
                         platform::weak_call(weak, [this](auto&, const platform::common_event&) { on_complete(); }));
    add_child(ps_);
  }
  dispatch_event_with(EVENT_LOADED);
}

void particle_obj::show(double in_duration) {
  // Called before loading, this only makes the node visible; on_loaded does not start the emitter,
  // so show has to be called again. While playing, a repeated call does not restart it or apply
  // the new duration.
  if (ps_ && !is_playing_) {
    // The largest number means endless.
    ps_->start(in_duration >= std::numeric_limits<double>::max() ? std::numeric_limits<double>::infinity()
                                                                 : in_duration);
    platform::juggler::main().add(std::static_pointer_cast<platform::animatable>(ps_));
    is_playing_ = true;
  }
  set_visible(true);
}

void particle_obj::hide() {
  stop(true);
  set_visible(false);
}

bool particle_obj::stop(bool in_force) {
  if (!is_playing_ || !ps_) return false;
  // Cleared before the emitter is told to stop, so a COMPLETE event raised during that call would
  // find stop answering false and would not be announced from here.
  is_playing_ = false;
  ps_->stop(in_force);
  if (in_force) platform::juggler::main().remove(ps_.get());
  return true;
}

void particle_obj::on_complete() {
  // stop answers true only if the effect was still marked as playing, so an emitter finishing
  // after an explicit stop sends no EVENT_COMPLETE.
  if (stop(true)) dispatch_event_with(EVENT_COMPLETE);
}

bool particle_obj::set_life_span(double in_factor) {
  if (!ps_ || life_span_ < 0) return false;
  // The factor applies to the loaded life span, not the current one, so calls do not compound:
  // with 2 loaded, 1.5 gives 3 and a later 0.5 gives 1. A negative life_span_ means nothing is
  // loaded.
  ps_->set_lifespan(static_cast<float>(life_span_ * in_factor));
  return true;
}

double particle_obj::emitter_x() const { return ps_ ? ps_->emitter_x() : -1; }
void particle_obj::set_emitter_x(double in_v) {
  if (ps_) ps_->set_emitter_x(static_cast<float>(in_v));
}
double particle_obj::emitter_y() const { return ps_ ? ps_->emitter_y() : -1; }
void particle_obj::set_emitter_y(double in_v) {
  if (ps_) ps_->set_emitter_y(static_cast<float>(in_v));
}
double particle_obj::emitter_x_variance() const { return ps_ ? ps_->emitter_x_variance() : 0; }
void particle_obj::set_emitter_x_variance(double in_v) {
  if (ps_) ps_->set_emitter_x_variance(static_cast<float>(in_v));
}
double particle_obj::emitter_y_variance() const { return ps_ ? ps_->emitter_y_variance() : 0; }
void particle_obj::set_emitter_y_variance(double in_v) {
  if (ps_) ps_->set_emitter_y_variance(static_cast<float>(in_v));
}
double particle_obj::start_size() const { return ps_ ? ps_->config().start_size : 0; }
void particle_obj::set_start_size(double in_v) {
  if (ps_) ps_->config().start_size = static_cast<float>(in_v);
}
double particle_obj::end_size() const { return ps_ ? ps_->config().finish_size : 0; }
void particle_obj::set_end_size(double in_v) {
  if (ps_) ps_->config().finish_size = static_cast<float>(in_v);
}

uint32_t particle_obj::start_color() const {
  if (!ps_) return 0;
  const auto& c = ps_->config().start_color;
  // Clamping keeps a channel within 8 bits, so it cannot spill into its neighbour when shifted.
  // For example 0.5 becomes 127.5, rounds to 128 and is packed as 0x80.
  auto channel = [](float in_v) { return static_cast<uint32_t>(std::lround(std::clamp(in_v, 0.0f, 1.0f) * 255)); };
  return channel(c.a) << 24 | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

void particle_obj::set_start_color(uint32_t in_argb) {
  if (!ps_) return;
  auto& c = ps_->config().start_color;
  // Dividing by 255 mirrors the rounding in start_color, so a colour set here reads back
  // unchanged: 0x80 is stored as about 0.502 and comes back as 128.
  c.a = ((in_argb >> 24) & 0xFF) / 255.0f;
  c.r = ((in_argb >> 16) & 0xFF) / 255.0f;
  c.g = ((in_argb >> 8) & 0xFF) / 255.0f;
  c.b = (in_argb & 0xFF) / 255.0f;
}

void particle_obj::set_speed(double in_v) {
  if (ps_) ps_->config().speed = static_cast<float>(in_v);
}
void particle_obj::set_speed_variance(double in_v) {
  if (ps_) ps_->config().speed_variance = static_cast<float>(in_v);
}

void particle_obj::dispose() {
  if (is_disposed()) return;
  // The pending load is withdrawn first; on_loaded also checks is_disposed in case an answer still
  // gets through.
  particle_loader::getInstance().reset_callback(load_callback_);
  stop(true);
  if (ps_) {
    // The listener goes before the emitter it listens to, so disposing the emitter cannot call
    // back into on_complete.
    complete_listener_.reset();
    ps_->dispose();
    ps_.reset();
  }
  // With an empty path, a later arrival on the stage returns before it reaches the loader.
  full_path_.clear();
  life_span_ = -1;
  display_object_container::dispose();
}

}  // namespace vesk::ui::gpu
