#pragma once
// The display kit: one-call makers that create a display object, set its usual
// properties, place it and attach it to a parent (null parent: unattached; add order -1:
// on top, else that child index), and disposers (clear_*) that detach and release an
// object and answer null, so that `field_ = util::clear_img(field_);` releases and resets
// in one statement. Also the resolution-ratio helpers, root positions, touch phases,
// filter-aware text and visibility changes and HTML colour markup. Static only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "logic/util/position.h"
#include "logic/util/rect.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class display_object;
class display_object_container;
class image;
class button;
class text_field;
class texture;
class texture_atlas;
class color_matrix_filter;
class movie_clip;
}  // namespace vesk::platform

namespace vesk::ui::util {
class scale9_image;
class scale9_btn;
}  // namespace vesk::ui::util

namespace vesk::ui::util::gpu {

class text_button;

class util {
 public:
  using container = platform::display_object_container;
  using click_fn = std::function<void(const platform::common_event&)>;

  // --- images ---
  static std::shared_ptr<platform::image> init_img(container* in_parent,
                                                   const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                   const std::string& in_name, double in_x = 0, double in_y = 0,
                                                   int in_add_order = -1, bool in_is_touch_image = false);
  static std::shared_ptr<platform::image> init_img_using_bitmap(container* in_parent, const void* in_png_bytes,
                                                                std::size_t in_size, double in_x = 0, double in_y = 0,
                                                                int in_add_order = -1, bool in_is_touch_image = false);
  // A plain box of one colour (0xRRGGBB), owned by the caller; null for an empty size.
  static std::shared_ptr<platform::texture> solid_texture(int in_width, int in_height, uint32_t in_rgb);
  static std::shared_ptr<platform::image> init_img_using_texture(container* in_parent,
                                                                 const std::shared_ptr<platform::texture>& in_texture,
                                                                 double in_x = 0, double in_y = 0,
                                                                 int in_add_order = -1, bool in_is_touch_image = false);

  // --- buttons ---
  static std::shared_ptr<platform::button> init_btn(container* in_parent,
                                                    const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                    const std::string& in_name, const std::string& in_down_name,
                                                    click_fn in_callback, double in_x = 0, double in_y = 0,
                                                    bool in_use_down_filter = false, int in_add_order = -1);
  static std::shared_ptr<platform::button> init_btn_using_texture(container* in_parent,
                                                                  const std::shared_ptr<platform::texture>& in_texture,
                                                                  const std::shared_ptr<platform::texture>& in_down,
                                                                  click_fn in_callback, double in_x = 0,
                                                                  double in_y = 0, bool in_use_down_filter = false,
                                                                  int in_add_order = -1);
  // Brightness -0.35: how a held button is drawn.
  static std::shared_ptr<platform::color_matrix_filter> make_btn_down_filter();

  // --- texts and composites ---
  static std::shared_ptr<platform::text_field> init_text(container* in_parent, double in_x, double in_y,
                                                         double in_width, double in_height, double in_size,
                                                         uint32_t in_color, const std::string& in_font,
                                                         const std::string& in_halign = "left",
                                                         const std::string& in_valign = "top", bool in_is_html = false);
  static std::shared_ptr<text_button> init_text_btn(
      container* in_parent, const std::shared_ptr<platform::texture>& in_texture,
      const std::shared_ptr<platform::texture>& in_down, bool in_use_down_filter, click_fn in_callback,
      const std::string& in_caption, double in_x, double in_y, double in_caption_x, double in_caption_y,
      double in_caption_width, double in_caption_height, double in_caption_size, uint32_t in_caption_color,
      bool in_need_click_animation = true, bool in_is_caption_touchable = false);
  static std::shared_ptr<scale9_image> init_scale9_img(container* in_parent,
                                                       const std::shared_ptr<platform::texture>& in_texture,
                                                       double in_x, double in_y, double in_width, double in_height,
                                                       double in_grid_lt_x, double in_grid_lt_y, double in_grid_rb_x,
                                                       double in_grid_rb_y, int in_add_order = -1);
  static std::shared_ptr<scale9_btn> init_scale9_btn(
      container* in_parent, const std::shared_ptr<platform::texture>& in_normal,
      const std::shared_ptr<platform::texture>& in_pressed, const std::shared_ptr<platform::texture>& in_disabled,
      click_fn in_callback, double in_x, double in_y, double in_width, double in_height, double in_grid_lt_x,
      double in_grid_lt_y, double in_grid_rb_x, double in_grid_rb_y,
      const std::shared_ptr<platform::text_field>& in_caption, int in_add_order = -1);
  // The clipped viewport of a scrolling list with a nearly transparent, touchable background.
  static std::shared_ptr<container> make_list_bg(container* in_parent, double in_x, double in_y, double in_width,
                                                 double in_height, double in_alpha = 0.01, uint32_t in_color = 0);

  // --- disposers (all accept null and answer null) ---
  static std::shared_ptr<platform::image> clear_img(const std::shared_ptr<platform::image>& in_img,
                                                    bool in_dispose_texture = true);
  static std::shared_ptr<platform::button> clear_btn(const std::shared_ptr<platform::button>& in_btn);
  static std::shared_ptr<text_button> clear_text_btn(const std::shared_ptr<text_button>& in_btn);
  static std::shared_ptr<platform::text_field> clear_text(const std::shared_ptr<platform::text_field>& in_text);
  template <class T>
  static std::shared_ptr<T> clear_sprite(const std::shared_ptr<T>& in_sprite) {
    clear_node(in_sprite.get());
    return nullptr;
  }
  static std::shared_ptr<platform::movie_clip> clear_movie_clip(const std::shared_ptr<platform::movie_clip>& in_clip);
  static std::shared_ptr<scale9_image> clear_scale9_img(const std::shared_ptr<scale9_image>& in_img,
                                                        bool in_dispose_texture = true);
  static std::shared_ptr<scale9_btn> clear_scale9_btn(const std::shared_ptr<scale9_btn>& in_btn);
  static std::shared_ptr<platform::texture_atlas> clear_atlas(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  // A root texture the caller owns is freed; an atlas region is only let go (the atlas
  // and the other users of that region keep it).
  static std::shared_ptr<platform::texture> clear_texture(const std::shared_ptr<platform::texture>& in_texture);
  static std::shared_ptr<platform::color_matrix_filter> clear_filter(
      const std::shared_ptr<platform::color_matrix_filter>& in_filter);
  // Listeners off, detached, filter dropped, disposed with its children.
  static void clear_node(platform::display_object* in_node);

  // --- scale ---
  static bool set_origin_scale(platform::display_object* in_obj, double in_convert_scale);
  static bool set_origin_scale2(platform::display_object* in_obj);
  static bool set_origin_scale3(platform::display_object* in_obj);
  static double convert_pos_using_ratio(double in_value, double in_ratio);
  static double convert_pos_using_ratio2(double in_value);
  static double convert_pos_using_ratio3(double in_value);
  static double get_proper_resolution();

  // --- positions, touches, texts ---
  // Adds the x and y of the object and of every ancestor (scale ignored).
  static void get_root_pos(const platform::display_object* in_obj, logic::util::position* io_pos);
  // Null for a null object (empty optional is not used: a rect of zeros is never answered).
  static std::unique_ptr<logic::util::rect> get_rect(const platform::display_object* in_obj, double in_offset_x = 0,
                                                     double in_offset_y = 0, double in_offset_w = 0,
                                                     double in_offset_h = 0);
  // The box, in root coordinates, of the points at which a touch reaches
  // in_obj (a tutorial's hole over a control): a button answers over its whole up
  // picture, a container through its visible, touchable children (inside its clip), any
  // other node over its bounds, cut to what the lists it scrolls in show; decorations
  // that take no touches are left out. The
  // object's own bounds when none of it takes touches now. Like get_rect it adds the
  // ancestors' positions and leaves out their scale, but for the scales of the ancestors
  // up to in_scaled_up_to (a panel shrunk for good inside its window). The offsets move
  // its left and top edges and change its width and height, as for get_rect. Null for a
  // null object.
  static std::unique_ptr<logic::util::rect> get_touch_rect(const platform::display_object* in_obj,
                                                           double in_offset_x = 0, double in_offset_y = 0,
                                                           double in_offset_w = 0, double in_offset_h = 0,
                                                           const platform::display_object* in_scaled_up_to = nullptr);
  static bool is_click_using_native(const platform::display_object* in_obj, const logic::util::position& in_click);
  static bool is_touch_began(const platform::common_event& in_event, const platform::display_object* in_obj);
  static bool is_touch_end(const platform::common_event& in_event, const platform::display_object* in_obj);
  static bool set_text(platform::text_field* in_field, const std::string& in_text);
  static bool set_visible(platform::display_object* in_obj, bool in_visible);
  static std::string str_html_text(const std::string& in_text, const std::string& in_color);
  static bool draw_test_rect(container* in_parent, const logic::util::rect& in_rect);

  // Placement shared by the makers.
  static void place(container* in_parent, const std::shared_ptr<platform::display_object>& in_obj, int in_add_order);
};

}  // namespace vesk::ui::util::gpu
