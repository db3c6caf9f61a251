#pragma once
// What the PvP window's parts share: their texts, the atlas pictures sized for the
// stand-in art, and the colour markup of their titles.
#include <cstdint>
#include <memory>
#include <string>

namespace vesk::platform {
class display_object_container;
class image;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::contents::pvp::ui::pvp_select {

struct pvp_select_util {
  static const std::string& text(uint32_t in_key);
  // A picture of the atlas at (x, y), given the nominal size when the art is missing; it
  // lets taps through.
  static std::shared_ptr<platform::image> img(platform::display_object_container* in_parent,
                                              const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                              const std::string& in_name, double in_x, double in_y, double in_width,
                                              double in_height);
  // "<font color='#RRGGBB'>text</font>".
  static std::string color(const std::string& in_text, const std::string& in_rgb);
};

}  // namespace vesk::contents::pvp::ui::pvp_select
