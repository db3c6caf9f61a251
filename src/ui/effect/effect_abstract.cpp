/*
 * Ties one colour filter to one display object and drives a number through it. Each tween step
 * goes through set_value into the overridable set_filter_value, where a subclass turns the number
 * into a matrix. Subclasses chain phases by passing the next step to tween_value as its
 * completion; the object may die first, so it is locked anew at each use.
 */
#include "ui/effect/effect_abstract.h"

#include "platform/display/anim/juggler.h"
#include "platform/display/color_matrix_filter.h"
#include "platform/display/display_object.h"

namespace vesk::ui::effect {

effect_abstract::effect_abstract(const std::shared_ptr<platform::display_object>& in_obj) : obj_(in_obj) {
  filter_ = std::make_shared<platform::color_matrix_filter>();
  if (in_obj) in_obj->set_filter(filter_);
}

effect_abstract::~effect_abstract() { kill_tween(); }

void effect_abstract::set_value(double in_value) {
  value_ = in_value;
  set_filter_value(in_value);
}

bool effect_abstract::set_filter_value(double) { return false; }

bool effect_abstract::use_filter() {
  auto obj = obj_.lock();
  if (!obj || !filter_) return false;
  if (obj->filter() != filter_) obj->set_filter(filter_);
  return true;
}

void effect_abstract::unuse_filter() {
  if (auto obj = obj_.lock()) obj->set_filter(nullptr);
}

void effect_abstract::kill_tween() {
  platform::juggler::real_time().remove_tweens(tween_key_);
  is_ani_ing_ = false;
}

// Replaces a running tween but leaves is_ani_ing_ alone: a first phase starts the second from its
// own completion while the effect still counts as playing.
void effect_abstract::tween_value(double in_target, double in_seconds, void (effect_abstract::*in_done)()) {
  platform::juggler::real_time().remove_tweens(tween_key_);
  auto t = platform::juggler::real_time().tween_to(tween_key_, in_seconds);
  t->animate(
      "value", in_target, [this] { return value_; }, [this](double in_v) { set_value(in_v); });
  t->on_complete(life_.guard([this, in_done] { (this->*in_done)(); }));
}

void effect_abstract::dispose() {
  kill_tween();
  if (auto obj = obj_.lock()) {
    // Another filter may have been set on the object since; only this effect's own is taken off.
    if (obj->filter() == filter_) obj->set_filter(nullptr);
  }
  filter_.reset();
  obj_.reset();
  duration_ = 0;
  value_origin_ = 0;
  is_restore_ani_ = false;
}

}  // namespace vesk::ui::effect
