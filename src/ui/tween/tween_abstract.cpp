/*
 * Holds the one tween object of a target and the steps the concrete tweens are made of: stop the
 * old one, get a fresh one from reset_tween, set it up, then hand it to the main juggler with
 * start_tween. The target is held weakly, so a running fade does not rely on this class to keep it
 * alive.
 */
#include "ui/tween/tween_abstract.h"

#include "platform/display/anim/juggler.h"
#include "platform/display/anim/tween.h"
#include "platform/display/display_object.h"
#include "ui/tween/tween_enum.h"

namespace vesk::ui::tween {

// duration_ still has its default of 1 here; reset_tween later makes a tween with the real
// duration. With a null target tween_ stays null.
tween_abstract::tween_abstract(const std::shared_ptr<platform::display_object>& in_target) : target_(in_target) {
  if (in_target) tween_ = platform::tween::create(in_target, duration_, platform::transition::linear);
}

tween_abstract::~tween_abstract() { stop(); }

bool tween_abstract::start_show(callback) { return false; }
bool tween_abstract::start_hide(callback) { return false; }

bool tween_abstract::set_origin_info(double in_x, double in_y, double in_width, double in_height) {
  origin_x_ = in_x;
  origin_y_ = in_y;
  origin_width_ = in_width;
  origin_height_ = in_height;
  return true;
}

void tween_abstract::stop() {
  if (!tween_) return;
  tween_->kill();
  platform::juggler::main().remove(tween_.get());
  state_ = tween_enum::STATE_STOP;
}

// Leaves tween_ null, which start_tween and stop treat as nothing to do.
bool tween_abstract::clear() {
  stop();
  tween_.reset();
  callback_ = nullptr;
  state_ = tween_enum::STATE_STOP;
  duration_ = 0;
  origin_x_ = origin_y_ = origin_width_ = origin_height_ = 0;
  return true;
}

bool tween_abstract::is_playing() const { return state_ != tween_enum::STATE_STOP; }

std::shared_ptr<platform::tween> tween_abstract::reset_tween(double in_duration) {
  auto target = target_.lock();
  if (!target) return nullptr;
  if (tween_) tween_->kill();
  tween_ = platform::tween::create(target, in_duration, platform::transition::linear);
  return tween_;
}

void tween_abstract::start_tween() {
  if (tween_) platform::juggler::main().add(tween_);
}

}  // namespace vesk::ui::tween
