/*
 * Builds the picture button and the name line of a grid cell. The button starts as a plain
 * coloured square that already takes taps, and set_pic can put a picture on it at any later time.
 */
#include "contents/equipment/ui/cell_parts.h"

#include <utility>

#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui {

using kit = ::vesk::ui::util::gpu::util;

std::shared_ptr<platform::button> cell_parts::make_pic_btn(platform::display_object_container* in_layer,
                                                           double in_cell_width, double in_size,
                                                           std::function<void()> in_on_click) {
  // Half of the spare width goes on the left: an 80 wide button in a 100 wide cell sits at x 10.
  // in_on_click must hold a function, since calling an empty std::function throws.
  return kit::init_btn_using_texture(
      in_layer, kit::solid_texture(static_cast<int>(in_size), static_cast<int>(in_size), 0x3A3F55), nullptr,
      [fn = std::move(in_on_click)](const platform::common_event&) { fn(); }, (in_cell_width - in_size) / 2, 4, true);
}

void cell_parts::set_pic(platform::button* in_btn, const std::shared_ptr<platform::texture>& in_texture,
                         double in_size) {
  if (!in_btn || !in_texture) return;
  in_btn->set_up_texture(in_texture);
  // Sized after the texture is on, so a picture of other proportions still fills the square.
  in_btn->set_width(static_cast<float>(in_size));
  in_btn->set_height(static_cast<float>(in_size));
}

std::shared_ptr<platform::text_field> cell_parts::make_name(platform::display_object_container* in_layer, double in_y,
                                                            double in_width, double in_size, uint32_t in_color) {
  // The box is 14 taller than the text size, so size 16 gets a 30 high box.
  auto out = kit::init_text(in_layer, 0, in_y, in_width, in_size + 14, in_size, in_color,
                            ::vesk::ui::popups::popups_util::font(), "center", "center");
  out->set_outline(1, 0x000000);
  out->set_touchable(false);
  return out;
}

}  // namespace vesk::contents::equipment::ui
