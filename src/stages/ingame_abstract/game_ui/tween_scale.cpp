/*
 * Runs one scale animation at a time on a display object. play() replaces the tween before it, and
 * the destructor stops whatever still runs.
 */
#include "stages/ingame_abstract/game_ui/tween_scale.h"

#include "platform/display/anim/juggler.h"
#include "platform/display/anim/tween.h"
#include "platform/display/display_object.h"

namespace vesk::stages::ingame_abstract::game_ui {

tween_scale::~tween_scale() { stop(); }

bool tween_scale::play(const std::shared_ptr<platform::display_object>& in_target, double in_scale_x_start,
                       double in_scale_y_start, double in_scale_x_end, double in_scale_y_end, double in_duration,
                       double in_delay, const std::string& in_easing, std::function<void()> in_on_complete) {
  // Returns before stop(), so a null target leaves a running tween alone.
  if (!in_target) return false;
  stop();
  // The start scale applies at once, even when a delay holds the tween back.
  in_target->set_scale_x(static_cast<float>(in_scale_x_start));
  in_target->set_scale_y(static_cast<float>(in_scale_y_start));
  // Every name other than "linear" falls back to ease-out.
  const auto easing = in_easing == "linear" ? platform::transition::linear : platform::transition::ease_out;
  tween_ = platform::juggler::real_time().tween_to(in_target, in_duration, easing);
  tween_->animate("scale_x", in_scale_x_end).animate("scale_y", in_scale_y_end).set_delay(in_delay);
  if (in_on_complete) tween_->on_complete(std::move(in_on_complete));
  return true;
}

bool tween_scale::is_playing() const {
  return tween_ && !tween_->is_complete() && !tween_->is_killed() && !tween_->target_gone();
}

void tween_scale::stop() {
  if (tween_) tween_->kill();
  tween_.reset();
}

}  // namespace vesk::stages::ingame_abstract::game_ui
