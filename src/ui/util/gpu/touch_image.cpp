/*
 * Makes an image that listens for its own touches and passes itself to the press tween registry
 * when one begins. create attaches the listener after construction, and dispose undoes both links
 * before the image itself is disposed.
 */
#include "ui/util/gpu/touch_image.h"

#include "platform/display/display_events.h"
#include "platform/display/touch.h"
#include "ui/tween/tween_button_manager.h"

namespace vesk::ui::util::gpu {

std::shared_ptr<touch_image> touch_image::create(std::shared_ptr<platform::texture> in_texture) {
  auto img = platform::make_node<touch_image>(std::move(in_texture));
  auto* raw = img.get();
  img->add_event_listener(
      platform::display_events::TOUCH,
      [raw](const platform::common_event& in_e) {
        if (platform::get_touch(in_e, raw, platform::touch_phase::began))
          tween::tween_button_manager::getInstance().add(raw);
      },
      raw);
  return img;
}

touch_image::touch_image(std::shared_ptr<platform::texture> in_texture) : image(std::move(in_texture)) {
  set_touchable(true);
}

void touch_image::dispose() {
  // The registry works with raw addresses, so this one must not outlive the image there; remove
  // simply returns false when there is no entry.
  tween::tween_button_manager::getInstance().remove(this);
  remove_event_listeners_of(this);
  image::dispose();
}

}  // namespace vesk::ui::util::gpu
