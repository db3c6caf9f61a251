/*
 * Wraps one textured button so that listeners attach to the wrapper and never handle the inner
 * button's own events. A tap reaches the inner button first, which plays the sound and then
 * re-sends the tap as EVENT_CLICK. The endless blink runs on a shared clock, so dispose() has to
 * take it off there.
 */
#include "ui/popups/story/action_btn.h"

#include "platform/core/weak_call.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/anim/transition.h"
#include "platform/display/anim/tween.h"
#include "platform/display/button.h"
#include "sound/sound_enum.h"
#include "sound/sound_manager.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::popups::story {

using kit = ui::util::gpu::util;

// Two steps, since weak_from_this() and shared_from_this() work only once a shared pointer owns
// the object, not yet in the constructor.
std::shared_ptr<action_btn> action_btn::create(const std::shared_ptr<platform::texture>& in_texture, bool in_is_blink) {
  auto b = platform::make_node<action_btn>(in_is_blink);
  b->init(in_texture);
  return b;
}

void action_btn::init(const std::shared_ptr<platform::texture>& in_texture) {
  // A shared pointer here would form a ring: this object holds btn_, whose callback would hold
  // this object.
  std::weak_ptr<display_object> weak = weak_from_this();
  btn_ = kit::init_btn_using_texture(
      this, in_texture, nullptr,
      platform::weak_call(weak,
                          [](display_object& in_self, const platform::common_event&) {
                            sound::sound_manager::getInstance().play_effect(sound::sound_enum::SOUND_BUTTON);
                            in_self.dispatch_event_with(EVENT_CLICK);
                          }),
      0, 0, true);
  if (!is_blink_) return;
  // The real-time clock: the blink keeps its pace whatever the game speed.
  platform::juggler::real_time()
      .tween_to(std::static_pointer_cast<display_object>(shared_from_this()), BLINK_HALF_SECONDS,
                platform::transition::linear)
      ->fade_to(BLINK_MIN_ALPHA)
      .set_repeat_count(0)
      .set_reverse(true);
}

void action_btn::dispose() {
  if (is_disposed()) return;
  platform::juggler::real_time().remove_tweens(std::static_pointer_cast<display_object>(shared_from_this()));
  btn_ = kit::clear_btn(btn_);
  display_object_container::dispose();
}

}  // namespace vesk::ui::popups::story
