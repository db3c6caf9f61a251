#pragma once
// The base of the bottom HUD's touch rewards: a tappable picture with a "touch" hand
// animation over it that, once it shows up, blinks until it is tapped, its reward is
// taken or 10 s of real time pass. Built with the bottom HUD and disposed with it; reset
// on every stage start. The kinds make the picture and decide when it shows up and what
// a tap gives.
#include <memory>
#include <string>

#include "platform/core/event_dispatcher.h"
#include "ui/common/ui_sprite.h"

namespace vesk::platform {
class button;
class tween;
}  // namespace vesk::platform
namespace vesk::ui::gpu {
class decoration;
}
namespace vesk::logic::util {
class timeout_obj;
}

namespace vesk::stages::ingame_abstract::game_ui::hud {

class touch_reward_abstract : public ui::common::ui_sprite {
 public:
  static constexpr double BLINK_DURATION = 0.5;
  static constexpr double SHOW_MS = 10000;
  static constexpr double FADE = 0.3;

  ~touch_reward_abstract() override;

  // True when the button shows up now; never in the base.
  virtual bool check_appear() { return false; }
  // Both flags down, then hidden.
  virtual bool reset();
  // Fades in, starts the hand and the blink and the 10 s time-out; refused while it is
  // already fully shown.
  bool show(double in_duration = FADE) override;
  void dispose() override;

  bool did_click() const { return did_click_; }
  bool did_appear() const { return did_appear_; }
  const std::shared_ptr<platform::button>& btn() const { return btn_; }

 protected:
  touch_reward_abstract();
  // Makes the button from the "ingame" atlas picture, the hand and the time-out; the
  // kind's create() calls it once.
  void build(const std::string& in_picture);
  // A tap on the button.
  virtual void on_tap() {}
  // Hidden at the end of a hide: the hand, the blink and the time-out stop.
  void hide_internal() override;

  std::shared_ptr<platform::button> btn_;
  std::shared_ptr<ui::gpu::decoration> deco_touch_;
  bool did_click_ = false;
  bool did_appear_ = false;
  std::shared_ptr<platform::tween> tween_;
  std::unique_ptr<logic::util::timeout_obj> timeout_obj_;

 private:
  void stop_blink();

  platform::listener_handle tap_listener_;
};

}  // namespace vesk::stages::ingame_abstract::game_ui::hud
