#pragma once
// A sprite that starts hidden and fades in and out (0.3 s by default, optionally after a
// delay) on the real-time tweening clock; at most one fade runs on it.
#include "platform/display/display_object_container.h"

namespace vesk::ui::common {

class ui_sprite : public platform::display_object_container {
 public:
  static constexpr double TWEEN_DURATION = 0.3;

  virtual void set_visible_sprite(bool in_visible);
  virtual bool show(double in_duration = TWEEN_DURATION);
  bool show_using_delay(double in_duration, double in_delay);
  virtual bool hide(double in_delay = 0, double in_duration = TWEEN_DURATION);
  void dispose() override;

 protected:
  ui_sprite();
  virtual void show_internal() { set_visible(true); }
  virtual void hide_internal() { set_visible(false); }
  virtual void onCompleteShowTween() {}

 private:
  bool prepare_show();
  void stop_tweens();
};

}  // namespace vesk::ui::common
