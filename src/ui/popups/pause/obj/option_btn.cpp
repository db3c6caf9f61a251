/*
 * Builds one box from two textures and turns a tap on its button into the box's own click event,
 * which the toggle row answers by swapping the enabled box. The flag, the button's state and the
 * check are changed together in set_enabled.
 */
#include "ui/popups/pause/obj/option_btn.h"

#include "platform/display/button.h"
#include "platform/display/image.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::popups::pause::obj {

using kit = ui::util::gpu::util;

std::shared_ptr<option_btn> option_btn::create(const std::shared_ptr<platform::texture>& in_btn_texture,
                                               const std::shared_ptr<platform::texture>& in_check_texture) {
  auto self = platform::make_node<option_btn>();
  // The box owns the button that holds this callback, so a strong pointer here would form a cycle
  // and neither would be freed.
  std::weak_ptr<option_btn> weak = self;
  self->btn_ = kit::init_btn_using_texture(
      self.get(), in_btn_texture, nullptr,
      [weak](const platform::common_event&) {
        if (auto s = weak.lock()) s->on_click();
      },
      0, 0, true);
  self->img_check_ = kit::init_img_using_texture(self.get(), in_check_texture);
  if (self->img_check_) self->img_check_->set_visible(false);
  return self;
}

void option_btn::set_enabled(bool in_enabled) {
  enabled_ = in_enabled;
  if (btn_) btn_->set_enabled(in_enabled);
  if (img_check_) img_check_->set_visible(!in_enabled);
}

void option_btn::on_click() {
  // The button is asked as well as the flag because a row can disable the button alone, as the
  // push row does.
  if (!enabled_ || !btn_ || !btn_->enabled()) return;
  // A listener may release the box during the dispatch; this reference keeps it alive until the
  // method returns.
  auto keep = shared_from_this();
  dispatch_event(platform::common_event(EVENT_CLICK));
  // After the switch: turning sound effects off is silent, turning them on is heard.
  popups_util::play_click();
}

void option_btn::dispose() {
  if (is_disposed()) return;
  btn_ = kit::clear_btn(btn_);
  img_check_ = kit::clear_img(img_check_, false);
  platform::display_object_container::dispose();
}

}  // namespace vesk::ui::popups::pause::obj
