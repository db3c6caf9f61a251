#pragma once
// Small helpers the system popups share: texts of the text table, the click sound,
// regions of the shared "common" atlas, the hub events they send, and the html colour
// markup with thousands separators. Static only.
#include <cstdint>
#include <memory>
#include <string>

namespace vesk::platform {
class display_object;
class display_object_container;
class image;
class texture;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::ui::popups {

class popups_util {
 public:
  static const std::string& text(std::uint32_t in_id);
  static void play_click();
  // A region of the "common" atlas loaded at login; null when not loaded.
  static std::shared_ptr<platform::texture> common_texture(const std::string& in_name);
  static void dispatch_input_text_visible(bool in_visible);
  // "1234567" -> "1,234,567".
  static std::string thousands(long long in_value);
  static std::string font();
  // Without the art, gives a stand-in image or button face the nominal size of the part
  // it stands for (so that layout and taps work as with the art): when in_atlas is a
  // placeholder atlas, or, without an atlas, when the face's own texture is a stand-in.
  // Null-safe.
  static void fit_placeholder(platform::display_object* in_obj,
                              const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_width,
                              double in_height);
  // The image in_name of in_atlas on in_parent at in_x, in_y; without the art, its stand-in
  // sized in_width x in_height (see fit_placeholder).
  static std::shared_ptr<platform::image> init_fitted(platform::display_object_container* in_parent,
                                                      const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                      const std::string& in_name, double in_x, double in_y,
                                                      double in_width, double in_height);
  // The window's frame image "bg" (or another name) of its atlas. Without the art (a
  // placeholder atlas) the stand-in box is stretched to the frame's nominal size, so the
  // contents keep their layout.
  static std::shared_ptr<platform::image> init_bg(platform::display_object_container* in_parent,
                                                  const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                  double in_width, double in_height, const std::string& in_name = "bg");
};

}  // namespace vesk::ui::popups
