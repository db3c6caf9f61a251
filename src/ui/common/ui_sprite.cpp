/*
 * Shows and hides a sprite by fading its alpha on the real-time juggler. Both directions first
 * drop the running tweens, so a new fade takes over from the old one. Completion callbacks hold
 * the sprite weakly and do nothing once it is gone.
 */
#include "ui/common/ui_sprite.h"

#include "platform/display/anim/juggler.h"

namespace vesk::ui::common {

namespace {
platform::juggler& clock() { return platform::juggler::real_time(); }
}  // namespace

ui_sprite::ui_sprite() { set_visible(false); }

void ui_sprite::stop_tweens() { clock().remove_tweens(weak_from_this()); }

void ui_sprite::set_visible_sprite(bool in_visible) {
  if (in_visible)
    show(TWEEN_DURATION);
  else
    hide(0, TWEEN_DURATION);
}

// A sprite caught at alpha 0.4 while fading out goes on from 0.4; one at full alpha but hidden
// starts from 0. False means it is already fully shown.
bool ui_sprite::prepare_show() {
  if (visible() && alpha() == 1) return false;
  stop_tweens();
  if (alpha() == 1) set_alpha(0);
  show_internal();
  return true;
}

bool ui_sprite::show(double in_duration) {
  if (!prepare_show()) return false;
  if (in_duration <= 0) {
    set_alpha(1);
    onCompleteShowTween();
    return true;
  }
  std::weak_ptr<display_object> weak = weak_from_this();
  clock().tween_to(shared_from_this(), in_duration)->fade_to(1).on_complete([weak] {
    if (auto s = std::static_pointer_cast<ui_sprite>(weak.lock())) s->onCompleteShowTween();
  });
  return true;
}

bool ui_sprite::show_using_delay(double in_duration, double in_delay) {
  if (!prepare_show()) return false;
  std::weak_ptr<display_object> weak = weak_from_this();
  clock().tween_to(shared_from_this(), in_duration)->set_delay(in_delay).fade_to(1).on_complete([weak] {
    if (auto s = std::static_pointer_cast<ui_sprite>(weak.lock())) s->onCompleteShowTween();
  });
  return true;
}

bool ui_sprite::hide(double in_delay, double in_duration) {
  if (!visible()) return false;
  stop_tweens();
  if (in_delay == 0 && in_duration <= 0) {
    hide_internal();
    return true;
  }
  std::weak_ptr<display_object> weak = weak_from_this();
  // With a delay but no duration, as in hide(2, 0), a 0.0001 s tween to the current alpha serves
  // as a timer: the sprite stays unchanged for 2 s, then hides without a fade.
  auto t = clock().tween_to(shared_from_this(), in_duration > 0 ? in_duration : 0.0001);
  t->set_delay(in_delay).fade_to(in_duration > 0 ? 0 : alpha()).on_complete([weak] {
    if (auto s = std::static_pointer_cast<ui_sprite>(weak.lock())) s->hide_internal();
  });
  return true;
}

void ui_sprite::dispose() {
  if (is_disposed()) return;
  // Tweens go first, so that none keeps changing a disposed sprite.
  stop_tweens();
  platform::display_object_container::dispose();
}

}  // namespace vesk::ui::common
