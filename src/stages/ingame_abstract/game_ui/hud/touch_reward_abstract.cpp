/*
 * Runs the life of a tappable reward button: build() makes the parts, show() starts the blink and
 * the time-out, and hide_internal() stops them again. A tap goes through the listener to the
 * kind's on_tap(), while the time-out calls hide() itself. did_appear_ stays up after a hide, so a
 * kind that checks it shows the button once until reset() lowers the flag.
 */
#include "stages/ingame_abstract/game_ui/hud/touch_reward_abstract.h"

#include "common_lib/image/image_manager.h"
#include "logic/util/timeout_obj.h"
#include "platform/core/weak_call.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/anim/tween.h"
#include "platform/display/button.h"
#include "platform/display/display_events.h"
#include "ui/gpu/decoration.h"
#include "ui/util/skeleton/util.h"

namespace vesk::stages::ingame_abstract::game_ui::hud {

touch_reward_abstract::touch_reward_abstract() = default;
touch_reward_abstract::~touch_reward_abstract() = default;

void touch_reward_abstract::build(const std::string& in_picture) {
  auto& images = common_lib::image::image_manager::getInstance();
  btn_ = platform::button::create(
      images.get_texture_from_atlas(common_lib::image::image_manager::TEXTURE_ATLAS_INGAME, in_picture));
  add_child(btn_);
  // shared_from_this() needs an owning shared_ptr, so build() has to run after the node is made
  // and not in the constructor. The weak pointer keeps the listener from holding the button alive.
  std::weak_ptr<touch_reward_abstract> weak = std::static_pointer_cast<touch_reward_abstract>(shared_from_this());
  tap_listener_ = platform::listen(*btn_, platform::display_events::TRIGGERED,
                                   platform::weak_call(weak, [](touch_reward_abstract& in_self,
                                                                const platform::common_event&) { in_self.on_tap(); }));
  deco_touch_ = ui::util::skeleton::util::init_deco(this, "skeleton/game_ui/touch", "touch", 0, 0, false);
  if (deco_touch_) deco_touch_->hide();
  timeout_obj_ = std::make_unique<logic::util::timeout_obj>();
}

bool touch_reward_abstract::show(double in_duration) {
  if (!btn_ || !ui_sprite::show(in_duration)) return false;
  if (deco_touch_) deco_touch_->show("touch");
  // A show that interrupts a fade-out can find the old tween still running; it must leave the
  // juggler before tween_ is overwritten, or two tweens would drive the same alpha.
  stop_blink();
  btn_->set_alpha(1);
  // The blink follows the game speed: it runs on the animation clock.
  tween_ = platform::juggler::main().tween_to(btn_, BLINK_DURATION, platform::transition::linear);
  // Repeat count 0 sets no limit; with reverse, alpha goes from 1 to 0 in 0.5 s and back in the
  // next 0.5 s, so a full blink takes 1 s.
  tween_->fade_to(0).set_repeat_count(0).set_reverse(true);
  did_click_ = false;
  did_appear_ = true;
  // Real time: the button goes after 10 s also while the battle is paused.
  std::weak_ptr<touch_reward_abstract> weak = std::static_pointer_cast<touch_reward_abstract>(shared_from_this());
  timeout_obj_->set_timeout(platform::weak_call(weak, [](touch_reward_abstract& in_self) { in_self.hide(); }), SHOW_MS);
  return true;
}

void touch_reward_abstract::stop_blink() {
  // The juggler drives the tween, so it is removed there before the pointer is dropped. The blink
  // can stop at any alpha, hence the return to 1.
  if (tween_) platform::juggler::main().remove(tween_.get());
  tween_.reset();
  if (btn_) btn_->set_alpha(1);
}

void touch_reward_abstract::hide_internal() {
  ui_sprite::hide_internal();
  if (deco_touch_) deco_touch_->hide();
  stop_blink();
  // A tap or a reset can end the showing before the 10 s are up, so the pending time-out is
  // dropped here.
  if (timeout_obj_) timeout_obj_->clear_timeout();
}

bool touch_reward_abstract::reset() {
  did_click_ = false;
  did_appear_ = false;
  hide();
  return true;
}

void touch_reward_abstract::dispose() {
  stop_blink();
  tap_listener_.reset();
  if (deco_touch_) deco_touch_->clear();
  deco_touch_.reset();
  btn_.reset();
  timeout_obj_.reset();
  did_click_ = false;
  did_appear_ = false;
  ui_sprite::dispose();
}

}  // namespace vesk::stages::ingame_abstract::game_ui::hud
