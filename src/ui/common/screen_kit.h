#pragma once
// Small builders the feature screens share: texts by key, atlas pictures and buttons that
// keep their nominal size without the art, captioned buttons, text lines, and a window's
// index argument. A feature's own helper class derives from it to add its own parts.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class image;
class texture_atlas;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::ui::common {

class screen_kit {
 public:
  using container = platform::display_object_container;

  static std::string text(const char* in_key);
  // An atlas picture, sized to its nominal box when the art is missing.
  static std::shared_ptr<platform::image> img(container* in_parent,
                                              const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                              const std::string& in_name, double in_x, double in_y, double in_w,
                                              double in_h);
  // A button of the atlas, sized to its nominal box when the art is missing.
  static std::shared_ptr<platform::button> btn(container* in_parent,
                                               const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                               const std::string& in_name, std::function<void()> in_fn, double in_x,
                                               double in_y, double in_w, double in_h);
  // A button of the common atlas at its nominal size.
  static std::shared_ptr<platform::button> common_btn(container* in_parent, const std::string& in_name,
                                                      std::function<void()> in_fn, double in_x, double in_y,
                                                      double in_w, double in_h);
  // A captioned button from the atlas (or, without one, from the common atlas); the
  // caption stands centred in a 26 px line.
  static std::shared_ptr<util::gpu::text_button> text_btn(container* in_parent,
                                                          const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                          const std::string& in_name, const std::string& in_caption,
                                                          std::function<void()> in_fn, double in_x, double in_y,
                                                          double in_w, double in_h, double in_caption_size = 18);
  // The wide confirm button of a notice window: the atlas frame in_name captioned
  // in_caption (24 px, in a 36 px line 22 px down), 250 px wide and centred on a window
  // in_window_w wide, at in_y; 250 x 80 while the art is a stand-in. None without the
  // frame.
  static std::shared_ptr<util::gpu::text_button> confirm_btn(container* in_parent,
                                                             const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                             const std::string& in_name, const std::string& in_caption,
                                                             std::function<void()> in_fn, double in_window_w,
                                                             double in_y);
  // A text line that lets taps through.
  static std::shared_ptr<platform::text_field> txt(container* in_parent, double in_x, double in_y, double in_w,
                                                   double in_h, double in_size, uint32_t in_color,
                                                   const std::string& in_halign = "left",
                                                   const std::string& in_valign = "center", bool in_is_html = false);
  // Puts a window's close button inside its frame: its top right corner at (in_right,
  // in_top), shrunk (never grown) to fit a square of in_size when one is given.
  static void fit_close(platform::display_object* in_btn, double in_right, double in_top, double in_size = 0);
  // A window's index argument as its openers pass it: an integer or a JSON number.
  static std::optional<int32_t> index_arg(const std::any& in_arg);
};

}  // namespace vesk::ui::common
