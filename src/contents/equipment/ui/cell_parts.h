#pragma once
// The parts the grid cells of the equipment screens share: a square picture button that
// runs a callback, a texture put on it at its square size, and the name line under it.
// Static only; the cell owns what they make.
#include <cstdint>
#include <functional>
#include <memory>

namespace vesk::platform {
class button;
class display_object_container;
class text_field;
class texture;
}  // namespace vesk::platform

namespace vesk::contents::equipment::ui {

class cell_parts {
 public:
  // A plain square of in_size centred in a cell of in_cell_width, 4 from its top.
  static std::shared_ptr<platform::button> make_pic_btn(platform::display_object_container* in_layer,
                                                        double in_cell_width, double in_size,
                                                        std::function<void()> in_on_click);
  // Shows the texture on the button at its square size; nothing for no texture.
  static void set_pic(platform::button* in_btn, const std::shared_ptr<platform::texture>& in_texture, double in_size);
  // A centred, outlined line across the cell that lets taps through.
  static std::shared_ptr<platform::text_field> make_name(platform::display_object_container* in_layer, double in_y,
                                                         double in_width, double in_size, uint32_t in_color);
};

}  // namespace vesk::contents::equipment::ui
