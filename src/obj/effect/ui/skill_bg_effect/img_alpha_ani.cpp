/*
 * Runs a colour flash as two chained tweens on the real-time juggler. show() starts the fade-in,
 * its completion calls fade_out(), and that one's completion calls hide(). The idle and fade-out
 * times wait in members between the two steps, so a new show() must first remove the running
 * tween.
 */
#include "obj/effect/ui/skill_bg_effect/img_alpha_ani.h"

#include <algorithm>

#include "common_lib/image/image_manager.h"
#include "logic/enums.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/anim/tween.h"
#include "platform/display/image.h"

namespace vesk::obj::effect::ui::skill_bg_effect {

std::shared_ptr<img_alpha_ani> img_alpha_ani::create() {
  auto a = platform::make_node<img_alpha_ani>();
  a->init();
  return a;
}

img_alpha_ani::img_alpha_ani() { set_touchable(false); }

void img_alpha_ani::init() {
  img_ = platform::image::create(common_lib::image::image_manager::getInstance().get_texture("bg_white", false));
  // The width is capped: a WIDTH of 1600 gives 1360, while 1280 stays 1280.
  const double w = std::min(::vesk::logic::enums::WIDTH, 1360.0);
  img_->set_local_size(static_cast<float>(w), static_cast<float>(::vesk::logic::enums::HEIGHT * 1.2));
  img_->set_color(0xFFFFFF);
  add_child(img_);
}

bool img_alpha_ani::show(uint32_t in_color, double in_appear, double in_idle, double in_disappear) {
  if (!img_) return false;
  auto& clock = platform::juggler::real_time();
  auto self = std::static_pointer_cast<img_alpha_ani>(shared_from_this());
  // Without this, an older fade would go on changing the alpha and could hide the new flash early.
  clock.remove_tweens(self);
  set_visible(true);
  set_alpha(0);
  img_->set_color(in_color);
  idle_ = in_idle;
  disappear_ = in_disappear;
  std::weak_ptr<img_alpha_ani> weak = self;
  clock.tween_to(self, in_appear)->fade_to(1).on_complete([weak] {
    if (auto s = weak.lock()) s->fade_out();
  });
  return true;
}

void img_alpha_ani::fade_out() {
  auto self = std::static_pointer_cast<img_alpha_ani>(shared_from_this());
  std::weak_ptr<img_alpha_ani> weak = self;
  // The idle time is the delay of the second tween. With times 0.2, 0.5 and 0.3, fading out begins
  // at 0.7 and the flash is hidden at 1.0.
  platform::juggler::real_time().tween_to(self, disappear_)->fade_to(0).set_delay(idle_).on_complete([weak] {
    if (auto s = weak.lock()) s->hide();
  });
}

bool img_alpha_ani::hide() {
  if (!is_disposed()) platform::juggler::real_time().remove_tweens(shared_from_this());
  set_visible(false);
  return true;
}

void img_alpha_ani::dispose() {
  // Tweens are removed while the object is still intact, before its picture is released.
  if (!is_disposed()) platform::juggler::real_time().remove_tweens(shared_from_this());
  if (img_) {
    img_->remove_from_parent(true);
    img_.reset();
  }
  display_object_container::dispose();
}

}  // namespace vesk::obj::effect::ui::skill_bg_effect
