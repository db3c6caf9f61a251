/*
 * Runs the show, reveal and close sequence shared by briefs for a newly obtained item. show_item
 * fills the brief and turns outside taps off; onShow then either turns them on at once or starts
 * the reveal and a timer that does so later. The end of the reveal fades the buttons in,
 * separately from that timer. A derived class supplies the view and buttons, and calls
 * dispose_reveal while its buttons still exist.
 */
#include "contents/equipment/ui/brief/reveal_brief.h"

#include "contents/equipment/ui/brief/brief_util.h"
#include "loading/loading_manager.h"
#include "logic/services/tutorial_service.h"
#include "platform/core/weak_call.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/button.h"
#include "sound/sound_enum.h"
#include "sound/sound_manager.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::brief {

using kit = ::vesk::ui::util::gpu::util;

reveal_brief::reveal_brief(int in_type, bool in_is_auto_remove)
    : popup(in_type, in_is_auto_remove, true, true), timer_(std::make_unique<::vesk::logic::util::timeout_obj>()) {}

void reveal_brief::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  kit::set_origin_scale3(this);
  if (!make_atlas(brief_util::ATLAS, brief_util::ATLAS_FOLDER)) init_contents();
}

bool reveal_brief::show_item(const std::any& in_arg) {
  if (!popup::show(in_arg)) return false;
  // The popup did accept the show, so an empty brief is hidden without animation flags set to true
  // and still reports true; no listeners are added for it.
  if (!refresh()) {
    hide(false);
    return true;
  }
  add_event();
  set_touch_outside(false);
  return true;
}

void reveal_brief::onShow() {
  if (is_disposed()) return;
  // start_reveal is called only when need_ani_ is set; if either is false, no timer starts and
  // outside taps work immediately.
  if (!need_ani_ || !start_reveal()) {
    set_touch_outside(true);
    return;
  }
  // Closing by a tap outside comes back at a fixed time into the reveal, whether the
  // reveal has ended or not.
  std::weak_ptr<reveal_brief> weak = self<reveal_brief>();
  timer_->set_timeout(platform::weak_call(weak, [](reveal_brief& in_self) { in_self.set_touch_outside(true); }),
                      ENABLE_TOUCH_OUTSIDE_MS);
}

void reveal_brief::make_close_btn(platform::display_object_container* in_parent, double in_right_x, double in_y) {
  std::weak_ptr<reveal_brief> weak = self<reveal_brief>();
  btn_close_ = brief_util::make_close_btn(
      in_parent,
      platform::weak_call(weak, [](reveal_brief& in_self, const platform::common_event&) { in_self.on_close(); }),
      in_right_x, in_y);
}

void reveal_brief::listen_reveal_end(platform::event_dispatcher& in_view, const char* in_event) {
  std::weak_ptr<reveal_brief> weak = self<reveal_brief>();
  ani_listener_ = platform::listen(
      in_view, in_event,
      platform::weak_call(weak, [](reveal_brief& in_self, const platform::common_event&) { in_self.on_reveal_end(); }));
}

void reveal_brief::set_touch_outside(bool in_enabled) {
  // The flag and the click listener change together, so the getter matches what a tap does.
  is_touch_outside_enabled_ = in_enabled;
  if (in_enabled)
    add_click_event();
  else
    remove_click_event();
}

void reveal_brief::on_reveal_end() {
  if (is_disposed()) return;
  brief_util::fade_in(buttons_after_reveal(), BTN_FADE_TIME);
}

void reveal_brief::on_close() {
  // did_click_ is set before hide, so a second press while the popup is closing neither repeats
  // the sound nor advances the tutorial twice.
  if (did_click_ || is_disposed()) return;
  sound::sound_manager::getInstance().play_effect(sound::sound_enum::SOUND_BUTTON);
  did_click_ = true;
  hide(true);
  ::vesk::logic::services::tutorial().next_step_if_playing(TUTORIAL_TYPE_EQUIPMENT, TUTORIAL_TYPE_EQUIPMENT);
}

void reveal_brief::dispose_reveal(std::initializer_list<std::shared_ptr<platform::display_object>> in_buttons) {
  remove_event();
  // A timeout still pending would otherwise turn outside taps back on after the teardown.
  if (timer_) timer_->clear_timeout();
  ani_listener_.reset();
  // Fades stop before the buttons are cleared, so no tween goes on working on a cleared button.
  // Null entries are skipped, and the close button is handled here, so callers need not pass it.
  for (const auto& b : in_buttons)
    if (b) platform::juggler::real_time().remove_tweens(b);
  if (btn_close_) platform::juggler::real_time().remove_tweens(btn_close_);
  btn_close_ = kit::clear_btn(btn_close_);
  need_ani_ = is_touch_outside_enabled_ = false;
}

}  // namespace vesk::contents::equipment::ui::brief
